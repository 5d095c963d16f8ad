/*
 * Feeds CountSession a series of launch times offset from one fixed first launch, and checks that
 * the returned record agrees with what SDKLogsPrefs reads back from the store. The launches in the
 * table share one store, so each row builds on the rows before it and their order matters. The
 * other tests cover the getters before any launch and the whole-day arithmetic.
 */
#include "data/SDKLogsPrefs.h"

#include <gtest/gtest.h>

#include "DataFixture.h"

namespace {

using engine::DateTime;
using lexitro::CountSession;
using lexitro::SDKLogsPrefs;

class SessionCounterTest : public data_test::FreshInstall {};

TEST_F(SessionCounterTest, CountsLaunchesDaysFromInstallAndDaysOfPlay) {
  const DateTime first = DateTime::FromCivil(2025, 3, 14, 22, 0, 0, engine::DateTimeKind::Utc);
  // Days count as full 24-hour spans, not calendar dates: 71.5 hours after 22:00 on the 14th is
  // the 17th, yet still day 2, and 72.5 hours is day 3. engageDay rises once per day played, so
  // skipping day 1 leaves it at 1 on day 2.
  const struct {
    const char* what;
    double hoursAfterFirst;
    int sessionId;
    bool firstRun;
    int dayFromInstall;
    int engageDay;
  } launches[] = {
      {"first launch", 0, 0, true, 0, 0},     {"same day", 1, 1, false, 0, 0},
      {"two days later", 48, 2, false, 2, 1}, {"later that day, still day 2", 48 + 23.5, 3, false, 2, 1},
      {"day 3", 72.5, 4, false, 3, 2},
  };
  for (const auto& l : launches) {
    SCOPED_TRACE(l.what);
    const lexitro::SessionCount count = CountSession(first.AddSeconds(l.hoursAfterFirst * 3600));
    EXPECT_EQ(count.sessionId, l.sessionId);
    EXPECT_EQ(count.firstRun, l.firstRun);
    EXPECT_EQ(count.dayFromInstall, l.dayFromInstall);
    EXPECT_EQ(count.engageDay, l.engageDay);
    EXPECT_EQ(SDKLogsPrefs::SessionId(), l.sessionId);
    EXPECT_EQ(SDKLogsPrefs::DayFromInstall(), l.dayFromInstall);
    EXPECT_EQ(SDKLogsPrefs::EngageDay(), l.engageDay);
  }
  EXPECT_FALSE(SDKLogsPrefs::FirstRun());
  EXPECT_EQ(SDKLogsPrefs::FirstOpenTime(), first);
}

TEST_F(SessionCounterTest, DefaultsBeforeAnyLaunch) {
  // -1 tells "no launch yet" apart from the 0 that the first launch stores.
  EXPECT_EQ(SDKLogsPrefs::SessionId(), -1);
  EXPECT_EQ(SDKLogsPrefs::EngageDay(), -1);
  EXPECT_EQ(SDKLogsPrefs::DayFromInstall(), -1);
  EXPECT_EQ(SDKLogsPrefs::FirstOpenTime(), clock_->UnbiasedNow().AddDays(-1));
  // Checked before FirstRun is read, because that read itself stores the default.
  EXPECT_FALSE(store_->HasKey("first_run"));
  EXPECT_TRUE(SDKLogsPrefs::FirstRun());
  EXPECT_EQ(store_->GetInt("first_run", -1), 1) << "first_run is read through GetBoolean";
}

TEST_F(SessionCounterTest, WholeDaysTruncateTowardZero) {
  const DateTime t = DateTime::FromCivil(2025, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  EXPECT_EQ(lexitro::WholeDaysBetween(t, t.AddSeconds(86399)), 0);
  EXPECT_EQ(lexitro::WholeDaysBetween(t, t.AddDays(1)), 1);
  // One second more than a day back is -1; rounding down would give -2.
  EXPECT_EQ(lexitro::WholeDaysBetween(t, t.AddSeconds(-86401)), -1);
}

}  // namespace
