/*
 * Drives AdsController through its public calls with fake networks, a manual clock and a stepped
 * application, and checks which action each request gets, when, and on which thread. A test builds
 * a scene, sets what the fakes have to offer, makes a request, sends the network's report by hand
 * and then runs frames until the outcome is delivered. The actions append to `heard`, log lines to
 * `logs` and analytics lines to `events`, and the expectations read those. Much of the tested
 * state is static, so the fixture resets it around each test, and tests that loop over cases call
 * TearDown and SetUp themselves where a case needs a fresh start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsController.h"
#include "ads/AppBackChecker.h"
#include "ads/AudienceAdsManager.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Scene.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"
#include "services/MemoryEventLog.h"
#include "services/RemoteConfigManager.h"
#include "services/StringConstants.h"
#include "tests/support/Frames.h"

namespace lexitro {
namespace {

// A network whose ads the test decides; its reports are made by the test through the listener.
struct FakeNetwork : BaseAds {
  std::string code;
  bool hasInter = false;
  bool hasRewarded = false;
  // Read during initialisation, so a test that wants a network that never starts must change it
  // before InitAllAdsNetwork.
  bool starts = true;
  int bannerStarts = 0;

  std::string GetSource() const override { return code; }
  bool ValidateNetwork(const std::string& c) const override { return SameNetworkCode(c, code); }
  void InitAdsNetWork(IAdsListener* listener) override {
    BaseAds::InitAdsNetWork(listener);
    // Written after the base call so that the test's choice has the last word.
    sdkInitialized = starts;
  }
  // True only says that a show began. No report follows by itself, so a test that sends none has a
  // network that stays silent.
  bool ShowInterstitial() override { return hasInter; }
  bool ShowRewadedVideo() override { return hasRewarded; }
  void InitBanner(bool) override { ++bannerStarts; }
  void AbandonShow(bool rewarded) override { abandoned.push_back(rewarded); }
  std::vector<bool> abandoned;  // the shows given up on: rewarded or not
};

// What one request's actions did.
struct Heard {
  std::string action;  // "closed", "closed true", "closed false", "failed"
  bool mainThread = false;
  double realTime = 0;
};

class AdsControllerTest : public ::testing::Test {
 protected:
  // Replaces every global the controller reads: preferences, clock, device, event log and log
  // sink. It does not clear `networks`, `heard` or `logs`, so a test that calls it again must
  // empty those it checks.
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    clock = std::make_shared<engine::ManualClock>(
        engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::SetClock(clock);
    // Tests switch this device offline, and the analytics reachability check below asks the same
    // device, so both sides agree on the connection.
    device = std::make_shared<engine::FixedDevice>();
    engine::SetDevice(device);
    events = std::make_shared<MemoryEventLog>();
    SetEventLog(events);
    GameAnalytics::Reset();
    GameAnalytics::SetFirebaseInitialized(true);
    GameAnalytics::SetInternetReachability([] { return engine::GetDevice().IsNetworkReachable(); });
    // As the game host wires it: the report's place is the latest request's.
    GameAnalytics::SetLatestAdPlaces([] { return AdsController::currentInterPosition; },
                                     [] { return AdsController::currentRewardPosition; });
    RemoteConfigManager::Reset();
    AdsController::ResetStatics();
    AudienceAdsManager::ResetShared();
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    // An old player: the first-run delay is over and no interstitial was seen for a long time.
    SDKPlayerPrefs::SetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, true);
  }
  // Some tests call this in the middle of their run and the framework calls it again at the end,
  // so it has to work when there is no application left.
  void TearDown() override {
    // The application goes first, while the clock, device and preferences its components may use
    // are still installed.
    app.reset();
    // The sink captures the fixture, so it must not outlive it.
    engine::Log::SetSink(nullptr);
    SetEventLog(nullptr);
    engine::SetDevice(nullptr);
    engine::SetClock(nullptr);
    engine::SetPrefs(nullptr);
    AdsController::ResetStatics();
    AdsController::adsConfigOverride.reset();
  }

  // A scene with the controller and candidates of these codes, in this order.
  void Build(const std::vector<std::string>& candidates, bool start = true) {
    app.reset();  // the old run goes first: a new one restores its Current() when it ends
    app = std::make_unique<engine::Application>();
    app->LoadScene([&](engine::Scene& scene) {
      engine::GameObject* object = scene.CreateObject("AdsController");
      ads = object->AddComponent<AdsController>();
      for (const std::string& code : candidates) {
        auto* network = object->CreateChild(code)->AddComponent<FakeNetwork>();
        network->code = code;
        // Entries are added and never removed here: after a second Build in one test, networks[0]
        // would still point into the destroyed application unless the test cleared the list first.
        networks.push_back(network);
        ads->baseadsList.emplace_back(network);
      }
    });
    // With `start` false the caller can still adjust the fakes, or leave the controller without
    // initialised networks.
    if (start) ads->InitAllAdsNetwork();
  }
  void Frames(double seconds) {
    // Rounds to the nearest whole number of frames, so the time run can differ from `seconds` by
    // up to half a frame.
    for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) Frame();
  }
  void Frame() {
    // The clock moves before the step, so code run in this frame already sees the new time. Both
    // move by the same amount.
    clock->Advance(kFrame);
    app->Step(kFrame);
  }
  double Real() const { return app->time().realtimeSinceStartup; }

  AdsController::Action Hear(const char* action) {
    // Thread and time are taken when the action runs, not when it is made. Only the pointer to the
    // name is kept, so pass a string literal.
    return [this, action] { heard.push_back({action, engine::MainThreadDispatcher::IsMainThread(), Real()}); };
  }
  AdsController::RewardAction HearReward() {
    return [this](bool reward) {
      heard.push_back({reward ? "closed true" : "closed false", engine::MainThreadDispatcher::IsMainThread(), Real()});
    };
  }
  void RequestRewarded(RewardedPositionType place = RewardedPositionType::XReward) {
    // The failure action comes first here, before the one that receives the reward flag.
    ads->ShowRewardedVideo(Hear("failed"), HearReward(), place);
  }
  void RequestInter(InterstitialPositionType place = InterstitialPositionType::LevelEnd) {
    ads->ShowInterstitial(Hear("failed"), Hear("closed"), place);
  }
  // Compares whole lines, so a text that is only part of a logged line does not count.
  bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }
  std::vector<std::string> Actions() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.action);
    return names;
  }

  std::unique_ptr<engine::Application> app;
  std::shared_ptr<engine::ManualClock> clock;
  std::shared_ptr<engine::FixedDevice> device;
  std::shared_ptr<MemoryEventLog> events;
  // Owned by the scene, as are the fakes in `networks`; these pointers are good only while `app`
  // holds that scene.
  AdsController* ads = nullptr;
  std::vector<FakeNetwork*> networks;
  std::vector<Heard> heard;
  std::vector<std::string> logs;
};

TEST_F(AdsControllerTest, EveryRewardedOutcomeRunsOneActionOnceOnTheMainThread88msLater) {
  enum class Report { None, Close, CloseTwice, ShowFail };
  struct Case {
    // The name is shown by SCOPED_TRACE, which tells the fourteen runs (seven cases, each normal
    // and frozen) apart when one fails.
    const char* what;
    bool firstHas, secondHas, online;
    Report report;
    bool gotRewarded;
    const char* action;
  };
  const Case cases[] = {
      {"watched to the end", true, false, true, Report::Close, true, "closed true"},
      {"closed early", true, false, true, Report::Close, false, "closed false"},
      {"served by the second network", false, true, true, Report::Close, true, "closed true"},
      {"no fill in either network", false, false, true, Report::None, false, "failed"},
      {"offline", true, true, false, Report::None, false, "failed"},
      {"the show fails", true, false, true, Report::ShowFail, false, "failed"},
      {"the SDK reports the close twice", true, false, true, Report::CloseTwice, true, "closed true"},
  };
  for (const Case& c : cases) {
    // A frozen game has a time scale of 0. The delay must count real time, or the action would
    // never arrive while the game is paused.
    for (bool frozen : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (frozen ? ", game frozen" : ""));
      // The framework has already run SetUp once, so each round takes that state down and starts
      // from empty preferences and a new event log.
      TearDown();
      SetUp();
      networks.clear();
      heard.clear();
      Build({"ironsource", "maxapplovin"});
      networks[0]->hasRewarded = c.firstHas;
      networks[1]->hasRewarded = c.secondHas;
      device->SetForcedOffline(!c.online);
      app->time().timeScale = frozen ? 0 : 1;
      Frame();

      RequestRewarded();
      // No frame runs between the request and the report, so this one time serves for both. The
      // loop below stops at the last frame before the 88 ms are up, and 1e-9 absorbs the rounding
      // from adding up frame times.
      const double reported = Real();
      switch (c.report) {
        case Report::None: break;
        case Report::Close: ads->OnRewardedAdsClose("ironsource", c.gotRewarded); break;
        case Report::CloseTwice:
          ads->OnRewardedAdsClose("ironsource", c.gotRewarded);
          // The first report uses up the request; the second must find nothing waiting, or the
          // reward would be paid twice.
          ads->OnRewardedAdsClose("ironsource", c.gotRewarded);
          break;
        case Report::ShowFail: ads->OnRewardedAdsFail("ironsource_RewardedVideoAdShowFailed"); break;
      }
      while (Real() + kFrame < reported + AdsController::kDeliveryDelay - 1e-9) Frame();
      EXPECT_TRUE(heard.empty()) << "nothing before 88 ms";
      // This single frame crosses the deadline, so the action may be late by less than one frame
      // but not by more.
      Frame();
      ASSERT_EQ(Actions(), std::vector<std::string>{c.action});
      EXPECT_TRUE(heard[0].mainThread);
      EXPECT_GE(heard[0].realTime, reported + AdsController::kDeliveryDelay - 1e-9);
      // Runs far past the delay to catch a second delivery.
      Frames(2);
      EXPECT_EQ(heard.size(), 1u) << "once only";
      // The state stays Ads after the outcome, whether the video closed or failed; a later test
      // relies on this to have requests dropped.
      EXPECT_EQ(AppBackChecker::State, AppBackgroundState::Ads);
      // Analytics hears of the request, offline too, and of the place of a video that closed.
      std::vector<std::string> reports;
      // The lines are read in the order they were logged, so the request is expected at index 0
      // and the place of the closed video at index 1.
      for (const std::string& line : events->Lines()) {
        const auto json = nlohmann::json::parse(line);
        if (json["name"] == "ads_info" && json["params"]["ad_request_type"] == "videorewarded_request") {
          reports.push_back(json["params"]["position"].get<std::string>() + " " +
                            json["params"]["internet_enable"].get<std::string>());
        }
        if (json["name"] == "last_ad_show") reports.push_back("last_ad_show " + json["params"].dump());
      }
      ASSERT_FALSE(reports.empty());
      EXPECT_EQ(reports[0], std::string("XReward ") + (c.online ? "True" : "False"));
      // Covers "closed true" and "closed false": a video closed early still counts as shown, only
      // without a reward.
      const bool closed = std::string(c.action).starts_with("closed");
      EXPECT_EQ(reports.size() > 1, closed);
      if (closed) {
        EXPECT_EQ(reports[1], "last_ad_show {\"value\":\"XReward\"}");
      }
    }
  }
}

TEST_F(AdsControllerTest, ARequestWithin88msOfAnotherKeepsEachRequestsOwnAction) {
  Build({"ironsource", "maxapplovin"});
  networks[0]->hasRewarded = true;
  RequestRewarded(RewardedPositionType::XReward);
  ads->OnRewardedAdsClose("ironsource", true);
  // Before the first outcome is delivered, a second rewarded request and an interstitial one.
  networks[0]->hasRewarded = false;
  // One frame passes, so the later requests have a deadline of their own while the first outcome
  // is still waiting.
  Frame();
  RequestRewarded(RewardedPositionType::TryAgain);
  // NoThanks is not among the places that are dropped while an ad is in progress, so this request
  // must get an action too.
  RequestInter(InterstitialPositionType::NoThanks);
  Frames(0.5);
  // The reward is paid once, to the request that earned it; the others get their own failure.
  EXPECT_EQ(Actions(), (std::vector<std::string>{"closed true", "failed", "failed"}));
}

TEST_F(AdsControllerTest, WhileAnAdIsInProgressOnlyThreePlacesAreDroppedWithNoAction) {
  Build({"ironsource", "maxapplovin"});
  RequestRewarded();  // no fill: the ad state stays Ads
  Frames(0.2);
  ASSERT_EQ(Actions(), std::vector<std::string>{"failed"});
  ASSERT_EQ(AppBackChecker::State, AppBackgroundState::Ads);
  heard.clear();

  struct Case {
    InterstitialPositionType place;
    bool dropped;
  };
  const Case cases[] = {{InterstitialPositionType::ReturnHome, true}, {InterstitialPositionType::InGame, true},
                        {InterstitialPositionType::AppBack, true},    {InterstitialPositionType::LevelEnd, false},
                        {InterstitialPositionType::NoThanks, false}};
  // The dropped places come first, so they run against the state that was just asserted. Neither
  // fake has an interstitial, so the action of the other two places is a failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(InterstitialPositionName(c.place));
    heard.clear();
    ads->ShowInterstitial(Hear("one action"), c.place);
    // A full second is well beyond the delivery delay, so a count of 0 means dropped and not
    // merely late.
    Frames(1);
    EXPECT_EQ(heard.size(), c.dropped ? 0u : 1u);
  }
}

TEST_F(AdsControllerTest, TheOneActionFormRunsOnceWhetherShownCappedOrUnfilled) {
  Build({"ironsource", "maxapplovin"});
  networks[0]->hasInter = true;
  ads->ShowInterstitial(Hear("one"), InterstitialPositionType::LevelEnd);
  // Reports the end of the interstitial, which also starts the interval that caps the next
  // request.
  ads->OnInterstitialSuccess("ironsource");
  Frames(0.2);
  EXPECT_EQ(heard.size(), 1u) << "shown";
  // 1 s after that interstitial the interval caps the next; then no network has one.
  ads->ShowInterstitial(Hear("one"), InterstitialPositionType::LevelEnd);
  Frames(0.2);
  // `heard` is not cleared between the three requests, so the count goes 1, 2, 3 and an action
  // that ran twice would show at once.
  EXPECT_EQ(heard.size(), 2u) << "capped";
  EXPECT_TRUE(Logged("OnInterstitialFail AdsController Not met audience requirement LevelEnd"));
  networks[0]->hasInter = false;
  // Moves the clock without running frames, so that the request gets past the interval and meets
  // networks that have nothing.
  clock->Advance(60);
  ads->ShowInterstitial(Hear("one"), InterstitialPositionType::LevelEnd);
  Frames(0.2);
  EXPECT_EQ(heard.size(), 3u) << "no fill";
}

TEST_F(AdsControllerTest, RequestsBeforeTheNetworksExistFailCleanly) {
  // InitAllAdsNetwork is not called, so the requests meet a controller with no active list, and
  // each caller must still get its failure.
  Build({"ironsource", "maxapplovin"}, /*start=*/false);
  RequestRewarded();
  RequestInter();
  Frames(0.2);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"failed", "failed"}));
}

TEST_F(AdsControllerTest, ReportsFromAnotherThreadTouchGameStateOnlyOnTheMainThread) {
  Build({"ironsource", "maxapplovin"});
  networks[0]->hasRewarded = true;
  RequestRewarded();
  std::thread sdkThread([this] { ads->OnRewardedAdsClose("ironsource", true); });
  // Joining first means the report has returned completely, yet no frame has run. Whatever is
  // already written at this point was written on the other thread.
  sdkThread.join();
  EXPECT_FALSE(SDKPlayerPrefs::HasKey(StringConstants::REWARDED_LAST_SHOWN)) << "written off the main thread";
  // The frames run the work that the report left for the main thread, and then the delivery.
  Frames(0.2);
  EXPECT_TRUE(SDKPlayerPrefs::HasKey(StringConstants::REWARDED_LAST_SHOWN));
  ASSERT_EQ(Actions(), std::vector<std::string>{"closed true"});
  EXPECT_TRUE(heard[0].mainThread);
}

// A network that starts a show and then says nothing of it (neither that it opened nor that it
// failed): after 60 s of real time the request fails, once; the network is told to drop that show's
// reports; a late report ends nothing; and the next request is shown instead of being refused as
// "another ad is showing" for the rest of the run.
TEST_F(AdsControllerTest, AShowItsNetworkIsSilentOnFailsOnceAfter60sAndALateReportEndsNothing) {
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    TearDown();
    SetUp();
    networks.clear();
    heard.clear();
    Build({"ironsource", "maxapplovin"});
    networks[0]->hasInter = true;
    networks[0]->hasRewarded = true;
    // The interstitial uses NoThanks because places such as InGame are dropped without an action
    // while an ad is showing, and the refusal checked below would then not be heard.
    const auto request = [&] {
      if (rewarded) {
        RequestRewarded();
      } else {
        RequestInter(InterstitialPositionType::NoThanks);
      }
    };
    Frame();
    request();
    const double shown = Real();
    Frames(30);
    // The network still has an ad, so this failure can only come from the show in progress. The
    // refusal must not end the first request or restart its wait.
    request();  // while the first waits: refused
    Frames(0.2);
    ASSERT_EQ(Actions(), std::vector<std::string>{"failed"});
    EXPECT_TRUE(Logged(rewarded ? "OnRewardedAdsFail AdsController_Another ad is showing"
                                : "OnInterstitialFail AdsController Another ad is showing"));
    heard.clear();

    // The limit and the delivery delay add up: a show begun at second 10 fails at the first frame
    // from 70.088 on. The wait counts from the first request, not from the refused one.
    const double due = shown + AdsController::kSilentShowSeconds + AdsController::kDeliveryDelay;
    while (Real() + kFrame < due - 1e-9) Frame();
    EXPECT_TRUE(heard.empty()) << "nothing before the limit and the delivery delay";
    Frame();
    ASSERT_EQ(Actions(), std::vector<std::string>{"failed"});
    EXPECT_TRUE(heard[0].mainThread);
    // Exactly one entry, and its value tells the network which kind of show to drop.
    EXPECT_EQ(networks[0]->abandoned, std::vector<bool>{rewarded});
    EXPECT_TRUE(Logged(std::string("No report from ironsource on the show at ") + (rewarded ? "XReward" : "NoThanks") +
                       " within 60 s; it ends as failed"));
    // With no place showing any more, the next request is not refused.
    EXPECT_FALSE(ads->ShowingPlace().has_value());

    // The silent network's report after all: no request is waiting for it.
    if (rewarded) {
      ads->OnRewardedAdsClose("ironsource", true);
    } else {
      ads->OnInterstitialSuccess("ironsource");
    }
    Frames(1);
    EXPECT_EQ(heard.size(), 1u) << "a late report ran an action";

    // The next request is shown and ends with its own report, once; its watch ended with it.
    clock->Advance(3600);  // past the interstitial interval that the late close started
    heard.clear();
    request();
    // Checked before any frame runs: the place is taken as soon as the request is accepted.
    EXPECT_EQ(ads->ShowingPlace(), rewarded ? "XReward" : "NoThanks");
    if (rewarded) {
      ads->OnRewardedAdsClose("ironsource", false);
    } else {
      ads->OnInterstitialSuccess("ironsource");
    }
    // Runs past another full limit after the report. A watch left behind by this request would add
    // a second action or a second abandoned show.
    Frames(AdsController::kSilentShowSeconds + 1);
    EXPECT_EQ(Actions(), std::vector<std::string>{rewarded ? "closed false" : "closed"});
    EXPECT_EQ(networks[0]->abandoned.size(), 1u);
  }
}

// A network that said the ad opened keeps its request for as long as the player takes to close it.
TEST_F(AdsControllerTest, AShowThatOpenedIsNeverEndedByTheSilenceLimit) {
  Build({"ironsource", "maxapplovin"});
  networks[0]->hasRewarded = true;
  RequestRewarded();
  networks[0]->isShowRewardedVideo = true;  // what the network sets when its SDK says the ad opened
  // 120 s without a report, twice the limit, and the request still waits because the opened flag
  // is set.
  Frames(2 * AdsController::kSilentShowSeconds);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(networks[0]->abandoned.empty());
  // The request is still there to receive its reward when the player finally closes the ad.
  ads->OnRewardedAdsClose("ironsource", true);
  Frames(0.2);
  EXPECT_EQ(Actions(), std::vector<std::string>{"closed true"});
}

TEST_F(AdsControllerTest, TheCandidateOrderNotTheConfiguredOrderMakesTheActiveList) {
  struct Case {
    std::vector<std::string> candidates;
    std::string config;
    std::vector<std::string> active;
  };
  // Named candidates come first in candidate order, then one unnamed candidate as a backup. With
  // "MoPub" named, matching ignores case and gives mopub, then ironsource, while maxapplovin is
  // left out. A name that matches nobody leaves just the first candidate, and no candidates at all
  // leave the placeholder.
  const Case cases[] = {
      {{"ironsource", "maxapplovin", "mopub"},
       R"({"adNetworks": ["maxapplovin", "ironsource"]})",
       {"ironsource", "maxapplovin", "mopub"}},
      {{"ironsource", "maxapplovin", "mopub"}, R"({"adNetworks": ["MoPub"]})", {"mopub", "ironsource"}},
      {{"ironsource", "maxapplovin"}, R"({"adNetworks": ["nobody"]})", {"ironsource"}},
      {{"ironsource", "maxapplovin"}, R"({"adNetworks": ["maxapplovin", "ironsource"]})", {"ironsource", "maxapplovin"}},
      {{}, R"({"adNetworks": ["ironsource"]})", {"BaseAds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    networks.clear();
    // Has to be set before Build, which initialises the networks and so reads it.
    AdsController::adsConfigOverride = c.config;
    Build(c.candidates);
    AdsController::adsConfigOverride.reset();
    EXPECT_EQ(ads->ActiveNetworkCodes(), c.active);
    // A list of one marks its network as the only one, which covers both the unmatched name and
    // the placeholder.
    const bool unique = c.active.size() == 1;
    EXPECT_EQ(ads->adsNetworkslList.front()->isUniqueBaseAds, unique);
  }
}

TEST_F(AdsControllerTest, ThePlaceholderNetworkFailsEveryRequestWithItsTexts) {
  // With no candidates the controller makes its own placeholder on a child object, which the last
  // check looks up by path.
  Build({});
  RequestInter();
  RequestRewarded();
  Frames(0.2);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"failed", "failed"}));
  // Both requests end as "failed", so the log texts are what tells the two kinds and their reasons
  // apart.
  EXPECT_TRUE(Logged("OnInterstitialFail AdsController Has only one ads networks and it is not available"));
  EXPECT_TRUE(Logged("OnRewardedAdsFail AdsController_First Network No Ad"));
  EXPECT_NE(app->Find("AdsController/emptyads"), nullptr);
}

TEST_F(AdsControllerTest, TheBannerStartsOnTheFirstNetworkOnceEveryNamedNetworkHasStarted) {
  AdsController::adsConfigOverride = R"({"adNetworks": ["ironsource", "maxapplovin"]})";
  Build({"ironsource", "maxapplovin"}, false);
  // Changed between Build and InitAllAdsNetwork, because the fake copies the flag when it is
  // initialised.
  networks[1]->starts = false;  // a placeholder never starts
  ads->InitAllAdsNetwork();
  ASSERT_EQ(ads->ActiveNetworkCodes(), (std::vector<std::string>{"ironsource", "maxapplovin"}));
  ads->OnAllSdkInitalized("ironsource");
  // maxapplovin is named and has not started, so the report from ironsource alone is not enough.
  EXPECT_EQ(networks[0]->bannerStarts, 0);

  // A backup that the configuration did not name does not hold it back.
  TearDown();
  SetUp();
  networks.clear();
  AdsController::adsConfigOverride = R"({"adNetworks": ["ironsource"]})";
  Build({"ironsource", "maxapplovin"}, false);
  networks[1]->starts = false;
  ads->InitAllAdsNetwork();
  AdsController::adsConfigOverride.reset();
  ads->OnAllSdkInitalized("ironsource");
  EXPECT_EQ(networks[0]->bannerStarts, 1);
  // A load failure falls back to the second network's code once.
  ads->OnBannerLoadFail("ironsource");
  ads->OnBannerLoadFail("ironsource");
  // Two failures but one start: the fallback is used up by the first failure.
  EXPECT_EQ(networks[1]->bannerStarts, 1);
}

// Runs without the fixture, so it installs its own log sink and has to remove it again.
TEST(AdsConfigText, MalformedTextsNeverCrashAndRejectedOnesGiveTheDefaults) {
  struct Case {
    const char* text;
    bool rejected;
  };
  // One bad member rejects the whole text: "25" in quotes is not a number, and a list holding 1 or
  // null is not a list of names. An odd but usable value passes, such as an index type of 7.5 or
  // -3, an empty list, or a name with a zero character in it.
  const Case cases[] = {
      {"", true},
      {"   \n\t", true},
      {"null", true},
      {"[]", true},
      {"42", true},
      {"\"ironsource\"", true},
      {"{", true},
      {"{\"adNetworks\": \"ironsource\"}", true},
      {"{\"adNetworks\": [1, 2]}", true},
      {"{\"adNetworks\": [null]}", true},
      {"{\"interInterval\": \"25\"}", true},
      {"{\"interInterval\": 1e300}", true},
      {"{\"delayToFirstInter\": -99999999999}", true},
      {"{\"adsNetworksShowRate\": [\"half\"]}", true},
      {"{\"positions\": {}}", true},
      {"{\"adNetworks\": [\"ironsource\"]} trailing", true},
      {"\xff\xfe{}", true},
      {"{\"indexType\": 7.5}", false},
      {"{\"indexType\": -3}", false},
      {"{\"adNetworks\": []}", false},
      {"{\"adNetworks\": [\"iron\\u0000source\"]}", false},
  };
  std::vector<std::string> logs;
  engine::Log::SetSink([&logs](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  const std::string defaults = AdsNetworksConfig{}.ToJsonText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    logs.clear();
    const AdsNetworksConfig config = AdsController::ParseNetworkConfig(c.text);
    // One text gives exactly one log line, either a rejection or the text as it was received.
    ASSERT_EQ(logs.size(), 1u);
    if (c.rejected) {
      // A rejected text leaves no partial result: the configuration is compared as a whole with a
      // default one.
      EXPECT_EQ(config.ToJsonText(), defaults);
      EXPECT_TRUE(logs[0].starts_with("Get networkConfig from remote fail ") ||
                  logs[0] == "Get networkConfig from remote null ")
          << logs[0];
    } else {
      EXPECT_EQ(logs[0], std::string("Get networkConfig from remote: ") + c.text);
    }
  }
  // The sink refers to the local `logs`, so it must be gone before the function returns.
  engine::Log::SetSink(nullptr);
}

}  // namespace
}  // namespace lexitro
