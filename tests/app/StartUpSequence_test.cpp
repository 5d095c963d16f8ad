// The start-up sequence in the driver with no server: its steps at their times and in order, the
// launch count, the attribution data, and a failing step ending the sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/SDKInitializer.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class StartUpSequenceTest : public DriverFixture {
 protected:
  // Frames until the main scene's sequence has started (analytics ready); the frames it took.
  void StartToSequence() {
    Run("start");
    for (int i = 0; i < 600 && !GameAnalytics::isFirebaseInitialized(); ++i) Run("frames 1");
    ASSERT_TRUE(GameAnalytics::isFirebaseInitialized());
    ASSERT_NE(SDKInitializer::instance(), nullptr);
  }
  // Events of one service and kind since the previous call, as "name" or "name=value".
  std::vector<std::string> Events(const std::string& service, const std::string& kind) {
    std::vector<std::string> found;
    const Json answer = Run("events");
    for (const Json& e : answer["events"]) {
      if (e["service"] != service || e["kind"] != kind) continue;
      std::string text = e["name"].get<std::string>();
      if (kind == "user_property") {
        text.push_back('=');
        text.append(e["params"]["value"].get<std::string>());
      }
      found.push_back(std::move(text));
    }
    return found;
  }
};

TEST_F(StartUpSequenceTest, StepsRunAtTheirTimesInOrderAndTheLaunchIsCountedAfterTheAds) {
  StartToSequence();
  const SDKInitializer& sdk = *SDKInitializer::instance();
  EXPECT_TRUE(RemoteConfigManager::isFirebaseInitialized()) << "readied with analytics, before any step";
  // Game time from the sequence's start: how many steps have run, whether the launch was counted.
  const struct {
    double at;
    int steps;
    bool counted;
    bool attribution;
  } marks[] = {{0.18, 0, false, false}, {0.22, 1, false, true}, {0.68, 1, false, true},
               {0.72, 2, false, true},  {1.18, 2, false, true}, {1.22, 3, false, true},
               {1.68, 3, false, true},  {1.72, 3, true, true}};
  double now = 0;
  for (const auto& m : marks) {
    Run("advance " + std::to_string(m.at - now));
    now = m.at;
    EXPECT_EQ(sdk.stepsRun(), m.steps) << "at " << m.at;
    EXPECT_EQ(sdk.launchCounted(), m.counted) << "at " << m.at;
    EXPECT_EQ(SDKInitializer::isAFinitialized(), m.attribution) << "at " << m.at;
  }
  EXPECT_FALSE(Run("state")["ads"]["networks"].empty()) << "the ad step started the networks";
}

// The session property carries launch number, days from install and engaged days.
TEST_F(StartUpSequenceTest, LaunchesAreCountedAcrossRestartsAndDays) {
  StartToSequence();
  Run("advance 2");
  std::vector<std::string> attribution = Events("attribution", "event");
  EXPECT_NE(std::find(attribution.begin(), attribution.end(), "af_complete_registration"), attribution.end());
  EXPECT_EQ(Run("pref get session_id")["value"], 0);

  const struct {
    const char* before;
    const char* property;
  } launches[] = {{"clock +60", "session_id=ss1:dfi0:d0"},
                  {"clock +172800", "session_id=ss2:dfi2:d1"},
                  {"clock +3600", "session_id=ss3:dfi2:d1"}};
  Events("analytics", "user_property");
  for (const auto& l : launches) {
    Run(l.before);
    Run("restart");
    Run("advance 4.5");
    const std::vector<std::string> properties = Events("analytics", "user_property");
    EXPECT_NE(std::find(properties.begin(), properties.end(), l.property), properties.end()) << l.property;
  }
  attribution = Events("attribution", "event");
  EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "af_complete_registration"), 0)
      << "only the first launch registers";
}

// Conversion data: the event goes every time; the sources are taken once, from data with a campaign.
TEST_F(StartUpSequenceTest, ConversionDataSetTheSourcesOnceAndOnlyWithACampaign) {
  StartToSequence();
  Run("advance 2");
  Events("analytics", "event");
  const struct {
    const char* data;
    const char* campaign;
    const char* network;
  } cases[] = {
      {R"({"media_source": "ads_net", "campaign_id": null})", "Default", "Default"},
      {R"({"media_source": "ads_net", "campaign_id": "spring", "af_status": "Non-organic"})", "spring",
       "ads_net"},
      {R"({"media_source": "other", "campaign_id": "summer"})", "spring", "ads_net"},
  };
  for (const auto& c : cases) {
    const Json answer = Run(std::string("attribution conversion ") + c.data);
    EXPECT_EQ(answer["campaignSource"], c.campaign) << c.data;
    EXPECT_EQ(answer["networkSource"], c.network) << c.data;
    const std::vector<std::string> events = Events("analytics", "event");
    EXPECT_EQ(std::count(events.begin(), events.end(), "appsflyer_conversion_data"), 1) << c.data;
  }
  EXPECT_EQ(Run("pref get has_sent_conversionData")["value"], 1);

  Run(R"(attribution appopen {"link": "https://lexitro.example/x"})");
  EXPECT_EQ(Events("analytics", "event"), std::vector<std::string>{"appsflyer_attribution_data"});
  Run("logs");
  Run("deeplink https://lexitro.example/open?utm_source=mail");
  Run("pushtoken secret-token-123");
  const std::string logs = Run("logs")["logs"].dump();
  EXPECT_NE(logs.find("This user from source https://lexitro.example/open?utm_source=mail"),
            std::string::npos);
  EXPECT_EQ(Run("events").dump().find("secret-token-123"), std::string::npos) << "a token is never written";
  EXPECT_TRUE(Send("attribution conversion [1]").contains("error"));
}

// A step that throws ends the sequence there: the later steps and the launch count do not run.
TEST_F(StartUpSequenceTest, AFailingStepEndsTheSequence) {
  Run("start");
  for (int i = 0; i < 600 && !SDKInitializer::instance(); ++i) Run("frames 1");
  ASSERT_NE(SDKInitializer::instance(), nullptr);
  // The scene's first frame has readied analytics; the timed steps come later.
  ASSERT_EQ(SDKInitializer::instance()->stepsRun(), 0) << "the timed steps must not have started yet";
  SDKInitializer::instance()->SetStepAction(ThirdPartySDK::CVX_SERVICES,
                                            [] { throw std::runtime_error("account services broke"); });
  Run("logs");
  Run("advance 3");
  EXPECT_EQ(SDKInitializer::instance()->stepsRun(), 1);
  EXPECT_FALSE(SDKInitializer::instance()->launchCounted());
  EXPECT_TRUE(Run("state")["ads"]["networks"].empty()) << "the ad step did not run";
  EXPECT_EQ(Run("pref get session_id")["value"], nullptr);
  EXPECT_NE(Run("logs")["logs"].dump().find("account services broke"), std::string::npos);
}

}  // namespace
}  // namespace lexitro
