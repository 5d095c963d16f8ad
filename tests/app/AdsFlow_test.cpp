// Ads in the running game, through the driver: level ends, the banner, app returns, restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AudienceAdsManager.h"
#include "adsvocab/InterstitialPositionType.h"
#include "tests/app/DriverFixture.h"
#include "tests/engine/sdl/PngPixels.h"
#include "vocab/EventDispatcher.h"
#include "vocab/EventID.h"

namespace lexitro {
namespace {

class AdsFlowTest : public DriverFixture {
 protected:
  // A player past the first-run delay, on the play screen with the ads loaded.
  void BootWithAds(bool pastFirstRun = true) {
    if (pastFirstRun) Run("pref set interstitial_can_show_from_install int 1");
    Boot();
    Run("advance 2.5");
  }
  void WinLevel() {
    const std::string answer = Run("state")["answer"];
    Run("type " + answer);
    Run("enter");
    Run("advance 3.8");  // the reveal, then the congratulations
  }
  Json Ads() { return Run("state")["ads"]; }
  bool Logged(const std::string& line) {
    const Json logs = Run("logs")["logs"];
    return std::any_of(logs.begin(), logs.end(), [&](const Json& l) { return l["text"] == line; });
  }
};

TEST_F(AdsFlowTest, AWonLevelShowsTheLevelEndInterstitialAndClosingItLeavesTheNextLevel) {
  BootWithAds();
  EXPECT_EQ(Ads()["interReady"], true);
  WinLevel();
  Json state = Run("state");
  EXPECT_EQ(state["ads"]["overlay"], (Json{{"kind", "interstitial"}, {"place", "LevelEnd"}}));
  EXPECT_EQ(state["level"], 6);
  EXPECT_TRUE(Run("find AdOverlay/Countdown")["active"]);
  // The overlay takes every press: a key tap reaches the ad, not the board.
  EXPECT_EQ(Run("tap 540 1700")["hit"].get<std::string>().rfind("AdOverlay", 0), 0u);

  Run("ads close");
  Run("advance 0.1");
  EXPECT_EQ(Run("adresults")["results"],
            Json::array({Json{{"kind", "interstitial"}, {"place", "LevelEnd"}, {"action", "closed"},
                              {"arg", nullptr}, {"mainThread", true}}}));
  state = Run("state");
  EXPECT_EQ(state["ads"]["overlay"], nullptr);
  EXPECT_EQ(state["level"], 6);
  EXPECT_EQ(state["row"], 0);

  // The next level's end comes within the interval: capped, and the game goes on.
  WinLevel();
  EXPECT_EQ(Ads()["overlay"], nullptr);
  EXPECT_EQ(Run("adresults")["results"][0]["action"], "failed");
  EXPECT_EQ(Run("state")["level"], 7);
}

// A network that never says a word of a show: until 60 s of real time have passed, the request
// waits and every other request is refused as another ad showing; then it fails, once, and the next
// request is shown.
TEST_F(AdsFlowTest, ASilentNetworkFailsItsShowAfter60sOnceAndTheNextAdShows) {
  BootWithAds();
  // The interstitial first: a rewarded video would cap it.
  for (const std::string& format : {std::string("interstitial"), std::string("rewarded")}) {
    SCOPED_TRACE(format);
    const bool rewarded = format == "rewarded";
    const std::string request = rewarded ? "adreq rewarded XReward" : "adreq inter NoThanks";
    const std::string place = rewarded ? "XReward" : "NoThanks";
    Run("ads silent " + format);
    Run(request);
    Run("advance 30");
    EXPECT_EQ(Ads()["overlay"], nullptr) << "a silent show puts nothing up";
    EXPECT_EQ(Run("adresults")["results"], Json::array());
    Run(request);
    Run("advance 0.2");
    Json results = Run("adresults")["results"];
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["action"], "failed");
    EXPECT_TRUE(Logged(rewarded ? "OnRewardedAdsFail AdsController_Another ad is showing"
                                : "OnInterstitialFail AdsController Another ad is showing"));

    Run("advance 29.7");  // 59.9 s after the silent show
    EXPECT_EQ(Run("adresults")["results"], Json::array());
    Run("advance 0.3");
    results = Run("adresults")["results"];
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["place"], place);
    EXPECT_EQ(results[0]["action"], "failed");
    EXPECT_EQ(results[0]["mainThread"], true);
    Run("advance 60");
    EXPECT_EQ(Run("adresults")["results"], Json::array()) << "failed once only";

    Run(request);  // a fresh ad was loaded meanwhile
    EXPECT_EQ(Ads()["overlay"], (Json{{"kind", rewarded ? "rewarded" : "interstitial"}, {"place", place}}));
    Run("ads finish");
    Run("advance 0.2");
    results = Run("adresults")["results"];
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["action"], "closed");
    EXPECT_EQ(results[0]["arg"], rewarded ? Json(true) : Json(nullptr));
  }
  EXPECT_TRUE(Send("ads silent banner").contains("error"));
  EXPECT_TRUE(Send("ads silent").contains("error"));
}

TEST_F(AdsFlowTest, ALostLevelRequestsTheLevelEndInterstitialToo) {
  BootWithAds(false);  // within the first-run delay: refused
  Run("answer QUEEN");
  for (const char* word : {"CRANE", "SLATE", "PIOUS", "DWELT", "BUMPY", "FIGHT"}) {
    Run(std::string("type ") + word);
    Run("enter");
    Run("advance 1.8");
  }
  Run("advance 2");
  EXPECT_EQ(Run("state")["roundsOver"], 1);
  Run("advance 5.5");
  Run("click RoundOver/NoThanksButton");  // the loss is recorded now
  Run("advance 0.2");
  const Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["place"], "LevelEnd");
  EXPECT_EQ(results[0]["action"], "failed");
}

TEST_F(AdsFlowTest, WithOnlyTheWorkingNetworkConfiguredTheBannerShowsAndCoversNothing) {
  Run("ads config {\"adNetworks\": [\"ironsource\"]}");
  BootWithAds();
  const Json ads = Ads();
  EXPECT_EQ(ads["networks"], (Json::array({"ironsource", "maxapplovin"})));
  ASSERT_EQ(ads["banner"], true);
  const Json banner = Run("find AdBanner")["rect"];
  EXPECT_EQ(banner, (Json::array({0.0, 1770.0, 1080.0, 150.0})));
  for (const char* path : {"PlayScreen/Keyboard/Key_Z", "PlayScreen/Keyboard/Key_Enter",
                           "PlayScreen/Keyboard/Key_Delete", "PlayScreen/SubmitButton", "PlayScreen/Board/Cell_29"}) {
    const Json rect = Run(std::string("find ") + path)["rect"];
    EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 1770.0) << path;
  }
  // The items beside the submit button move with it, clear of the keyboard's top row.
  const double keysTop = Run("find PlayScreen/Keyboard/Key_Q")["rect"][1].get<double>();
  for (const char* path : {"PlayScreen/Items/SearchButton", "PlayScreen/Items/TargetButton",
                           "PlayScreen/Items/SkipButton"}) {
    const Json rect = Run(std::string("find ") + path)["rect"];
    EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), keysTop) << path;
  }
  // Every key is still pressed by a tap at its centre.
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_Z")["hit"], "PlayScreen/Keyboard/Key_Z");
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_Q")["hit"], "PlayScreen/Keyboard/Key_Q");
}

TEST_F(AdsFlowTest, TheDefaultConfigurationListsAPlaceholderSoNoBannerShows) {
  BootWithAds();
  EXPECT_EQ(Ads()["banner"], false);
  EXPECT_TRUE(Send("find AdBanner").contains("error"));
}

TEST_F(AdsFlowTest, AnAbsenceOfTheThresholdFreezesTheGameForAnAppBackInterstitial) {
  BootWithAds();
  Run("logs");
  Run("away 24");
  EXPECT_FALSE(Logged("Show Inter at AppBack adsList: 3"));
  EXPECT_EQ(Run("state")["timeScale"], 1.0);

  Run("away 25");
  Json state = Run("state");
  EXPECT_EQ(state["timeScale"], 0.0);
  EXPECT_EQ(state["ads"]["overlay"], (Json{{"kind", "interstitial"}, {"place", "AppBack"}}));
  const double frozenAt = state["time"];
  Run("advance 3");
  EXPECT_EQ(Run("state")["time"], frozenAt) << "no game time passes under the ad";
  Run("ads finish");
  Run("advance 0.1");
  EXPECT_EQ(Run("state")["timeScale"], 1.0);
  EXPECT_EQ(Run("adresults")["results"][0]["place"], "AppBack");
}

TEST_F(AdsFlowTest, AReturnFromAnAdIsNoAbsenceAndClearsTheAdStateFiveSecondsLater) {
  BootWithAds();
  Run("adreq rewarded XReward");
  Run("advance 10");  // a long look at the ad, short of its 15 s: on a phone the app is away meanwhile
  Run("ads close");
  EXPECT_EQ(Ads()["state"], "Ads");
  Run("adreq inter ReturnHome");
  Run("advance 4.8");
  EXPECT_EQ(Ads()["state"], "Ads");
  Run("advance 0.3");
  EXPECT_EQ(Ads()["state"], "None");
  EXPECT_EQ(Run("state")["timeScale"], 1.0) << "no app-return interstitial";
  const Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 1u) << "the ReturnHome request was dropped: " << results.dump();
  EXPECT_EQ(results[0]["kind"], "rewarded");
  EXPECT_EQ(results[0]["arg"], false) << "closed before the countdown ran out";

  // A later interstitial is still subject to the interval after the rewarded video.
  Run("adreq inter NoThanks");
  Run("advance 0.1");
  EXPECT_EQ(Run("adresults")["results"][0]["action"], "failed");
}

TEST_F(AdsFlowTest, WithThePauseRuleOnlyARealAbsenceLetsAnInterstitialThroughTheInterval) {
  BootWithAds();
  AudienceAdsManager::Shared().defaultInterstitialPositons.push_back(InterstitialPositionType::PauseAds);
  Run("adreq inter NoThanks");
  Run("ads finish");  // the overlay's close is the return a phone would give
  Run("advance 1.5");  // the next interstitial has loaded
  Run("adreq inter NoThanks");
  Run("advance 0.1");
  Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0]["action"], "closed");
  EXPECT_EQ(results[1]["action"], "failed") << "the ad's own close is no absence";

  Run("away 1");
  Run("adreq inter NoThanks");
  Run("advance 0.1");
  EXPECT_EQ(Ads()["overlay"], (Json{{"kind", "interstitial"}, {"place", "NoThanks"}}));
}

TEST_F(AdsFlowTest, OpeningTheHomeScreenAsksForAReturnHomeInterstitialUnlessAnAdIsInProgress) {
  BootWithAds();
  Run("click PlayScreen/TopBar/BackButton");
  Json state = Run("state");
  EXPECT_EQ(state["screen"], "MainScreen");
  EXPECT_EQ(state["ads"]["overlay"], (Json{{"kind", "interstitial"}, {"place", "ReturnHome"}}));
  Run("ads close");
  Run("advance 0.1");
  EXPECT_EQ(Run("adresults")["results"][0]["place"], "ReturnHome");
  EXPECT_EQ(Run("state")["screen"], "MainScreen");

  // After a rewarded request the ad state is Ads: the next opening asks for nothing at all.
  Run("click MainScreen/PlayButton");
  Run("net offline");
  Run("adreq rewarded FreeCoin");  // fails, and leaves the state at Ads
  Run("net online");
  Run("clock +60");
  Run("click PlayScreen/TopBar/BackButton");
  Run("advance 0.2");
  const Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 1u) << results.dump();
  EXPECT_EQ(results[0]["kind"], "rewarded");
}

TEST_F(AdsFlowTest, NothingOfAnEndedRunIsDeliveredAndStoredTimesStillCap) {
  BootWithAds();
  Run("adreq inter NoThanks");
  Run("ads finish");
  Run("adreq rewarded FreeCoin");  // shows; the run ends before anything is delivered
  Run("restart");
  Run("advance 5");
  EXPECT_EQ(Run("adresults")["results"].size(), 0u);
  // The interstitial's time survived: 5 s later the interval still refuses one.
  Run("adreq inter NoThanks");
  Run("advance 0.1");
  EXPECT_EQ(Run("adresults")["results"][0]["action"], "failed");
}

TEST_F(AdsFlowTest, TheInGameTimerRestartsOnAnItemUseAndRequestsAfterItsLength) {
  Run("start");
  AudienceAdsManager::Shared().timeIntervalInGame = 120;  // read when the main scene comes
  Run("advance 2.5");
  Run("logs");
  Run("advance 119");
  SingletonObject::Instance().PostEvent(EventID::UseItem);
  Run("advance 119");
  EXPECT_FALSE(Logged("Show Inter at InGame adsList: 3"));
  Run("advance 1.1");
  EXPECT_TRUE(Logged("Show Inter at InGame adsList: 3"));
}

// The house ad's call to action: an interstitial closes at once; a rewarded video keeps its reward and
// says so until the countdown has run out, then closes paid.
TEST_F(AdsFlowTest, PlayFreeClosesAnInterstitialAndWaitsForARewardedVideosReward) {
  BootWithAds();
  Run("adreq inter NoThanks");
  ASSERT_EQ(Ads()["overlay"], (Json{{"kind", "interstitial"}, {"place", "NoThanks"}}));
  EXPECT_EQ(Run("click AdOverlay/Card/PlayFree")["hit"], "AdOverlay/Card/PlayFree");
  Run("advance 0.2");
  EXPECT_EQ(Ads()["overlay"], nullptr);
  Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["kind"], "interstitial");
  EXPECT_EQ(results[0]["action"], "closed");

  Run("adreq rewarded XReward");
  ASSERT_EQ(Ads()["overlay"], (Json{{"kind", "rewarded"}, {"place", "XReward"}}));
  EXPECT_EQ(Run("find AdOverlay/Hint")["text"], "Watch to the end to earn your reward");
  Run("click AdOverlay/Card/PlayFree");
  Run("advance 0.2");
  EXPECT_EQ(Ads()["overlay"], (Json{{"kind", "rewarded"}, {"place", "XReward"}})) << "still showing";
  EXPECT_EQ(Run("find AdOverlay/Hint")["text"], "PLAY FREE opens once the reward is earned");
  EXPECT_EQ(Run("adresults")["results"], Json::array());

  // The countdown runs out; the ad stays up.
  for (int s = 0; s < 120 && Run("find AdOverlay/Countdown")["text"] != "Reward earned"; ++s) Run("advance 0.5");
  EXPECT_EQ(Run("find AdOverlay/Countdown")["text"], "Reward earned");
  EXPECT_EQ(Run("find AdOverlay/Hint")["text"], "Reward earned");
  EXPECT_EQ(Run("adresults")["results"], Json::array());
  Run("click AdOverlay/Card/PlayFree");
  Run("advance 0.2");
  EXPECT_EQ(Ads()["overlay"], nullptr);
  results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["action"], "closed");
  EXPECT_EQ(results[0]["arg"], true) << "paid";
}

// The game's logo on the house ad is drawn in its own green whatever the palette, while the game's
// marks around it take the palette's colours.
TEST_F(AdsFlowTest, TheHouseAdsLogoKeepsItsColoursInTheHighContrastPalette) {
  BootWithAds();
  Run("theme highcontrast on");
  Run("adreq inter NoThanks");
  ASSERT_EQ(Ads()["overlay"]["kind"], "interstitial");
  const std::string file = (dir / "ad.png").string();
  Run("screenshot " + file);
  const engine::test_support::PngPixels shot(file);
  ASSERT_TRUE(shot.Loaded());
  const auto at = [&](const std::string& path, float fx, float fy) {
    const Json rect = Run("find " + path)["rect"];
    return shot.At(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * fx),
                   static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * fy));
  };
  // Near the icon's top left corner, clear of its letter and its rounding.
  EXPECT_EQ(at("AdOverlay/Card/Icon", 0.2f, 0.12f), (engine::Color{47, 221, 146, 255}));
  EXPECT_EQ(at("AdOverlay/Card/Icon/Rim", 0.5f, 0.5f), (engine::Color{24, 178, 114, 255}));
  EXPECT_NE(at("AdOverlay/Card/PlayFree", 0.1f, 0.5f), (engine::Color{47, 221, 146, 255}))
      << "the button is the game's, in the palette's colour";
}

TEST_F(AdsFlowTest, OfflineEveryRequestFailsAndTheCommandsCheckTheirArguments) {
  BootWithAds();
  Run("net offline");
  Run("adreq rewarded TryAgain");
  Run("adreq inter LevelEnd");
  Run("advance 0.1");
  const Json results = Run("adresults")["results"];
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0]["action"], "failed");
  EXPECT_EQ(results[1]["action"], "failed");
  for (const char* bad : {"ads finish", "ads close", "adreq inter Nowhere", "ads fill video on", "ads fill banner maybe",
                          "net sideways", "away -1", "ads loaddelay rewarded soon"}) {
    EXPECT_TRUE(Send(bad).contains("error")) << bad;
  }
}

}  // namespace
}  // namespace lexitro
