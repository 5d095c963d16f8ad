/*
 * Drives the ad network component one frame at a time against a local mediation SDK and checks
 * what its listener hears, what the SDK was asked to load and which state flags change. The
 * fixture installs the global services and the SDK first, then loads a scene that creates the
 * component. Each test starts the network with InitAdsNetWork, lets time pass with Run, and either
 * ends an ad through the SDK or invokes the SDK's events by hand.
 */
#include "ads/IronSourceIntances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/LocalMediationSdk.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"
#include "services/MemoryEventLog.h"
#include "tests/support/Frames.h"

namespace lexitro {
namespace {

// Flattens every callback to one line of text, so a test can compare a whole sequence, or just the
// last report, with plain strings. A rewarded close also carries whether the reward was earned.
struct ListenerLog final : IAdsListener {
  std::vector<std::string> heard;
  void OnInterstitialLoadFail(const std::string& s) override { heard.push_back("interLoadFail " + s); }
  void OnInterstitialSuccess(const std::string& s) override { heard.push_back("interSuccess " + s); }
  void OnInterstitialFail(const std::string& s) override { heard.push_back("interFail " + s); }
  void OnRewardedAdsLoadFail(const std::string& s) override { heard.push_back("rewardedLoadFail " + s); }
  void OnRewardedAdsClose(const std::string& s, bool got) override {
    heard.push_back("rewardedClose " + s + (got ? " true" : " false"));
  }
  void OnRewardedAdsFail(const std::string& s) override { heard.push_back("rewardedFail " + s); }
  void OnBannerLoadFail(const std::string& s) override { heard.push_back("bannerLoadFail " + s); }
  void OnAllSdkInitalized(const std::string& s) override { heard.push_back("started " + s); }
};

class IronSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    engine::SetDevice(std::make_shared<engine::FixedDevice>());
    SetEventLog(std::make_shared<MemoryEventLog>());
    GameAnalytics::Reset();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    settings = std::make_shared<mediation::LocalMediationSettings>();
    // With no load delay, the gaps between loads come from the retry wait plus a few frames, which
    // is what ExpectGaps allows for.
    settings->interstitial.loadDelay = 0;
    settings->rewarded.loadDelay = 0;
    app = std::make_unique<engine::Application>();
    sdk = std::make_shared<mediation::LocalMediationSdk>(settings);
    mediation::SetMediationSdk(sdk);
    app->LoadScene([this](engine::Scene& scene) {
      network = scene.CreateObject("IronSourceIntances")->AddComponent<IronSourceIntances>();
    });
  }
  void TearDown() override {
    // The application goes first, so its objects are destroyed while the SDK, event log and stores
    // they may use are still installed.
    app.reset();
    mediation::SetMediationSdk(nullptr);
    sdk.reset();
    engine::Log::SetSink(nullptr);
    SetEventLog(nullptr);
    engine::SetDevice(nullptr);
    engine::SetPrefs(nullptr);
  }
  void Run(double seconds) {
    // Rounding to the nearest frame keeps a quotient that lands just under a whole number from
    // losing a step.
    for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) app->Step(kFrame);
  }
  // Seconds between the SDK's interstitial loads.
  std::vector<double> LoadGaps() const {
    std::vector<double> times, gaps;
    for (const auto& call : sdk->calls()) {
      if (call.call == "loadInterstitial") times.push_back(call.time);
    }
    // Starting at 1 yields one gap fewer than there are loads, and none at all for zero or one
    // load.
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
  static void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& delays) {
    // Ends this helper before delays[i] could run past the end; the calling test still goes on.
    ASSERT_EQ(gaps.size(), delays.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      // The failure comes a frame after the load, and the routine wakes within a frame.
      EXPECT_GE(gaps[i], delays[i]) << "gap " << i;
      EXPECT_LT(gaps[i], delays[i] + 3 * kFrame) << "gap " << i;
    }
  }

  // Shared with the SDK, so a test can change fill while the application runs and later loads
  // follow it.
  std::shared_ptr<mediation::LocalMediationSettings> settings;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<mediation::LocalMediationSdk> sdk;
  // Not owned here: it points into the current scene, and each SetUp sets it anew.
  IronSourceIntances* network = nullptr;
  ListenerLog listener;
};

TEST_F(IronSourceTest, FailedLoadsBackOffByDoublingUpTo64sAndAReadyAdResetsTheSequence) {
  settings->interstitial.fill = false;
  network->InitAdsNetWork(&listener);
  // The first load comes at about 0.2 s and the waits add up to 190 s, so the eighth load falls
  // near 190.2 s. The extra second lets it happen, well short of the next 64 s wait.
  Run(0.2 + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  ExpectGaps(LoadGaps(), {2, 4, 8, 16, 32, 64, 64});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"started ironsource"}) << "load failures reach no requester";

  // A ready ad resets the counter: shown and closed, the reload 0.2 s later fails and waits 2 s again.
  settings->interstitial.fill = true;
  // The wait that began near 190.2 s ends near 254.2 s, and this run reaches 255.2 s, so exactly
  // that retry finds an ad.
  Run(64);
  ASSERT_TRUE(network->IsInterstitialAvailable());
  EXPECT_EQ(network->retryInterAttempt, 0);
  settings->interstitial.fill = false;
  ASSERT_TRUE(network->ShowInterstitial());
  Run(0.1);
  ASSERT_TRUE(sdk->FinishAd());
  // Two loads follow within the 3 s: the reload and its first retry. The gap at index before ends
  // at the reload, so the retry wait is the one after it.
  const std::size_t before = LoadGaps().size();
  Run(3);
  const std::vector<double> gaps = LoadGaps();
  ASSERT_EQ(gaps.size(), before + 2);
  EXPECT_NEAR(gaps[before + 1], 2.0, 3 * kFrame);
  EXPECT_EQ(listener.heard.back(), "interSuccess ironsource");
}

TEST_F(IronSourceTest, AShowFailureWhileARetryWaitsSchedulesNoSecondOne) {
  settings->interstitial.fill = false;
  network->InitAdsNetWork(&listener);
  Run(0.5);
  ASSERT_TRUE(network->interstitialRetryPending());
  ASSERT_EQ(network->retryInterAttempt, 1);
  // Raised by hand while the 2 s retry is pending. The listener must still hear of it, but the
  // attempt count must stay at 1.
  sdk->events().interstitialShowFailed.Invoke(mediation::AdError{520, "Show failed"});
  EXPECT_EQ(network->retryInterAttempt, 1);
  EXPECT_EQ(listener.heard.back(), "interFail ironsource InterstitialAdShowFailed");
  // Time reaches 2.5 s, past the retry near 2.2 s but short of the following 4 s wait, so two
  // loads and one gap are expected.
  Run(2);
  EXPECT_EQ(LoadGaps().size(), 1u) << "one reload, not two";
}

TEST_F(IronSourceTest, ARewardedVideoPaysOnlyWhenItsCountdownRanOut) {
  network->InitAdsNetWork(&listener);
  Run(0.5);
  // Both rounds share one component, so the unpaid close also shows that the reward from the first
  // round does not carry over.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    ASSERT_TRUE(network->IsRewardedVideoAvailable());
    ASSERT_TRUE(network->ShowRewadedVideo());
    Run(0.5);
    ASSERT_NE(sdk->overlay(), nullptr);
    if (watched) {
      sdk->FinishAd();
    } else {
      sdk->overlay()->Close();
    }
    // No frame runs after the ad ends, so the report has to arrive within the closing call itself.
    EXPECT_EQ(listener.heard.back(), std::string("rewardedClose ironsource ") + (watched ? "true" : "false"));
    Run(0.5);  // the SDK finds the next video
  }
}

// The SDK loses a show and says nothing; once the orchestrator gives up on it, that show's late
// reports reach no one (a late close would end, or pay, another request), while the next show,
// of a fresh ad, is heard as usual.
TEST_F(IronSourceTest, AShowGivenUpOnDropsItsLateReportsAndTheNextShowIsHeard) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    // Rebuilds the fixture so that the second format starts fresh. The listener outlives this and
    // is cleared separately, and settings is a new object, so the silent flag must be set
    // afterwards.
    TearDown();
    SetUp();
    listener.heard.clear();
    (rewarded ? settings->rewarded : settings->interstitial).silentNextShow = true;
    network->InitAdsNetWork(&listener);
    Run(0.5);
    ASSERT_TRUE(rewarded ? network->ShowRewadedVideo() : network->ShowInterstitial());
    Run(1);
    EXPECT_EQ(sdk->overlay(), nullptr) << "a silent show puts nothing up";
    EXPECT_EQ(listener.heard, std::vector<std::string>{"started ironsource"});

    network->AbandonShow(rewarded);
    mediation::MediationEvents& events = sdk->events();
    if (rewarded) {
      events.rewardedOpened.Invoke();
      EXPECT_FALSE(network->isShowRewardedVideo);
      // The grant comes before the close, the order in which a paid close would otherwise be
      // reported.
      events.rewardedGranted.Invoke();
      events.rewardedClosed.Invoke();
    } else {
      events.interstitialShown.Invoke();
      EXPECT_FALSE(network->isShowInterstitial);
      events.interstitialClosed.Invoke();
    }
    EXPECT_EQ(listener.heard, std::vector<std::string>{"started ironsource"}) << "a late report went through";

    Run(3);  // the spent ad is replaced
    ASSERT_TRUE(rewarded ? network->IsRewardedVideoAvailable() : network->IsInterstitialAvailable());
    ASSERT_TRUE(rewarded ? network->ShowRewadedVideo() : network->ShowInterstitial());
    Run(0.1);
    ASSERT_TRUE(sdk->FinishAd());
    EXPECT_EQ(listener.heard.back(), rewarded ? "rewardedClose ironsource true" : "interSuccess ironsource");
  }
}

TEST_F(IronSourceTest, ImpressionsAreTypedByTheirAdUnitAndMissingRevenueCountsAsZero) {
  struct Case {
    const char* unit;
    const char* type;
  };
  // Upper-case REWARDED still matches, and a unit naming both banner and rewarded counts as a
  // banner.
  const Case cases[] = {{"Main_REWARDED_unit", "videorewarded"},
                        {"banner_rewarded", "banner"},
                        {"Lexitro_Interstitial", "inter"}};
  auto log = std::make_shared<MemoryEventLog>();
  SetEventLog(log);
  GameAnalytics::SetFirebaseInitialized(true);
  network->InitAdsNetWork(&listener);
  for (const Case& c : cases) {
    // Revenue is left unset on purpose, and the logged value must then be 0.0.
    mediation::ImpressionData data;
    data.adUnit = c.unit;
    data.adNetwork = "house";
    sdk->events().impression.Invoke(data);
  }
  std::vector<std::string> types;
  for (const std::string& line : log->Lines()) {
    const auto json = nlohmann::json::parse(line);
    if (json["name"] != "ads_impression") continue;
    types.push_back(json["params"]["ad_type"]);
    EXPECT_EQ(json["params"]["ad_revenue"], 0.0);
  }
  // Comparing the whole list also catches a missing, repeated or reordered event.
  EXPECT_EQ(types, (std::vector<std::string>{"videorewarded", "banner", "inter"}));
}

}  // namespace
}  // namespace lexitro
