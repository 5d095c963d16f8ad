/*
 * Checks how GameAnalytics::LogRoasAd adds up small ad revenues and reports them once the sum
 * passes the threshold of 0.00001. The running total is kept as text in the preference store, so
 * it survives between launches; a report sends one analytics and one attribution event and sets
 * the total back to 0. The tests call it with chosen amounts and compare the stored text, the
 * event log and the captured log messages.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ServicesFixture.h"

namespace lexitro::test {
namespace {

class RoasAd : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Debug messages are kept apart from all other levels, so a test can count problems without
    // the running-total lines. The sink captures this fixture, which is why TearDown has to remove
    // it before the object is gone.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Debug)
        errors.emplace_back(text);
      else
        debug.emplace_back(text);
    });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    ServicesFixture::TearDown();
  }

  // The marker tells a missing key from a stored empty string, which one of the tests below writes
  // on purpose.
  std::string StoredTotal() const { return prefs->GetString("roas_ad_word_by_threshold", "<absent>"); }

  std::vector<std::string> errors;
  std::vector<std::string> debug;
};

TEST_F(RoasAd, RevenueBelowTheThresholdIsCarriedUntilTheTotalPassesIt) {
  GameAnalytics::SetFirebaseInitialized(true);

  GameAnalytics::LogRoasAd(0.000004, "USD");
  EXPECT_EQ(StoredTotal(), "0.000004");
  EXPECT_TRUE(Events().empty());
  ASSERT_FALSE(debug.empty());
  EXPECT_EQ(debug.back(), "Total Revenue 0.000004 kpi 0.00001");

  // 0.000004 + 0.000004 = 0.000008, still under 0.00001; the third call makes 0.000012 and
  // triggers the report.
  GameAnalytics::LogRoasAd(0.000004, "USD");
  EXPECT_EQ(StoredTotal(), "0.000008");
  EXPECT_TRUE(Events().empty());

  GameAnalytics::LogRoasAd(0.000004, "USD");
  EXPECT_EQ(StoredTotal(), "0");
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Tag(), "analytics:ad_impression_lexitro");
  EXPECT_EQ(ParamNames(events[0]), (std::vector<std::string>{"value", "currency"}));
  // Compared with a tolerance, since a sum of such fractions is not exact in binary.
  EXPECT_NEAR(events[0].params["value"].get<double>(), 0.000012, 1e-12);
  EXPECT_EQ(events[0].params["currency"], "USD");
  EXPECT_EQ(events[1].Tag(), "attribution:ad_impression_lexitro");
  EXPECT_EQ(ParamNames(events[1]), (std::vector<std::string>{"ad_revenue", "ad_currency"}));
  // Attribution gets the amount as text under other parameter names, so it is parsed before
  // comparing.
  EXPECT_NEAR(std::stod(events[1].params["ad_revenue"].get<std::string>()), 0.000012, 1e-12);
  EXPECT_EQ(events[1].params["ad_currency"], "USD");
  EXPECT_TRUE(errors.empty());
}

TEST_F(RoasAd, ARevenueThatIsNotANumberLeavesTheTotalUsable) {
  GameAnalytics::SetFirebaseInitialized(true);
  GameAnalytics::LogRoasAd(0.000004, "USD");
  GameAnalytics::LogRoasAd(std::numeric_limits<double>::quiet_NaN(), "USD");
  GameAnalytics::LogRoasAd(std::numeric_limits<double>::infinity(), "USD");
  // Had NaN been added, each later sum would be NaN and no comparison with the threshold would
  // succeed; infinity would spoil the total as well. Both are left out.
  EXPECT_EQ(StoredTotal(), "0.000004");
  GameAnalytics::LogRoasAd(0.00001, "USD");
  EXPECT_EQ(Events().size(), 2u);  // the total still crosses the threshold
}

// The comparison is strict: a total of exactly 0.00001 stays stored and is carried on.
TEST_F(RoasAd, ATotalEqualToTheThresholdIsNotReported) {
  GameAnalytics::SetFirebaseInitialized(true);
  GameAnalytics::LogRoasAd(0.00001, "USD");
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(StoredTotal(), "0.00001");
}

TEST_F(RoasAd, TheTotalCarriedFromAnEarlierLaunchCounts) {
  // Stands for an earlier launch's remainder: 0.000008 + 0.000004 = 0.000012 passes the threshold
  // on the first call.
  prefs->SetString("roas_ad_word_by_threshold", "0.000008");
  GameAnalytics::LogRoasAd(0.000004, "EUR");
  // Attribution is never held back; the analytics half waits for readiness.
  EXPECT_EQ(Tags(), std::vector<std::string>{"attribution:ad_impression_lexitro"});
  GameAnalytics::SetFirebaseInitialized(true);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"attribution:ad_impression_lexitro",
                                              "analytics:ad_impression_lexitro"}));
  EXPECT_EQ(StoredTotal(), "0");
}

// An unreadable total is logged and starts again from 0, so later revenue is still reported.
TEST_F(RoasAd, AnUnreadableStoredTotalIsLoggedAndStartsAgainFromZero) {
  GameAnalytics::SetFirebaseInitialized(true);
  // "nan" and "inf" are refused although number parsers commonly accept them, and "0.5 coins" is
  // not read as 0.5.
  for (const char* stored : {"0.5 coins", "nan", "inf", ""}) {
    SCOPED_TRACE(stored);
    errors.clear();
    // The event log grows through the loop, so each round counts from its own start.
    const std::size_t before = Events().size();
    prefs->SetString("roas_ad_word_by_threshold", stored);
    GameAnalytics::LogRoasAd(0.000004, "USD");
    EXPECT_EQ(StoredTotal(), "0.000004");
    EXPECT_EQ(Events().size(), before);
    EXPECT_EQ(errors.size(), 1u);
    // 0.000004 + 0.00001 = 0.000014 passes the threshold, which shows that the restarted total
    // works again.
    GameAnalytics::LogRoasAd(0.00001, "USD");
    EXPECT_EQ(StoredTotal(), "0");
    EXPECT_EQ(Events().size(), before + 2) << "later revenue must be reported again";
  }
}

}  // namespace
}  // namespace lexitro::test
