// The gift box in the running game: its button on the play screen, its panel, the video and the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserData.h"
#include "tests/app/DriverFixture.h"
#include "ui/QuickSuggest.h"

namespace lexitro {
namespace {

class GiftBoxTest : public DriverFixture {
 protected:
  Json Box() { return Run("state")["giftBox"]; }
  double Alpha(const std::string& path) { return Run("find " + path)["alpha"].get<double>(); }
  bool Active(const std::string& path) { return Run("find " + path)["active"].get<bool>(); }

  // What `state` tells as giftBox.shown and time, read without making the whole state each frame.
  static bool ButtonShown() {
    const QuickSuggest* box = QuickSuggest::instance();
    return box && box->timer().ButtonShown();
  }
  double GameTime() { return driver->RunningApp().time().time; }
  // Runs frames until the gift box's button is up; the seconds it took, or -1 past `limit`.
  double SecondsUntilShown(double limit) {
    const double from = GameTime();
    for (int frame = 0; frame < static_cast<int>(limit * 60) + 1; ++frame) {
      if (ButtonShown()) return GameTime() - from;
      Run("frames 1");
    }
    return -1;
  }
  // Whether the button comes up within `limit` seconds, looked at once a second: a showing lasts ten.
  bool ShownWithin(double limit) {
    for (int second = 0; second <= static_cast<int>(limit); ++second) {
      if (ButtonShown()) return true;
      Run("frames 60");
    }
    return false;
  }
  // Wins the level being played on its first row, then waits for the next level's load.
  void WinLevel() {
    const int level = Run("state")["level"].get<int>();
    Run("answer CRANE");
    for (const char* key : {"c", "r", "a", "n", "e", "Enter"}) Run(std::string("key ") + key);
    // The level number moves at the win; the next level is set up after the congratulations.
    for (int frame = 0; frame < 6 * 60; ++frame) {
      const Json s = Run("state");
      if (s["level"].get<int>() == level + 1 && !s["congratulating"].get<bool>()) return;
      Run("frames 1");
    }
    FAIL() << "level " << level << " was not won";
  }
  // The panel open on a gift chosen, with a rewarded video loaded.
  void OpenOnAGift() {
    ASSERT_GE(SecondsUntilShown(30), 0);
    Run("advance 0.35");
    Run("click QuickSuggest/OpenButton");
    Run("advance 0.25");
    ASSERT_TRUE(Box()["panel"].get<bool>());
    Run("click QuickSuggest/Gift_1");
  }
  // Boots on a fresh level 3 (the level flow sets it up: the button is up 5 s in) with a single reward;
  // a first launch records its day, so that a later launch can tell a new day.
  void BootWithReward(const RewardDetails& only, bool firstLaunch = false) {
    if (!firstLaunch) Run("pref set user_is_first_open int 0");
    Boot(3);
    QuickSuggest::instance()->rewardList = {only};
  }
  std::vector<Json> Earnings() { return EventParams("earn_virtual_currency"); }
  // The driver's clocks start at the machine's time: moved to 1 a.m. of the next day, so that the
  // minutes a test runs never cross a midnight of their own.
  void EarlyInTheDay() {
    const std::string local = Run("clock +0")["local"];  // YYYY-MM-DDTHH:MM:SS
    const int seconds = std::stoi(local.substr(11, 2)) * 3600 + std::stoi(local.substr(14, 2)) * 60 +
                        std::stoi(local.substr(17, 2));
    Run("clock +" + std::to_string(86400 - seconds + 3600));
  }
};

// From a fresh install: levels 1 and 2 played and won, then the first showing 5 s into level 3, the bar
// filling from empty to full while the button is up, and the configured interval after.
TEST_F(GiftBoxTest, TheFirstShowingComesFiveSecondsIntoAFreshLevel3ReachedByPlay) {
  Run("start");
  Run("advance 2.5");
  ASSERT_EQ(Run("state")["level"], 1);
  WinLevel();
  // Level 2's hint covers the play screen until the how-to-play panel has been seen.
  Run("click HowToPlay/OpenButton");
  Run("advance 0.3");
  Run("click HowToPlay/CloseButton");
  Run("advance 0.5");
  EXPECT_FALSE(Box()["shown"].get<bool>()) << "levels 1 and 2 never show it";
  WinLevel();
  const Json atSetUp = Box();
  EXPECT_NEAR(atSetUp["interval"].get<double>(), 5, 0.05);

  EXPECT_NEAR(SecondsUntilShown(30), 5, 2.0 / 60);
  Json box = Box();
  EXPECT_LT(box["fill"].get<double>(), 0.01) << "the bar starts empty";
  EXPECT_TRUE(Active("QuickSuggest/OpenButton/BarFill"));
  Run("advance 0.35");
  EXPECT_TRUE(Box()["visible"].get<bool>());
  EXPECT_EQ(Alpha("QuickSuggest/OpenButton"), 1.0);
  Run("advance 5");
  EXPECT_NEAR(Box()["fill"].get<double>(), 0.5, 0.05);

  // The last frame up shows a full bar; then the button fades out and the long wait begins.
  double lastFill = 0;
  for (int frame = 0; frame < 6 * 60 && Box()["shown"].get<bool>(); ++frame) {
    lastFill = Box()["fill"].get<double>();
    Run("frames 1");
  }
  EXPECT_GE(lastFill, 0.99);
  box = Box();
  EXPECT_FALSE(box["shown"].get<bool>());
  EXPECT_NEAR(box["interval"].get<double>(), 180, 0.1);
  Run("advance 0.35");
  EXPECT_EQ(Alpha("QuickSuggest/OpenButton"), 0.0);
  EXPECT_FALSE(Run("find QuickSuggest/OpenButton")["interactable"].get<bool>());
  EXPECT_FALSE(Active("QuickSuggest/OpenButton/BarFill"));
}

// A level 3 restored from its saved board is no new set-up: the first wait of 20 s holds.
TEST_F(GiftBoxTest, ARestoredLevel3WaitsTheFirstTwentySeconds) {
  Run("pref set user_is_first_open int 0");
  Boot(3);
  Run("answer CRANE");
  Run("type SLATE");
  Run("enter");
  Run("advance 1.6");
  Relaunch();
  ASSERT_EQ(Run("state")["level"], 3);
  ASSERT_EQ(Run("state")["row"], 1) << "the board was restored";
  EXPECT_GT(Box()["interval"].get<double>(), 15);
  const double shownAfter = SecondsUntilShown(25);
  EXPECT_GT(shownAfter, 15);
  EXPECT_LT(shownAfter, 20);
}

// The button belongs to the play screen: the home screen hides it at once, the way back brings it back.
TEST_F(GiftBoxTest, TheButtonIsSeenOnlyWithThePlayScreen) {
  Run("pref set user_is_first_open int 0");
  Boot(3);
  ASSERT_GE(SecondsUntilShown(10), 0);
  Run("advance 0.35");
  EXPECT_TRUE(Box()["visible"].get<bool>());
  Run("click PlayScreen/TopBar/BackButton");
  EXPECT_EQ(Alpha("QuickSuggest/OpenButton"), 0.0);
  EXPECT_EQ(Run("click QuickSuggest/OpenButton")["hit"], "MainScreen") << "the home screen takes the tap";
  EXPECT_FALSE(Box()["panel"].get<bool>());
  EXPECT_TRUE(Box()["shown"].get<bool>()) << "its timer runs on";
  Run("click MainScreen/PlayButton");
  Run("advance 0.35");
  EXPECT_TRUE(Box()["visible"].get<bool>());
}

// Each reward goes where it belongs: coins to both figures at once and the flight after the display,
// items to their count (a count badge at 0 shows again).
TEST_F(GiftBoxTest, EachRewardIsGivenOnceWhenTheVideoPays) {
  const struct {
    RewardDetails reward;
    const char* item;  // the state's item count raised, or null for coins
  } cases[] = {{{"COINS", RewardType::Coins, 100, "icon_coin"}, nullptr},
               {{"TARGET", RewardType::TargetItem, 2, "icon_target"}, "target"},
               {{"SEARCH", RewardType::SearchItem, 1, "icon_search"}, "search"},
               {{"SKIP", RewardType::SkipItem, 1, "icon_skip"}, "skip"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward.itemName);
    FreshDataFolder();
    Run("pref set user_target_item_number int 0");
    BootWithReward(c.reward);
    OpenOnAGift();
    const Json before = Run("state");
    const int total = UserData::TotalCoin();
    Earnings();
    Run("click QuickSuggest/WatchAdsButton");
    Run("ads finish");
    Run("advance 0.15");
    const Json after = Run("state");
    EXPECT_TRUE(after["giftBox"]["rewardShowing"].get<bool>());
    EXPECT_TRUE(after["giftBox"]["claimed"].get<bool>());
    EXPECT_EQ(Run("find QuickSuggest/RewardAmount")["text"], "+ " + std::to_string(c.reward.amount));
    EXPECT_FALSE(Active("QuickSuggest/OpenButton"));
    EXPECT_FALSE(Active("QuickSuggest/Gift_0"));
    const std::vector<Json> earned = Earnings();
    if (c.item) {
      EXPECT_EQ(after["items"][c.item].get<int>(), before["items"][c.item].get<int>() + c.reward.amount);
      EXPECT_EQ(after["coins"], before["coins"]);
      EXPECT_TRUE(earned.empty());
      if (std::string(c.item) == "target") {
        EXPECT_TRUE(Active("PlayScreen/Items/TargetButton/Count")) << "its badge shows again";
      }
    } else {
      EXPECT_EQ(after["coins"].get<int>(), before["coins"].get<int>() + 100);
      EXPECT_EQ(UserData::TotalCoin(), total + 100);
      ASSERT_EQ(earned.size(), 1u);
      EXPECT_EQ(earned[0]["source"], "quick_suggest");
      EXPECT_EQ(earned[0]["value"], 100);
      EXPECT_EQ(after["flyingCoins"], 0) << "the coins fly only after the display";
      EXPECT_EQ(Run("find PlayScreen/TopBar/CoinText")["text"], std::to_string(before["coins"].get<int>()))
          << "the counter counts up with the flight";
      Run("advance 1.3");  // the video's answer came 0.09 s after it closed; the display lasts 1.5 s
      EXPECT_EQ(Run("state")["flyingCoins"], 0);
      Run("advance 0.2");
      EXPECT_EQ(Run("state")["flyingCoins"], 25);
      Run("advance 2.5");
      EXPECT_EQ(Run("find PlayScreen/TopBar/CoinText")["text"], std::to_string(before["coins"].get<int>() + 100));
    }
    Run("advance 2");
    const Json done = Run("state");
    EXPECT_FALSE(done["giftBox"]["rewardShowing"].get<bool>());
    EXPECT_EQ(Alpha("QuickSuggest/Panel"), 0.0);
    EXPECT_EQ(done["coins"].get<int>(), after["coins"].get<int>()) << "nothing given twice";
  }
}

// A video closed early or not to be had: the toast, nothing given, the gifts still on offer.
TEST_F(GiftBoxTest, AVideoThatDoesNotPayGivesNothingAndLeavesThePanelAsItWas) {
  const char* outcomes[] = {"close", "showfail"};
  Run("pref set user_is_first_open int 0");
  Boot(3);
  OpenOnAGift();
  for (const char* outcome : outcomes) {
    SCOPED_TRACE(outcome);
    const Json before = Run("state");
    const bool fails = std::string(outcome) == "showfail";
    if (fails) Run("ads showfail rewarded");
    Run("click QuickSuggest/WatchAdsButton");
    if (!fails) Run(std::string("ads ") + outcome);
    Run("advance 0.3");
    const Json after = Run("state");
    EXPECT_EQ(after["toast"], "Video not available");
    EXPECT_EQ(after["coins"], before["coins"]);
    EXPECT_EQ(after["items"], before["items"]);
    EXPECT_FALSE(after["giftBox"]["claimed"].get<bool>());
    EXPECT_TRUE(after["giftBox"]["panel"].get<bool>());
    EXPECT_TRUE(Active("QuickSuggest/Gift_1"));
    EXPECT_TRUE(Run("find QuickSuggest/WatchAdsButton")["interactable"].get<bool>());
    EXPECT_TRUE(Active("QuickSuggest/CloseButton"));
    Run("advance 2");  // the next video loaded
  }
  // The close button still closes it, and the backdrop goes with it.
  Run("click QuickSuggest/CloseButton");
  Run("advance 0.35");
  EXPECT_FALSE(Box()["panel"].get<bool>());
  EXPECT_EQ(Alpha("QuickSuggest/Panel"), 0.0);
  EXPECT_EQ(Alpha("PopupBackdrop"), 0.0);
}

// The choice tints the gift chosen white and the others grey, and moves when the player chooses again.
TEST_F(GiftBoxTest, ChoosingAGiftHighlightsItAndOffersTheVideo) {
  Run("pref set user_is_first_open int 0");
  Boot(3);
  ASSERT_GE(SecondsUntilShown(10), 0);
  Run("advance 0.35");
  Run("click QuickSuggest/OpenButton");
  Run("advance 0.25");
  EXPECT_FALSE(Active("QuickSuggest/WatchAdsButton"));
  EXPECT_EQ(Run("state")["panels"], Json::array({"QuickSuggest"}));
  for (int chosen : {2, 0}) {
    Run("click QuickSuggest/Gift_" + std::to_string(chosen));
    for (int i = 0; i < 3; ++i) {
      const Json color = Run("find QuickSuggest/Gift_" + std::to_string(i))["color"];
      EXPECT_EQ(color, i == chosen ? Json::array({255, 255, 255, 255}) : Json::array({128, 128, 128, 255})) << i;
    }
    EXPECT_TRUE(Run("find QuickSuggest/WatchAdsButton")["interactable"].get<bool>());
  }
}

// The claim-now control ends the display early and gives nothing more; a second press of the watch
// button while the video is asked for plays no second video.
TEST_F(GiftBoxTest, NeitherClaimNowNorASecondWatchGivesASecondReward) {
  BootWithReward({"COINS", RewardType::Coins, 100, "icon_coin"});
  OpenOnAGift();
  const int coins = UserData::CoinNumber(), total = UserData::TotalCoin();
  Run("ads calls");
  Run("click QuickSuggest/WatchAdsButton");
  QuickSuggest::instance()->ShowReward();  // a press that reaches it under the video
  int shows = 0;
  const Json calls = Run("ads calls");
  for (const Json& call : calls["calls"]) shows += call["call"] == "showRewarded";
  EXPECT_EQ(shows, 1);
  Run("ads finish");
  Run("advance 0.15");
  ASSERT_EQ(UserData::CoinNumber(), coins + 100);
  EXPECT_EQ(Run("adresults")["results"].size(), 1u);

  const Json claimNow = Run("find QuickSuggest/ClaimNowButton");
  EXPECT_TRUE(claimNow["interactable"].get<bool>());
  EXPECT_EQ(Run("click QuickSuggest/ClaimNowButton")["hit"], "QuickSuggest/ClaimNowButton");
  EXPECT_FALSE(Box()["rewardShowing"].get<bool>());
  EXPECT_EQ(Run("state")["flyingCoins"], 25) << "the flight starts with the early end";
  EXPECT_FALSE(Active("QuickSuggest/ClaimNowButton"));
  Run("advance 3");
  EXPECT_EQ(UserData::CoinNumber(), coins + 100);
  EXPECT_EQ(UserData::TotalCoin(), total + 100);
}

// After a claim no gift box shows for the rest of the day, nor after a relaunch the same day; the next
// day brings it back.
TEST_F(GiftBoxTest, AClaimEndsTheGiftBoxForTheDayAndTheNextDayBringsItBack) {
  EarlyInTheDay();
  BootWithReward({"COINS", RewardType::Coins, 100, "icon_coin"}, true);
  OpenOnAGift();
  Run("click QuickSuggest/WatchAdsButton");
  Run("ads finish");
  Run("advance 3");
  ASSERT_TRUE(Box()["claimed"].get<bool>());
  EXPECT_FALSE(ShownWithin(200)) << "not again in this run";
  EXPECT_FALSE(Active("QuickSuggest/OpenButton"));

  Relaunch();
  const double standing = Box()["interval"].get<double>();
  EXPECT_FALSE(ShownWithin(40)) << "not again this day";
  EXPECT_EQ(Box()["interval"].get<double>(), standing) << "the timer stands still";

  Run("clock +86400");
  Relaunch();
  EXPECT_FALSE(Box()["claimed"].get<bool>());
  EXPECT_FALSE(Box()["shown"].get<bool>()) << "not at once";
  EXPECT_TRUE(ShownWithin(25));
  EXPECT_TRUE(Active("QuickSuggest/OpenButton"));
}

}  // namespace
}  // namespace lexitro
