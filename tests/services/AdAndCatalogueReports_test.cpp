/*
 * Calls the ad and catalogue reports of GameAnalytics and compares what reaches the in-memory
 * event log: the service and name of the events, and their parameters as JSON text. Comparing text
 * makes the order and the type of the parameters count, not just their values. The Reports fixture
 * declares analytics ready before the test body, so events land in the log at once instead of
 * waiting in the queue.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace lexitro::test {
namespace {

class Reports : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // This comes after the base SetUp, which prepares the log the events go to. Without it the
    // analytics events would be held back and the tests would find an empty log.
    GameAnalytics::SetFirebaseInitialized(true);
  }
};

// The request text is the ad type and the request joined by an underscore, as in inter_loadfail.
// The position of an inter ad comes from the first place source and that of a videorewarded ad
// from the second, while banner and native read "others" although both sources are set.
TEST_F(Reports, AdInfoCarriesEnumNamesThePlaceAndReachabilityAsTrueOrFalse) {
  bool online = false;
  // The callback holds a reference to online, so changing the variable for a case is enough as
  // long as reachability is asked anew for each report.
  GameAnalytics::SetInternetReachability([&] { return online; });
  GameAnalytics::SetLatestAdPlaces([] { return InterstitialPositionType::LevelEnd; },
                                   [] { return RewardedPositionType::XReward; });
  struct Case {
    AdType type;
    AdRequestType request;
    bool online;
    const char* expected;
  };
  const Case cases[] = {
      {AdType::inter, AdRequestType::loadfail, false,
       R"({"ad_request_type":"inter_loadfail","position":"LevelEnd","internet_enable":"False"})"},
      {AdType::videorewarded, AdRequestType::canreachreward, true,
       R"({"ad_request_type":"videorewarded_canreachreward","position":"XReward","internet_enable":"True"})"},
      {AdType::banner, AdRequestType::loadsuccess, true,
       R"({"ad_request_type":"banner_loadsuccess","position":"others","internet_enable":"True"})"},
      {AdType::native, AdRequestType::clickad, false,
       R"({"ad_request_type":"native_clickad","position":"others","internet_enable":"False"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    online = c.online;
    // One log serves all the cases, so the mark cuts off the lines of the earlier ones.
    const auto mark = log->Mark();
    GameAnalytics::LogAdEvent(c.type, c.request, "AdsController");
    const auto lines = log->LinesSince(mark);
    // A failed assertion ends the test here, before lines[0] is read from an empty list.
    ASSERT_EQ(lines.size(), 1u);
    const auto event = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(event["name"], "ads_info");
    // ordered_json keeps the members in the order they were written, so two swapped parameters
    // fail. Parsing and dumping the expected text gives both sides the same spacing.
    EXPECT_EQ(event["params"].dump(), nlohmann::ordered_json::parse(c.expected).dump());
  }
}

// The first two checks hold only while no place source is set, so a source left over from an
// earlier test would break them. Once wired, the text is the name of the enum value.
TEST_F(Reports, AdPlacesReadNoneUntilTheOrchestrationIsWired) {
  EXPECT_EQ(GameAnalytics::AdPlaceText(AdType::inter), "None");
  EXPECT_EQ(GameAnalytics::AdPlaceText(AdType::videorewarded), "None");
  GameAnalytics::SetLatestAdPlaces([] { return InterstitialPositionType::AppBack; },
                                   [] { return RewardedPositionType::QuickSuggest; });
  EXPECT_EQ(GameAnalytics::AdPlaceText(AdType::inter), "AppBack");
  EXPECT_EQ(GameAnalytics::AdPlaceText(AdType::videorewarded), "QuickSuggest");
}

// One call gives three events in a fixed order: the impression itself, then the same threshold
// event to analytics and to attribution. The single revenue of 0.02 is enough to bring the
// threshold events in this test.
TEST_F(Reports, APaidImpressionIsReportedThenCountedTowardsTheRevenueThreshold) {
  GameAnalytics::SetLatestAdPlaces([] { return InterstitialPositionType::NoThanks; },
                                   [] { return RewardedPositionType::None; });
  GameAnalytics::LogAdRevenue("ad-1", "maxapplovin", "localads", AdType::inter, "{raw impression}", 0.02,
                              "Interstitial", "DE", "USD");
  const auto events = Events();
  ASSERT_EQ(events.size(), 3u);
  // placement is the text passed by the caller, while position comes from the interstitial place
  // source, NoThanks here. The raw impression text is not among the parameters.
  EXPECT_EQ(events[0].name, "ads_impression");
  EXPECT_EQ(
      events[0].params.dump(),
      R"({"ad_id":"ad-1","mediation":"maxapplovin","ad_network":"localads","ad_type":"inter","ad_revenue":0.02,)"
      R"("placement":"Interstitial","country":"DE","currency":"USD","position":"NoThanks"})");
  EXPECT_EQ(events[1].Tag(), "analytics:ad_impression_lexitro");
  EXPECT_EQ(events[2].Tag(), "attribution:ad_impression_lexitro");
}

// The reports are stored as functions and run one by one in the loop. tags lists all events a case
// causes, so the tutorial case also proves that its second event goes to attribution, while params
// covers the first event only.
TEST_F(Reports, CatalogueEventsCarryTheirParametersInOrder) {
  struct Case {
    const char* what;
    std::function<void()> report;
    std::vector<std::string> tags;
    const char* params;  // of the first event
  };
  // The last argument of the earn case must not show up in its parameters. The fail case puts
  // level 12 into the event name and 3 into the parameter. Its raw string needs the x delimiter
  // because the key contains a bracket followed by a quote, which would end a plain one.
  const Case cases[] = {
      {"earn",
       [] { GameAnalytics::LogEarnVirtualCurrency(200, "first_share", "coin", 8, "unused"); },
       {"analytics:earn_virtual_currency"},
       R"({"value":200,"source":"first_share","source_item":"coin","level":8})"},
      {"button",
       [] { GameAnalytics::LogEventButton("ShopPanel", "FreeCoinBtn"); },
       {"analytics:reward_view"},
       R"({"button_pos":"ShopPanel_FreeCoinBtn"})"},
      {"rewarded",
       [] { GameAnalytics::LogRewarded(RewardedPositionType::TryAgain); },
       {"analytics:reward_view"},
       R"({"type":"TryAgain"})"},
      {"fail",
       [] { GameAnalytics::LogFail(12, 3); },
       {"analytics:stage_12_fail_before_first_pass"},
       R"x({"fail_time(s)":3})x"},
      {"tutorial",
       [] { GameAnalytics::LogTutorialComplete(); },
       {"analytics:tutorial_complete", "attribution:af_tutorial_completion"},
       "{}"},
      {"tutorial begin", [] { GameAnalytics::LogTutorialBegin(); }, {"analytics:tutorial_begin"}, "{}"},
      {"menu", [] { GameAnalytics::LogBackGamePlay(4); }, {"analytics:back_to_menu"}, R"({"level":4})"},
      {"level up", [] { GameAnalytics::LogLevelUp(5); }, {"analytics:level_up"}, R"({"level":5})"},
      {"hint", [] { GameAnalytics::LogEventUseHint(6); }, {"analytics:use_hint"}, R"({"level":6})"},
      {"rotate", [] { GameAnalytics::LogEventUseRotate(7); }, {"analytics:use_rotate"}, R"({"level":7})"},
      {"directly", [] { GameAnalytics::LogFirebaseDirectly("custom"); }, {"analytics:custom"}, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new log for each case keeps earlier events out of Tags and Events. The fixture's member
    // and the registered log must be the same object, or the checks would read a log nothing is
    // written to.
    log = std::make_shared<MemoryEventLog>();
    SetEventLog(log);
    c.report();
    EXPECT_EQ(Tags(), c.tags);
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events()[0].params.dump(), c.params);
  }
}

}  // namespace
}  // namespace lexitro::test
