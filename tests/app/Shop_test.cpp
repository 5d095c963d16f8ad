// The shop and the free-coins panel in the running game, through their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/RectTransform.h"
#include "tests/app/DriverFixture.h"
#include "ui/BackGroundForPopups.h"
#include "ui/GetFreeCoins.h"
#include "ui/ShopManager.h"

namespace lexitro {
namespace {

class ShopTest : public DriverFixture {
 protected:
  // Boots on the home screen (level 5, not pressing Play), with the ads loaded.
  void BootHome() {
    StartOnHome();
    AdPlaces();
  }
  // The first answers to ad requests, a tenth of a second at a time (a failed show takes a while).
  std::vector<std::string> AwaitAd() {
    for (int i = 0; i < 30; ++i) {
      Run("advance 0.1");
      if (std::vector<std::string> places = AdPlaces(); !places.empty()) return places;
    }
    return {};
  }
  // "interstitial:NoThanks", "rewarded:FreeCoin": the ad requests answered since the last call.
  std::vector<std::string> AdPlaces() {
    std::vector<std::string> places;
    const Json answer = Run("adresults");
    for (const Json& r : answer["results"]) places.push_back(r["kind"].get<std::string>() + ":" + r["place"].get<std::string>());
    return places;
  }
  static engine::Vec2 Centre(const Json& found) {
    const Json& r = found["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  double ShopX() { return Run("find Shop")["rect"][0].get<double>(); }
  bool FreeCoinsShown() { return GetFreeCoins::instance()->shown(); }
  std::vector<Json> Earnings() { return EventParams("earn_virtual_currency"); }
};

TEST_F(ShopTest, BothShopButtonsSlideTheShopInAndItRemembersTheScreen) {
  const struct {
    const char* button;
    const char* screen;
  } cases[] = {{"MainScreen/ShopButton", "MainScreen"}, {"PlayScreen/TopBar/ShopButton", "PlayScreen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    BootHome();
    if (std::string(c.screen) == "PlayScreen") PressPlay();
    EXPECT_EQ(ShopX(), ShopManager::kRestX);
    Run(std::string("click ") + c.button);
    EXPECT_EQ(Run("state")["screen"], "Shop");
    Run("advance 0.35");
    EXPECT_EQ(ShopX(), 0);
    EXPECT_EQ(Run("find Shop")["alpha"], 1.0);
    // Leaving by the back button: a NoThanks interstitial, the hide, and the free-coins panel 0.5 s
    // after the hide, on the screen the shop was opened from.
    AdPlaces();
    Run("click Shop/BackButton");
    EXPECT_EQ(Run("state")["screen"], "Shop");  // until the interstitial's request ends
    Run("advance 0.1");
    EXPECT_EQ(AdPlaces(), std::vector<std::string>{"interstitial:NoThanks"});
    EXPECT_EQ(Run("state")["screen"], c.screen);
    Run("advance 0.4");
    EXPECT_EQ(ShopX(), ShopManager::kRestX);
    EXPECT_FALSE(FreeCoinsShown());
    Run("advance 0.15");
    EXPECT_TRUE(FreeCoinsShown());
    EXPECT_EQ(Run("state")["screen"], c.screen);
  }
}

// What the items do when coins are short, and closing the same way, bring no free-coins panel.
TEST_F(ShopTest, EnablePanelOpensAndClosesWithoutTheFreeCoinsPanel) {
  Boot(5);
  ShopManager::instance()->EnablePanel(true);
  Run("advance 0.35");
  EXPECT_EQ(Run("state")["screen"], "Shop");
  ShopManager::instance()->EnablePanel(false);
  Run("advance 1.5");
  EXPECT_EQ(ShopX(), ShopManager::kRestX);
  EXPECT_FALSE(FreeCoinsShown());
  EXPECT_TRUE(AdPlaces().empty());
  EXPECT_EQ(Run("state")["screen"], "PlayScreen");
}

// The free-coin offer: a completed video pays 25 to both figures and flies 25 coins to the shop's
// counter while the shop stays open; otherwise a toast and nothing paid.
TEST_F(ShopTest, TheFreeCoinOfferPaysOnlyForACompletedVideo) {
  const struct {
    const char* outcome;  // what the player does with the video
    bool pays;
  } cases[] = {{"finish", true}, {"close", false}, {"showfail", false}};
  BootHome();
  Run("click MainScreen/ShopButton");
  Run("advance 0.35");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    const bool fails = std::string(c.outcome) == "showfail";
    if (fails) Run("ads showfail rewarded");
    Run("advance 2");  // the next video loaded
    Earnings();
    const int coins = UserData::CoinNumber(), total = UserData::TotalCoin();
    Run("click Shop/FreeCoinOffer");
    if (!fails) Run(std::string("ads ") + c.outcome);
    EXPECT_EQ(AwaitAd(), std::vector<std::string>{"rewarded:FreeCoin"});
    const std::vector<Json> earned = Earnings();
    const Json s = Run("state");
    EXPECT_EQ(s["screen"], "Shop");
    if (c.pays) {
      EXPECT_EQ(UserData::CoinNumber(), coins + 25);
      EXPECT_EQ(UserData::TotalCoin(), total + 25);
      EXPECT_EQ(s["flyingCoins"], 25);
      ASSERT_EQ(earned.size(), 1u);
      EXPECT_EQ(earned[0]["source"], "reward_video");
      EXPECT_EQ(earned[0]["value"], 25);
      Run("advance 2.5");
      EXPECT_EQ(Run("find Shop/CoinText")["text"], std::to_string(coins + 25));
      EXPECT_EQ(Run("state")["flyingCoins"], 0);
    } else {
      EXPECT_EQ(s["toast"], "Video not available");
      EXPECT_EQ(UserData::CoinNumber(), coins);
      EXPECT_EQ(s["flyingCoins"], 0);
      EXPECT_TRUE(earned.empty());
      Run("advance 1.1");
    }
  }
}

// Back while the free coins still fly to the shop's counter: the shop slides away under the counter's
// jumps, and the next opening shows the counter where it was, on the screen and within the shop, whether
// it opens after the last landing or while the coins still land (the counter then rides with the shop).
TEST_F(ShopTest, TheShopsCounterIsBackInPlaceAfterLeavingDuringItsFlight) {
  const struct {
    const char* name;
    bool whileLanding;
  } cases[] = {{"after the landings", false}, {"while the coins land", true}};
  const auto xy = [](engine::Vec2 v) { return std::vector<float>{v.x, v.y}; };  // printed when they differ
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    BootHome();
    Run("click MainScreen/ShopButton");
    Run("advance 2");  // shown, and the next video loaded
    engine::RectTransform& counter = driver->RunningApp().Find("Shop/CoinText")->transform();
    const engine::Vec2 anchored = counter.anchoredPosition(), world = counter.position(), scale = counter.localScale();
    const Json rest = Run("find Shop/CoinText")["rect"];
    Run("click Shop/FreeCoinOffer");
    Run("ads finish");
    ASSERT_EQ(AwaitAd(), std::vector<std::string>{"rewarded:FreeCoin"});
    ASSERT_EQ(Run("state")["flyingCoins"], 25);
    Run("click Shop/BackButton");
    if (c.whileLanding) {
      // The free-coins panel covers the shop's button by now: opened the way the items open it.
      Run("advance 1");
      ASSERT_GT(Run("state")["flyingCoins"], 0);
      GetFreeCoins::instance()->Hide();
      ShopManager::instance()->EnablePanel(true);
      // Jumps go up and down only.
      for (int frame = 0; frame < 60; ++frame) {
        Run("frames 1");
        ASSERT_EQ(counter.anchoredPosition().x, anchored.x) << "frame " << frame;
      }
    } else {
      Run("advance 3");  // the hide, every landing and the free-coins panel
      ASSERT_EQ(Run("state")["flyingCoins"], 0);
      GetFreeCoins::instance()->Hide();
      Run("advance 0.35");
      Run("click MainScreen/ShopButton");
      Run("advance 0.35");
    }
    ASSERT_EQ(Run("state")["flyingCoins"], 0);
    ASSERT_EQ(ShopX(), 0);
    EXPECT_EQ(xy(counter.anchoredPosition()), xy(anchored));
    EXPECT_EQ(xy(counter.position()), xy(world));
    EXPECT_EQ(xy(counter.localScale()), xy(scale));
    EXPECT_EQ(Run("find Shop/CoinText")["rect"], rest);
  }
}

// No-thanks shows only after 3 s, and declining goes through a NoThanks interstitial to the hide.
TEST_F(ShopTest, FreeCoinsPanelHidesNoThanksForThreeSecondsAndDeclinesThroughAnInterstitial) {
  BootHome();
  GetFreeCoins::instance()->ShowPanel();
  Run("advance 0.35");
  EXPECT_EQ(Run("find FreeCoins")["rect"][1].get<double>(), 960 - 450 - GetFreeCoins::kShownY);
  EXPECT_TRUE(BackGroundForPopups::instance()->shown());
  EXPECT_TRUE(Run("find FreeCoins/ClaimButton")["interactable"]);
  Run("advance 2.5");
  EXPECT_FALSE(Run("find FreeCoins/NoThanksButton")["active"]);
  Run("advance 0.2");
  EXPECT_TRUE(Run("find FreeCoins/NoThanksButton")["interactable"]);
  AdPlaces();
  Run("click FreeCoins/NoThanksButton");
  Run("advance 0.1");
  EXPECT_EQ(AdPlaces(), std::vector<std::string>{"interstitial:NoThanks"});
  Run("advance 0.35");
  EXPECT_FALSE(FreeCoinsShown());
  EXPECT_EQ(Run("find FreeCoins")["alpha"], 0.0);
  EXPECT_LT(Run("find FreeCoins")["rect"][1].get<double>(), -1000);  // slid up, off the screen
  EXPECT_FALSE(BackGroundForPopups::instance()->shown());
}

// A claim flies the coins to the counter that can be seen: the play screen's, or else the panel's.
TEST_F(ShopTest, AClaimPaysAndFliesToTheCounterOfTheScreenShown) {
  const struct {
    bool onPlayScreen;
    const char* counter;
  } cases[] = {{true, "PlayScreen/TopBar/CoinText"}, {false, "FreeCoins/CoinText"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    BootHome();
    if (c.onPlayScreen) PressPlay();
    GetFreeCoins::instance()->ShowPanel();
    Run("advance 0.35");
    const int coins = UserData::CoinNumber();
    const engine::Vec2 counter = Centre(Run(std::string("find ") + c.counter));
    Run("click FreeCoins/ClaimButton");
    EXPECT_EQ(UserData::CoinNumber(), coins);  // not before the video is watched
    Run("ads finish");
    Run("advance 0.1");
    EXPECT_EQ(UserData::CoinNumber(), coins + 25);
    EXPECT_EQ(Run("state")["flyingCoins"], 25);
    EXPECT_FALSE(FreeCoinsShown());
    // A coin copy comes down on the counter (where it was when the flight started).
    float nearest = 1e9f;
    for (int step = 0; step < 160; ++step) {
      const Json coin = Send("find CoinFlights/Coin");
      if (!coin.contains("error")) {
        const engine::Vec2 at = Centre(coin);
        nearest = std::min(nearest, std::hypot(at.x - counter.x, at.y - counter.y));
      }
      Run("frames 1");
    }
    EXPECT_LT(nearest, 30);
    EXPECT_EQ(Run(std::string("find ") + c.counter)["text"], std::to_string(coins + 25));
  }
}

}  // namespace
}  // namespace lexitro
