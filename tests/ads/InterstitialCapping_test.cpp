/*
 * Checks the rules that decide whether an interstitial may be shown now, and the weighted draw of
 * the network for it. Each check gets the current time as input, so a test moves time by passing
 * other seconds and needs no clock. One mode compares dates kept in the preferences with the
 * remote configuration, the other uses times and places held in the audience settings. A check can
 * also change its state, using up marks, repairing dates or starting a delay, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/InterstitialCapping.h"
#include "data/SDKLogsPrefs.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/StringConstants.h"

namespace lexitro {
namespace {

using engine::DateTime;

const DateTime kT0 = DateTime::FromCivil(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// Seconds from the fixed start, where negative values lie before it.
DateTime At(double seconds) { return kT0.AddSeconds(seconds); }

class CappingTest : public ::testing::Test {
 protected:
  // Some tests call this again halfway to get a fresh store and unset marks. Collected log lines
  // stay, so a test that compares them clears them first.
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    marks = {};
    audience = {};
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink(nullptr);
    engine::SetPrefs(nullptr);
  }
  // The first-run delay over, as on a device that has played for a while.
  static void Installed() { SDKPlayerPrefs::SetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, true); }
  // Marks and audience are passed on from call to call, so what one check changes is seen by the
  // next. The connection is always on here.
  bool Remote(double seconds, InterstitialPositionType position = InterstitialPositionType::LevelEnd) {
    CappingInput input{GettingConfigMethod::REMOTE_CONFIG, position, true, At(seconds)};
    return CanShowInterstitial(input, config, marks, audience);
  }
  bool Tamber(double seconds, InterstitialPositionType position = InterstitialPositionType::LevelEnd) {
    CappingInput input{GettingConfigMethod::SERVER_TAMBER, position, true, At(seconds)};
    return CanShowInterstitial(input, config, marks, audience);
  }

  AdsNetworksConfig config;
  CappingMarks marks;
  AudienceAdsManager audience;
  std::vector<std::string> logs;
};

// --- remote configuration

TEST_F(CappingTest, RemoteIntervalsAreStrictAtTheirBoundarySecond) {
  struct Case {
    const char* what;
    bool afterRewarded;  // a rewarded video closed at 0 (the last interstitial long before)
    double requestAt;
    bool allowed;
  };
  const Case cases[] = {
      {"25 s after an interstitial is not more than 25", false, 25, false},
      {"26 s after an interstitial", false, 26, true},
      {"20 s after a rewarded video is not more than 20", true, 20, false},
      {"21 s after a rewarded video", true, 21, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Installed();
    if (c.afterRewarded) {
      // An interstitial an hour ago is far beyond the ordinary interval, so only the rewarded rule
      // can refuse.
      SDKPlayerPrefs::SetDateTime(StringConstants::INTERSTITIAL_LAST_SHOWN, At(-3600));
      SDKPlayerPrefs::SetDateTime(StringConstants::REWARDED_LAST_SHOWN, At(0));
      marks.lastAdsShowingWasRewarded = true;
    } else {
      SDKPlayerPrefs::SetDateTime(StringConstants::INTERSTITIAL_LAST_SHOWN, At(0));
    }
    EXPECT_EQ(Remote(c.requestAt), c.allowed) << c.what;
    TearDown();
  }
}

// While the mark is set, the time since the rewarded video decides alone, and the check clears the
// mark even when it refuses.
TEST_F(CappingTest, TheRewardedMarkReplacesTheIntervalForOneCheckOnly) {
  Installed();
  SDKPlayerPrefs::SetDateTime(StringConstants::INTERSTITIAL_LAST_SHOWN, At(-10));
  SDKPlayerPrefs::SetDateTime(StringConstants::REWARDED_LAST_SHOWN, At(0));
  marks.lastAdsShowingWasRewarded = true;
  // 15 s after the rewarded video: refused, and the mark is used up...
  EXPECT_FALSE(Remote(15));
  EXPECT_FALSE(marks.lastAdsShowingWasRewarded);
  // ...so at 16 s the ordinary interval (26 s since the interstitial) decides.
  EXPECT_TRUE(Remote(16));
}

// The pass needs both the mark and PauseAds among the allowed places, and it is used up only when
// it lets a request through.
TEST_F(CappingTest, AReturnFromTheBackgroundLetsOneInterstitialThroughOnlyWithThePauseRule) {
  Installed();
  SDKPlayerPrefs::SetDateTime(StringConstants::INTERSTITIAL_LAST_SHOWN, At(0));
  marks.returnFromPauseGame = true;
  EXPECT_FALSE(Remote(5)) << "without PauseAds in the places the interval still holds";
  EXPECT_TRUE(marks.returnFromPauseGame) << "and the mark is not used up";

  audience.defaultInterstitialPositons.push_back(InterstitialPositionType::PauseAds);
  EXPECT_TRUE(Remote(5));
  // The mark is spent and 6 s is within the interval of 25.
  EXPECT_FALSE(Remote(6)) << "once only";

  // The server's list, when it has one, decides instead of the asset's.
  audience.cacheInterstitialPositons = {InterstitialPositionType::LevelEnd};
  marks.returnFromPauseGame = true;
  // The server's list lacks PauseAds, so the entry added to the defaults above no longer counts.
  EXPECT_FALSE(Remote(7));
}

// A clock that was set back leaves stored times ahead of now, and without the repair an interval
// could block for as long as the clock was off.
TEST_F(CappingTest, TimesStoredInTheFutureAreRepairedAndCountAsLongPast) {
  Installed();
  for (const char* key : {StringConstants::INTERSTITIAL_LAST_SHOWN, StringConstants::REWARDED_LAST_SHOWN}) {
    SCOPED_TRACE(key);
    SDKPlayerPrefs::SetDateTime(key, At(3600));
    // The mark selects the rule that reads the key under test.
    marks.lastAdsShowingWasRewarded = key == StringConstants::REWARDED_LAST_SHOWN;
    EXPECT_TRUE(Remote(0));
    // The stored time is rewritten to exactly one day before the check, which is beyond both
    // intervals.
    EXPECT_EQ(SDKPlayerPrefs::GetDateTime(key, At(0)).ticks, At(0).AddDays(-1).ticks);
  }
}

TEST_F(CappingTest, TheFirstRunDelayCountsFromTheFirstCheckWhenNoFirstRunIsRecorded) {
  ASSERT_FALSE(SDKPlayerPrefs::HasKey("first_open_time"));
  EXPECT_FALSE(Remote(0)) << "a missing first run must not read as a day ago";
  // The first check stores its own time as the first run, so the later checks have a fixed start
  // to count from.
  EXPECT_EQ(SDKLogsPrefs::FirstOpenTime().ToUniversalTime().ticks, At(0).ticks);
  EXPECT_FALSE(Remote(60)) << "60 is not more than 60";
  // The fallback is true, so reading false proves that false was stored. The check after the delay
  // uses the opposite fallback for the same reason.
  EXPECT_FALSE(SDKPlayerPrefs::GetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, true));
  EXPECT_TRUE(Remote(61));
  EXPECT_TRUE(SDKPlayerPrefs::GetBoolean(StringConstants::INTERSTITIAL_CAN_SHOW_FROM_INSTALL, false));
  // Once passed, it is never checked again, even with the first run moved to now.
  SDKLogsPrefs::SetFirstOpenTime(At(200));
  EXPECT_TRUE(Remote(200));
}

TEST_F(CappingTest, AFirstRunInTheFutureCountsAsPassedAndARecordedOneIsKept) {
  SDKLogsPrefs::SetFirstOpenTime(At(500));
  EXPECT_TRUE(Remote(0));

  // A fresh store is needed because the passed delay is remembered there and would let the next
  // request through.
  SetUp();
  SDKLogsPrefs::SetFirstOpenTime(At(-30));
  EXPECT_FALSE(Remote(0));
  // 31 s after the start is 61 s after the recorded first run, just more than 60. Counted from the
  // first check it would be refused.
  EXPECT_TRUE(Remote(31)) << "the recorded first run, not the first check, is the start";
}

TEST_F(CappingTest, OfflineRefusesEveryModeAndLogsTheError) {
  Installed();
  for (auto mode : {GettingConfigMethod::REMOTE_CONFIG, GettingConfigMethod::SERVER_TAMBER}) {
    logs.clear();
    // So long after the start no delay or interval could refuse, which leaves the connection as
    // the only reason.
    CappingInput input{mode, InterstitialPositionType::LevelEnd, false, At(100000)};
    EXPECT_FALSE(CanShowInterstitial(input, config, marks, audience));
    EXPECT_EQ(logs, std::vector<std::string>{"Check internet connection!"});
  }
}

// --- audience settings

TEST_F(CappingTest, AudienceStartDelayIsStrictAndCountsFromTheFirstCheckOfTheRun) {
  EXPECT_FALSE(Tamber(0));
  EXPECT_EQ(audience.timeInit, UnixMilliseconds(At(0)));
  EXPECT_EQ(audience.lastTimeWatchInterstitial, UnixMilliseconds(At(0)));
  EXPECT_FALSE(Tamber(60)) << "60 is not more than firstDelay 60";
  EXPECT_TRUE(Tamber(60.5));
}

TEST_F(CappingTest, AudienceIntervalsAreNonStrictAndTheRewardBlockClearsItself) {
  // Puts the start of the run far enough back that the start delay plays no part.
  audience.timeInit = UnixMilliseconds(At(-1000));
  audience.lastTimeWatchInterstitial = UnixMilliseconds(At(0));
  EXPECT_FALSE(Tamber(24.9));
  EXPECT_TRUE(Tamber(25)) << "25 s is at least timeInterval 25";

  // By now the interstitial interval is long over, so only the rewarded video can block: 19.9 s
  // after it is too early, 20 s is enough.
  audience.lastTimeWatchReward = UnixMilliseconds(At(100));
  EXPECT_FALSE(Tamber(119.9));
  EXPECT_GE(audience.lastTimeWatchReward, 0) << "still blocking";
  EXPECT_TRUE(Tamber(120)) << "20 s is at least timeReward 20";
  EXPECT_LT(audience.lastTimeWatchReward, 0) << "unset once past";
}

TEST_F(CappingTest, AudiencePlacesAndTheInGameRules) {
  audience.timeInit = UnixMilliseconds(At(-1000));
  audience.lastTimeWatchInterstitial = UnixMilliseconds(At(0));
  audience.lastTimeWatchReward = UnixMilliseconds(At(0));
  // timeIntervalInGame 0: InGame passes the interval at once and a rewarded video never blocks it.
  EXPECT_TRUE(Tamber(0, InterstitialPositionType::InGame));
  // After 10000 s no interval is left to refuse, so from here on the place alone decides.
  EXPECT_FALSE(Tamber(10000, InterstitialPositionType::None));
  EXPECT_FALSE(Tamber(10000, InterstitialPositionType::PauseAds)) << "not among the asset's places";
  audience.cacheInterstitialPositons = {InterstitialPositionType::PauseAds};
  EXPECT_TRUE(Tamber(10000, InterstitialPositionType::PauseAds));
  EXPECT_FALSE(Tamber(10000, InterstitialPositionType::LevelEnd)) << "the server's list replaces the asset's";
}

// A random source that answers a fixed draw.
struct FixedDraw final : engine::Random {
  int value;
  explicit FixedDraw(int v) : value(v) {}
  // Ignores the range it is asked for, so each case must choose a draw below the sum of its
  // weights.
  int Range(int, int) override { return value; }
  float Value() override { return 0; }
  engine::Guid NewGuid() override { return {}; }
};

// With weights 1, 2 and 3 the draw 0 falls to ironsource, 1 and 2 to mopub, and 3 to 5 to
// maxapplovin. The order is that of the candidates and not of the JSON keys, which are kept sorted
// and would put maxapplovin before mopub. Unknown names and weights that are not numbers count for
// nothing, and with no weight left, or no answer applied, the default is chosen.
TEST_F(CappingTest, TheAudienceNetworkIsDrawnByWeightInTheFixedCandidateOrder) {
  struct Case {
    const char* weights;
    bool applied;
    int draw;
    const char* chosen;
  };
  const Case cases[] = {
      {R"({"ironsource": 1, "mopub": 2, "maxapplovin": 3})", true, 0, "ironsource"},
      {R"({"ironsource": 1, "mopub": 2, "maxapplovin": 3})", true, 1, "mopub"},
      {R"({"ironsource": 1, "mopub": 2, "maxapplovin": 3})", true, 3, "maxapplovin"},
      {R"({"maxapplovin": 5})", true, 4, "maxapplovin"},
      {R"({"ironsource": 0, "other": 9})", true, 0, "mopub-default"},
      {R"({"maxapplovin": 5})", false, 0, "mopub-default"},
      {R"({"maxapplovin": "heavy", "mopub": 1})", true, 0, "mopub"},
  };
  for (const Case& c : cases) {
    AudienceAdsManager settings;
    settings.defaultMediation = "mopub-default";
    settings.mediations = nlohmann::json::parse(c.weights);
    settings.loadInterstialDataDone = c.applied;
    FixedDraw draw(c.draw);
    EXPECT_EQ(InitMediation(settings, draw), std::vector<std::string>{c.chosen}) << c.weights << " draw " << c.draw;
  }
}

}  // namespace
}  // namespace lexitro
