/*
 * Checks how an item use is paid for, what it picks and when the buttons may be pressed. The
 * payment tests set stored counts and coins, call PayForItem, then compare the returned Payment
 * with the store and with the spend events read back from the log. The picking tests pass plain
 * lists and look at no store. A new player's free items are used up in order by the first test,
 * while the other payment tests set counts themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/Random.h"
#include "items/ItemRules.h"
#include "tests/items/ItemsFixture.h"
#include "ui/GetFreeCoins.h"

namespace lexitro {
namespace {

// Adds a fixed random seed and a counter of coin notices to the shared fixture, so the random
// picks repeat from run to run.
class ItemRulesTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    engine::SetRandom(std::make_shared<engine::SeededRandom>(11));
    // The lambda holds `this`, so it must leave the bus before the fixture is destroyed; the Clear
    // in the base TearDown sees to that.
    SingletonObject::Instance().RegisterListener(
        EventID::CoinBeforeIncrease, Listener(this, "coins", [this](const std::any&) { ++coinWrites; }));
  }
  void TearDown() override {
    ItemsFixture::TearDown();
    engine::SetRandom(nullptr);
  }
  std::vector<Json> Spends() const { return ParamsOf("spend_virtual_currency"); }
  // AddItemCount takes a difference, not a total: with 2 stored and 0 wanted this adds -2.
  static void SetCount(ItemType type, int count) { AddItemCount(type, count - ItemCount(type)); }

  int coinWrites = 0;
};

TEST_F(ItemRulesTest, ANewPlayerUsesTheFreeItemsFirstThenPays) {
  // Enough for one paid use of each item: 1000 falls to 850, 725 and then 525.
  UserData::SetCoinNumber(1000);
  const struct {
    ItemType type;
    int free;
    int cost;
  } items[] = {{ItemType::Search, 2, 150}, {ItemType::Target, 2, 125}, {ItemType::Skip, 1, 200}};
  int coins = 1000;
  for (const auto& item : items) {
    for (int i = 0; i < item.free; ++i) EXPECT_EQ(PayForItem(item.type).result, PayResult::FromCount);
    EXPECT_EQ(ItemCount(item.type), 0);
    const Payment paid = PayForItem(item.type);
    EXPECT_EQ(paid.result, PayResult::FromCoins);
    // The balance before paying equals the running total, which also proves that the free uses
    // just made cost no coins.
    EXPECT_EQ(paid.coinsBefore, coins);
    coins -= item.cost;
    EXPECT_EQ(paid.coinsAfter, coins);
    EXPECT_EQ(UserData::CoinNumber(), coins);
  }
  const std::vector<Json> spends = Spends();
  // Three events for eight uses: only those paid in coins are reported. The comparison below is of
  // ordered JSON, so the order of the members counts too.
  ASSERT_EQ(spends.size(), 3u);
  EXPECT_EQ(spends[0],
            Json::parse(R"({"item_name":"coin","coins":150,"categorize":"search_item","level":1})"));
  EXPECT_EQ(spends[1]["categorize"], "target_item");
  EXPECT_EQ(spends[2]["categorize"], "skip_item");
  EXPECT_EQ(spends[2]["coins"], 200);
}

// Coins exactly at each price pay it; one below, nothing is spent or written and the shop is asked for.
// Stored figures may hold anything: an addition at the top of the range stays there instead of
// wrapping to a negative balance or count.
TEST_F(ItemRulesTest, CoinsAndItemsAddedAtTheTopOfTheRangeStayThere) {
  // The 25 coins paid below exceed the room left in both figures, 10 in the balance and 5 in the
  // total, so both sums would pass INT_MAX.
  UserData::SetCoinNumber(INT_MAX - 10);
  UserData::SetTotalCoin(INT_MAX - 5);
  GetFreeCoins::PayFreeCoins(25);
  EXPECT_EQ(UserData::CoinNumber(), INT_MAX);
  EXPECT_EQ(UserData::TotalCoin(), INT_MAX);
  for (ItemType type : {ItemType::Skip, ItemType::Search, ItemType::Target}) {
    SetCount(type, INT_MAX - 1);
    AddItemCount(type, 3);
    EXPECT_EQ(ItemCount(type), INT_MAX) << static_cast<int>(type);
    // Taking one away must still work at the limit, giving INT_MAX - 1.
    AddItemCount(type, -1);
    EXPECT_EQ(ItemCount(type), INT_MAX - 1) << static_cast<int>(type);
  }
}

TEST_F(ItemRulesTest, CoinsAtThePricePayAndOneBelowRequestTheShop) {
  for (ItemType type : {ItemType::Search, ItemType::Target, ItemType::Skip}) {
    const int cost = PricingOf(type).cost;
    for (int coins : {cost, cost - 1}) {
      SCOPED_TRACE(std::string(PricingOf(type).spendCategory) + " with " + std::to_string(coins));
      // With no items left the use can't be paid from the count, so only the coins decide. For
      // Search, 150 coins pay and leave 0, while 149 stay as they are.
      SetCount(type, 0);
      UserData::SetCoinNumber(coins);
      const std::size_t spendsBefore = Spends().size();
      const int writesBefore = coinWrites;
      const Payment paid = PayForItem(type);
      if (coins == cost) {
        EXPECT_EQ(paid.result, PayResult::FromCoins);
        EXPECT_EQ(UserData::CoinNumber(), 0);
        EXPECT_EQ(Spends().size(), spendsBefore + 1);
      } else {
        EXPECT_EQ(paid.result, PayResult::ShopRequested);
        EXPECT_EQ(paid.coinsAfter, coins);
        EXPECT_EQ(UserData::CoinNumber(), coins);
        EXPECT_EQ(coinWrites, writesBefore);
        EXPECT_EQ(Spends().size(), spendsBefore);
      }
      EXPECT_EQ(ItemCount(type), 0);
    }
  }
}

// Every row fits one formula: a use greys min(3, keysLeft - (5 - distinct)) keys, and none if that
// is zero. With 4 distinct letters and 2 keys left, 2 - 1 gives 1, and the one key that stays
// can't be taken by a further use.
TEST_F(ItemRulesTest, TargetGreysUpToThreeKeysAndStopsAtWhatTheAnswerLetItLeave) {
  struct Case {
    const char* name;
    std::size_t distinct;  // distinct letters of the answer
    int keysLeft;          // unmarked absent letters before the use
    int chosen;            // keys greyed by this use
    bool usableAfter;
  };
  const Case cases[] = {
      {"five different letters, many left", 5, 21, 3, true},
      {"five different letters, two left", 5, 2, 2, false},
      {"five different letters, none left", 5, 0, 0, false},
      {"a repeated letter, two left", 4, 2, 1, false},
      {"a repeated letter, the last one it must leave", 4, 1, 0, false},
      {"a repeated letter, four left", 4, 4, 3, false},
      {"two repeated letters, five left", 3, 5, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> incorrect;
    for (int k = 0; k < c.keysLeft; ++k) incorrect.push_back(k);
    const std::vector<int> before = incorrect;
    EXPECT_EQ(CanUseItemTarget(incorrect.size(), c.distinct), c.chosen > 0);
    // The list is passed by reference and shrinks by the keys picked, so the checks after this
    // call see what is left.
    const std::vector<int> chosen = PickTargetKeys(incorrect, c.distinct);
    ASSERT_EQ(static_cast<int>(chosen.size()), c.chosen);
    EXPECT_EQ(static_cast<int>(incorrect.size()), c.keysLeft - c.chosen);
    EXPECT_EQ(CanUseItemTarget(incorrect.size(), c.distinct), c.usableAfter);
    // Each chosen key came off the list, once.
    std::vector<int> rejoined = incorrect;
    rejoined.insert(rejoined.end(), chosen.begin(), chosen.end());
    // Picks come in random order, so both sides are compared sorted; a key that was both returned
    // and left on the list would appear twice and fail.
    std::sort(rejoined.begin(), rejoined.end());
    EXPECT_EQ(rejoined, before);
    // A further use takes nothing once it may not.
    if (!c.usableAfter) {
      EXPECT_TRUE(PickTargetKeys(incorrect, c.distinct).empty());
    }
  }
}

TEST_F(ItemRulesTest, SearchRevealsOnlyPositionsNotYetFound) {
  const std::vector<int> hidden{1, 3, 4};
  std::set<int> seen;
  // With even draws, the chance that 200 of them miss a given one of three positions is about 1 in
  // 10^35, and the fixed seed makes the outcome the same each run.
  for (int i = 0; i < 200; ++i) seen.insert(PickSearchPosition(hidden));
  EXPECT_EQ(seen, (std::set<int>{1, 3, 4}));  // only those, and each of them can come
  EXPECT_FALSE(CanUseItemSearch({}));
}

// Either flag alone blocks the buttons. Rows count from 0, so 5 is the sixth and last row, still
// playable, and 6 means that all the rows are used.
TEST_F(ItemRulesTest, TheButtonsComeBackOnlyWhileTheLevelIsPlayed) {
  const struct {
    LevelMoment moment;
    bool allowed;
  } cases[] = {
      {{false, false, 0}, true}, {{false, false, 5}, true},  {{true, false, 2}, false},
      {{false, true, 2}, false}, {{false, false, 6}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MayPressGameplayButtons(c.moment), c.allowed)
        << c.moment.won << c.moment.skipping << c.moment.row;
  }
}

}  // namespace
}  // namespace lexitro
