#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The rules of the three hint items, apart from the buttons that use them.

struct ItemPricing {
  ItemType type;
  int cost;                      // coins, when the count is 0
  const char* spendCategory;     // of the spend report
  const char* shortOfCoinsLine;  // debug line when the coins do not suffice
};

const ItemPricing& PricingOf(ItemType type);
// What the item does and what it costs, in one line: the item's card and the shop show it.
std::string ItemHelpLine(ItemType type);
// The item's name in the store's key of its card ("search", "target", "skip").
const char* ItemHelpName(ItemType type);
int ItemCount(ItemType type);
// Adds `amount` (negative to spend) to the stored count.
void AddItemCount(ItemType type, int amount);

enum class PayResult { FromCount, FromCoins, ShopRequested };
struct Payment {
  PayResult result = PayResult::ShopRequested;
  int coinsBefore = 0;
  int coinsAfter = 0;
};

// Spends one of the item, or else its price in coins (reported as a spend); when the coins fall
// short nothing is spent or stored and the caller is to open the shop.
Payment PayForItem(ItemType type);

// Target may grey another key while more than 5 - d unmarked absent letters are left, d being the
// answer's distinct letters. The click's guard and the button's state both ask this.
inline bool CanUseItemTarget(std::size_t incorrectKeys, std::size_t distinctLetters) {
  return static_cast<long>(incorrectKeys) >
         static_cast<long>(Const::WORD_LENGTH) - static_cast<long>(distinctLetters);
}

inline constexpr int kTargetKeys = 3;  // one dart each

// Up to three keys taken at random out of `incorrect`, never taking it below what Target may leave.
template <class K>
std::vector<K> PickTargetKeys(std::vector<K>& incorrect, std::size_t distinctLetters) {
  std::vector<K> chosen;
  for (int round = 0; round < kTargetKeys && CanUseItemTarget(incorrect.size(), distinctLetters); ++round) {
    const K key = PickRandom(incorrect);
    incorrect.erase(std::find(incorrect.begin(), incorrect.end(), key));
    chosen.push_back(key);
  }
  return chosen;
}

inline bool CanUseItemSearch(const std::vector<int>& hiddenPositions) { return !hiddenPositions.empty(); }

// A position whose letter no guess has found in place yet; the list must not be empty.
inline int PickSearchPosition(const std::vector<int>& hiddenPositions) { return PickRandom(hiddenPositions); }

// Where a level stands when a timed item sequence ends and would give the buttons back.
struct LevelMoment {
  bool won = false;       // the congratulations are due or running
  bool skipping = false;  // a Skip is waiting for the next level
  int row = 0;            // 6 after the sixth wrong row
};
// Submit, Skip and back may be pressed again only while the level is still being played.
inline bool MayPressGameplayButtons(const LevelMoment& m) {
  return !m.won && !m.skipping && m.row < Const::AMOUNT_OF_ROWS;
}

}  // namespace lexitro
