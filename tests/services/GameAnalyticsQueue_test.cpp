/*
 * Checks when reports leave GameAnalytics, depending on which SDK is ready. Analytics reports wait
 * in a queue until SetFirebaseInitialized(true) sends them in call order, attribution events go
 * out at once, and social events are dropped until SetFBInitialized(true). Tags shows the order
 * across the services, and PendingReportCount shows what is still held back.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace lexitro::test {
namespace {

using Queue = ServicesFixture;

TEST_F(Queue, NothingReachesAnalyticsBeforeReadinessAndEverythingArrivesInOrderAtIt) {
  GameAnalytics::LogEventFirebase("first", {{"a", std::string("x")}});
  GameAnalytics::LogFirebaseUserProperty("last_ad_show", "LevelEnd");
  GameAnalytics::LogFirebaseDirectly("second");
  GameAnalytics::SetUserID("ignored");
  GameAnalytics::LogRateUs5Stars();

  EXPECT_TRUE(Events().empty());
  // Five calls make five queued reports, but six events once they are sent, because the user id
  // goes to both analytics and attribution. With the event logged after readiness that makes the
  // seven tags below.
  EXPECT_EQ(GameAnalytics::PendingReportCount(), 5u);

  GameAnalytics::SetFirebaseInitialized(true);
  GameAnalytics::LogEventFirebase("after", {});

  EXPECT_EQ(Tags(), (std::vector<std::string>{"analytics:first", "analytics:last_ad_show", "analytics:second",
                                              "analytics:user_id", "attribution:customer_user_id",
                                              "analytics:rate_us_5star", "analytics:after"}));
  EXPECT_EQ(GameAnalytics::PendingReportCount(), 0u);
  const auto events = Events();
  EXPECT_EQ(events[0].params, nlohmann::ordered_json::parse(R"({"a":"x"})"));
  EXPECT_EQ(events[1].kind, "user_property");
  EXPECT_EQ(events[1].params.at("value"), "LevelEnd");
}

// The queue has to be emptied when it is sent, or the second call would report the event twice.
TEST_F(Queue, TheQueueIsSentOnceEvenIfReadinessIsSetAgain) {
  GameAnalytics::LogRateUsShow();
  GameAnalytics::SetFirebaseInitialized(true);
  GameAnalytics::SetFirebaseInitialized(true);
  EXPECT_EQ(Tags(), std::vector<std::string>{"analytics:rate_us_show"});
}

TEST_F(Queue, AttributionGoesAtOnceAndSocialIsDroppedUntilItsSdkIsReady) {
  GameAnalytics::LogEventAppsFlyer("af_login", {{"session_id", "3"}});
  GameAnalytics::LogEventFacebook("dropped", {});
  EXPECT_EQ(Tags(), std::vector<std::string>{"attribution:af_login"});

  GameAnalytics::SetFBInitialized(true);
  GameAnalytics::LogEventFacebook("kept", {{"n", std::int64_t{1}}});
  // If the social event had been queued instead of dropped, it could turn up at this point.
  GameAnalytics::SetFirebaseInitialized(true);  // nothing was queued for the social SDK
  EXPECT_EQ(Tags(), (std::vector<std::string>{"attribution:af_login", "social:kept"}));
  EXPECT_EQ(Events()[0].params, nlohmann::ordered_json::parse(R"({"session_id":"3"})"));
}

// The player id is set after SetUserID was called and is still the value sent, so it is read when
// the queue goes out and not when the report is queued. The argument is not used, and both
// services get 4711.
TEST_F(Queue, TheUserIdIsThePlayerIdWhenTheHeldBackReportGoesOut) {
  GameAnalytics::SetUserID("uid-not-used");
  TamberPlayerPrefs::SetPlayerId(4711);
  GameAnalytics::SetFirebaseInitialized(true);

  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  for (const LoggedEvent& event : events) {
    EXPECT_EQ(event.kind, "user_id");
    EXPECT_EQ(event.params.at("value"), "4711") << event.Tag();
  }
}

}  // namespace
}  // namespace lexitro::test
