// The items explained: a card the first time each item is used or tapped without the coins, and the
// shop's list of the three with their prices.
#include <gtest/gtest.h>

#include <string>

#include "items/ItemRules.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

struct ItemCase {
  const char* name;  // of the button and the shop's row
  ItemType type;
  const char* count;  // the field of state.items
  const char* key;
};

const ItemCase kItems[] = {
    {"Search", ItemType::Search, "search", "user_item_help_search"},
    {"Target", ItemType::Target, "target", "user_item_help_target"},
    {"Skip", ItemType::Skip, "skip", "user_item_help_skip"},
};

class ItemHelpTest : public DriverFixture {
 protected:
  // Level 5 on CRANE, with one wrong row, so that every item has something to do.
  void OnABoard(int coins) {
    Run("pref set user_coin_number int " + std::to_string(coins));
    Boot(5);
    Run("answer CRANE");
    Guess("SLATE");
  }
  // How much of the card shows: 0 hidden, near 1 in view.
  double Card() { return Run("find ItemHelp")["alpha"].get<double>(); }
  std::string CardText() { return Run("find ItemHelp/Text")["text"]; }
  void Press(const ItemCase& item) {
    Run(std::string("click PlayScreen/Items/") + item.name + "Button");
    Run("advance 0.3");
  }
};

TEST_F(ItemHelpTest, EachItemIsExplainedTheFirstTimeItIsUsedOnly) {
  OnABoard(1000);
  for (const ItemCase& item : kItems) {
    SCOPED_TRACE(item.name);
    const int before = Run("state")["items"][item.count];
    Press(item);
    EXPECT_EQ(Run("state")["items"][item.count], before - 1) << "used";
    EXPECT_GT(Card(), 0.8);
    EXPECT_EQ(CardText(), ItemHelpLine(item.type));
    EXPECT_EQ(Run(std::string("pref get ") + item.key)["value"], 1);
    Run("advance 4.5");
    EXPECT_EQ(Card(), 0.0) << "it goes by itself";
    if (item.type == ItemType::Skip) Run("advance 3");  // the next level
  }
  // Used again, after a relaunch too: no card.
  Relaunch();
  Run("answer CRANE");
  Guess("SLATE");
  for (const ItemCase& item : kItems) {
    SCOPED_TRACE(item.name);
    const Json before = Run("state");
    Press(item);
    Run("advance 2");  // each use ends before the next
    const Json after = Run("state");
    EXPECT_TRUE(after["items"][item.count] != before["items"][item.count] || after["coins"] != before["coins"])
        << "used again";
    EXPECT_EQ(Card(), 0.0);
  }
}

TEST_F(ItemHelpTest, ATapWithTooFewCoinsExplainsTheItemOverTheShop) {
  for (const ItemCase& item : kItems) {
    Run(std::string("pref set user_") + item.count + "_item_number int 0");
  }
  OnABoard(10);
  for (const ItemCase& item : kItems) {
    SCOPED_TRACE(item.name);
    Relaunch();  // on the same board, with no panel in the way
    Press(item);
    EXPECT_EQ(Run("state")["screen"], "Shop");
    EXPECT_GT(Card(), 0.8);
    EXPECT_EQ(CardText(), ItemHelpLine(item.type));
    EXPECT_EQ(Run("click ItemHelp")["hit"], "ItemHelp") << "over the shop, and a tap closes it";
    Run("advance 0.3");
    EXPECT_EQ(Card(), 0.0);
  }
  EXPECT_EQ(Run("state")["coins"], 10) << "nothing paid";
}

TEST_F(ItemHelpTest, TheShopListsTheThreeItemsWithTheirPricesAndLines) {
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  Run("click MainScreen/ShopButton");
  Run("advance 1");
  EXPECT_TRUE(Send("find Shop/Footer").contains("error")) << "no \"More offers soon\" any more";
  for (const ItemCase& item : kItems) {
    SCOPED_TRACE(item.name);
    const std::string row = std::string("Shop/Items/") + item.name;
    EXPECT_EQ(Run("find " + row + "/Name")["text"], item.name);
    EXPECT_EQ(Run("find " + row + "/Price/Text")["text"], std::to_string(PricingOf(item.type).cost));
    EXPECT_EQ(Run("find " + row + "/Text")["text"], ItemHelpLine(item.type));
    EXPECT_EQ(Run("find " + row)["active"], true);
  }
  EXPECT_EQ(Run("click Shop/Items/Search")["hit"], "Shop") << "the list is for reading, not a button";
}

}  // namespace
}  // namespace lexitro
