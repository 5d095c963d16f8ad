#include "items/ItemRules.h"

#include "data/UserData.h"
#include "engine/Log.h"
#include "services/GameAnalytics.h"
#include "vocab/CommonFunctions.h"

namespace lexitro {
namespace {

// PricingOf indexes by the enum's numeric value and does not look at the type field, so a row must
// stand at the index of its ItemType.
constexpr ItemPricing kPricing[] = {
    {ItemType::Skip, 200, "skip_item", "Not enough coins to SKIP!"},
    {ItemType::Search, 150, "search_item", "Not enough coins to SEARCH!"},
    {ItemType::Target, 125, "target_item", "Not enough coins to TARGET!"},
};

}  // namespace

const ItemPricing& PricingOf(ItemType type) { return kPricing[static_cast<int>(type)]; }

std::string ItemHelpLine(ItemType type) {
  const std::string price = std::to_string(PricingOf(type).cost) + " coins";
  switch (type) {
    case ItemType::Search: return "Search shows one letter of the word in its place: " + price;
    case ItemType::Target: return "Target greys out up to 3 keys not in the word: " + price;
    case ItemType::Skip: break;
  }
  return "Skip passes this level for you: " + price;
}

const char* ItemHelpName(ItemType type) {
  switch (type) {
    case ItemType::Search: return "search";
    case ItemType::Target: return "target";
    case ItemType::Skip: break;
  }
  return "skip";
}

int ItemCount(ItemType type) {
  switch (type) {
    case ItemType::Search: return UserData::SearchItemNumber();
    case ItemType::Target: return UserData::TargetItemNumber();
    case ItemType::Skip: break;
  }
  return UserData::SkipItemNumber();
}

void AddItemCount(ItemType type, int amount) {
  const int count = SaturatingAdd(ItemCount(type), amount);
  switch (type) {
    case ItemType::Search: UserData::SetSearchItemNumber(count); return;
    case ItemType::Target: UserData::SetTargetItemNumber(count); return;
    case ItemType::Skip: UserData::SetSkipItemNumber(count); return;
  }
}

Payment PayForItem(ItemType type) {
  const ItemPricing& pricing = PricingOf(type);
  Payment payment;
  // Both start equal, so the two early returns report unchanged coins.
  payment.coinsBefore = payment.coinsAfter = UserData::CoinNumber();
  // An item in stock is used first.
  if (ItemCount(type) > 0) {
    AddItemCount(type, -1);
    payment.result = PayResult::FromCount;
    return payment;
  }
  // Short of coins: the shop is asked for.
  if (payment.coinsBefore < pricing.cost) {
    // With 149 coins a Search at 150 ends here; with exactly 150 it goes on and leaves 0.
    engine::Log::Debug(pricing.shortOfCoinsLine);
    payment.result = PayResult::ShopRequested;
    return payment;
  }
  // Otherwise coins pay, and the spend is reported.
  payment.coinsAfter = payment.coinsBefore - pricing.cost;
  UserData::SetCoinNumber(payment.coinsAfter);
  GameAnalytics::LogSpendVirtualCurrency("coin", pricing.cost, UserData::CurrentLevel(), pricing.spendCategory);
  payment.result = PayResult::FromCoins;
  return payment;
}

}  // namespace lexitro
