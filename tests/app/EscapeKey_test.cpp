// Escape in the running game, and `state.panels`, with the panels built into the main scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/DriverFixture.h"
#include "ui/GetFreeCoins.h"
#include "ui/ShopManager.h"

namespace lexitro {
namespace {

class EscapeKeyTest : public DriverFixture {
 protected:
  using Names = std::vector<std::string>;

  // The home screen of level 5 with the ads loaded; in the first run's wait for interstitials.
  void BootHome() {
    StartOnHome();
    Run("adresults");
  }
  Names Panels() { return Run("state")["panels"].get<Names>(); }
  std::string Screen() { return Run("state")["screen"]; }
  Json AdResults() { return Run("adresults")["results"]; }
  void Escape() { Run("key Escape"); }
};

// Each panel as a player opens it, then Escape: the plain close buttons close theirs, the panels of a
// round's end, which ask for a choice, stay. The share sheet has its own test below.
TEST_F(EscapeKeyTest, EscapeClosesThePanelsWithACloseButtonAndLeavesTheRoundEnd) {
  const std::vector<std::string> lose{"click MainScreen/PlayButton", "advance 0.5", "answer CRANE",
                                      "type HOUSE", "enter", "advance 1.6", "type PLANT", "enter", "advance 1.6",
                                      "type SMILE", "enter", "advance 1.6", "type BRICK", "enter", "advance 1.6",
                                      "type LIGHT", "enter", "advance 1.6", "type FOUND", "enter", "advance 1.6",
                                      "advance 6.5"};
  std::vector<std::string> wordWas = lose;
  wordWas.insert(wordWas.end(), {"advance 3.5", "click RoundOver/NoThanksButton", "advance 0.6"});
  struct Case {
    std::string name;
    std::vector<std::string> open;
    Names shown;  // before Escape, front first
    Names after;
    std::string screenAfter;
  };
  const std::vector<Case> cases{
      {"settings", {"click MainScreen/SettingsButton"}, {"Settings"}, {}, "MainScreen"},
      {"rating", {"click MainScreen/RateButton"}, {"RateUs"}, {}, "MainScreen"},
      {"profile", {"click MainScreen/ProfileButton"}, {"Profile"}, {}, "MainScreen"},
      {"gift box", {"click MainScreen/PlayButton", "advance 21", "click QuickSuggest/OpenButton"},
       {"QuickSuggest"}, {}, "PlayScreen"},
      {"round over", lose, {"RoundOver"}, {"RoundOver"}, "PlayScreen"},
      {"answer", wordWas, {"TheWordWas"}, {"TheWordWas"}, "PlayScreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDataFolder();
    BootHome();
    for (const std::string& line : c.open) Run(line);
    Run("advance 0.35");
    ASSERT_EQ(Panels(), c.shown);
    const std::string screen = Screen();
    Escape();
    Run("advance 0.5");
    EXPECT_EQ(Panels(), c.after);
    EXPECT_EQ(Screen(), c.after == c.shown ? screen : c.screenAfter);
  }
}

TEST_F(EscapeKeyTest, PanelsListsTheShownOnesFrontFirst) {
  BootHome();
  PressPlay();
  EXPECT_EQ(Panels(), Names{});
  Run("click HowToPlay/OpenButton");
  Run("advance 0.35");
  EXPECT_EQ(Panels(), Names{"HowToPlay"});
  ShopManager::instance()->EnablePanel(true);
  Run("advance 0.35");
  EXPECT_EQ(Panels(), (Names{"Shop", "HowToPlay"}));
  // The free-coins panel comes later in the scene than both, but the shop and the how-to-play panel
  // are lifted onto a higher drawing layer while they show: it is drawn behind them.
  GetFreeCoins::instance()->ShowPanel({});
  Run("advance 0.35");
  EXPECT_EQ(Panels(), (Names{"Shop", "HowToPlay", "FreeCoins"}));
  ShopManager::instance()->EnablePanel(false);
  Run("advance 0.35");
  EXPECT_EQ(Panels(), (Names{"HowToPlay", "FreeCoins"}));
}

// From the shop to the free-coins panel it leaves behind: the shop's back button closes it, and
// the free-coins panel's "No, thanks" is pressed as soon as it shows, not before.
TEST_F(EscapeKeyTest, EscapeClosesTheShopThenDeclinesTheFreeCoins) {
  BootHome();
  Run("click MainScreen/ShopButton");
  Run("advance 0.35");
  ASSERT_EQ(Panels(), Names{"Shop"});
  Escape();
  Run("advance 0.1");
  EXPECT_EQ(AdResults()[0]["place"], "NoThanks");  // what the back button asks for
  EXPECT_EQ(Screen(), "MainScreen");
  Run("advance 0.6");
  EXPECT_EQ(Run("find Shop")["rect"][0].get<double>(), ShopManager::kRestX);
  ASSERT_EQ(Panels(), Names{"FreeCoins"});

  Escape();  // its no-thanks button is not there yet
  Run("advance 0.5");
  EXPECT_EQ(Panels(), Names{"FreeCoins"});
  Run("advance 3");  // past the wait of its no-thanks button
  Escape();
  Run("advance 1");
  EXPECT_EQ(Panels(), Names{});
  EXPECT_FALSE(GetFreeCoins::instance()->shown());
  const Json results = AdResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["place"], "NoThanks");
}

// The share sheet opened from the profile stands in front of it: Escape closes the sheet first, then
// the profile, each by its own close button.
TEST_F(EscapeKeyTest, TheShareSheetOverTheProfileClosesFirst) {
  BootHome();
  Run("click MainScreen/ProfileButton");
  Run("advance 0.35");
  ASSERT_EQ(Panels(), Names{"Profile"});
  Run("click Profile/ShareButton");
  Run("advance 0.3");
  ASSERT_EQ(Panels(), (Names{"ShareSheet", "Profile"}));

  Escape();
  Run("advance 0.35");
  EXPECT_EQ(Panels(), Names{"Profile"});
  EXPECT_EQ(Screen(), "UserProfile");
  Escape();
  Run("advance 0.35");
  EXPECT_EQ(Panels(), Names{});
  EXPECT_EQ(Screen(), "MainScreen");
}

TEST_F(EscapeKeyTest, EscapeOnThePlayScreenGoesHomeAndOnTheHomeScreenDoesNothing) {
  BootHome();
  // Home with nothing in front: the play screen's back button under it is not pressed.
  Run("state");
  Escape();
  Run("advance 1");
  Json s = Run("state");
  EXPECT_EQ(s["screen"], "MainScreen");
  EXPECT_EQ(s["panels"], Json::array());
  EXPECT_EQ(s["sounds"], Json::array());
  EXPECT_EQ(AdResults(), Json::array());

  PressPlay();
  Run("type ab");
  Escape();
  Run("advance 0.5");
  s = Run("state");
  EXPECT_EQ(s["screen"], "MainScreen");
  // Escape typed nothing and cleared nothing: the letters wait for the return.
  EXPECT_EQ(s["board"][0]["letter"], "A");
  EXPECT_EQ(s["board"][1]["letter"], "B");
  EXPECT_EQ(s["board"][2]["letter"], "");
}

TEST_F(EscapeKeyTest, EscapeOpensNothingAndClosesNothingWhileAnAdShows) {
  BootHome();
  Run("click MainScreen/ShopButton");
  Run("advance 2");
  Run("click Shop/FreeCoinOffer");
  Run("advance 0.1");
  ASSERT_EQ(Run("state")["ads"]["overlay"]["kind"], "rewarded");
  Escape();
  Run("advance 0.5");
  Json s = Run("state");
  EXPECT_EQ(s["screen"], "Shop");
  EXPECT_EQ(s["ads"]["overlay"]["kind"], "rewarded");
  EXPECT_EQ(s["panels"], Json{"Shop"});
  // The video still pays as it would have.
  Run("ads finish");
  Run("advance 0.2");
  EXPECT_EQ(AdResults()[0]["arg"], true);
  EXPECT_EQ(Screen(), "Shop");
}

// Where the back button is there but a tap could not reach it, Escape does not press it either; the
// how-to-play panel closes by its close button.
TEST_F(EscapeKeyTest, EscapePressesOnlyWhatATapCouldPress) {
  Boot(1);  // the typing tutorial's dim lies over the top bar
  ASSERT_FALSE(Run("state")["tutorial"]["typing"].is_null());
  Escape();
  Run("advance 0.5");
  EXPECT_EQ(Screen(), "PlayScreen");

  FreshDataFolder();
  Boot(5);
  Run("click HowToPlay/OpenButton");
  Run("advance 0.35");
  ASSERT_EQ(Panels(), Names{"HowToPlay"});
  Escape();
  Run("advance 0.35");
  EXPECT_EQ(Panels(), Names{});
  EXPECT_EQ(Screen(), "PlayScreen");  // the back button under it was not pressed too
}

}  // namespace
}  // namespace lexitro
