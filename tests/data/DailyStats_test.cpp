/*
 * Plays out sequences of numbered days and checks the streak, the totals and the win distribution,
 * then sends them through the preference store and back. Record changes the figures, while
 * ShownStreak only reads them against a given day, so a lapsed streak shows 0 without being
 * erased.
 */
#include "data/DailyStats.h"

#include <gtest/gtest.h>

#include "tests/data/DataFixture.h"

namespace {

using lexitro::DailyStats;

// One recorded day; a loss is entered with rows 6, the same number as a win on the last row.
struct Play {
  int day;
  bool win;
  int rows;
  int streakAfter;  // as shown on the day played
};

struct StreakCase {
  const char* name;
  std::vector<Play> plays;
  int best;
};

TEST(DailyStreak, GrowsOnConsecutiveWinsRestartsAfterAGapAndEndsAtALoss) {
  const StreakCase cases[] = {
      {"win, win, miss, win", {{1, true, 3, 1}, {2, true, 4, 2}, {4, true, 2, 1}}, 2},
      {"win, loss", {{1, true, 3, 1}, {2, false, 6, 0}}, 1},
      {"loss, win, win", {{5, false, 6, 0}, {6, true, 6, 1}, {7, true, 1, 2}}, 2},
      {"win after a loss the day before", {{1, true, 2, 1}, {2, false, 6, 0}, {3, true, 2, 1}}, 1},
  };
  for (const StreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    DailyStats stats;
    for (const Play& p : c.plays) {
      // Days are recorded in ascending order and read back on the same day, before the next one
      // can change the streak.
      stats.Record(p.day, p.win, p.rows);
      EXPECT_EQ(stats.ShownStreak(p.day), p.streakAfter) << "day " << p.day;
    }
    EXPECT_EQ(stats.bestStreak, c.best);
    EXPECT_EQ(stats.played, static_cast<int>(c.plays.size()));
  }
}

TEST(DailyStreak, ReadsZeroOnceTheLastWinIsBeforeYesterday) {
  DailyStats stats;
  stats.Record(10, true, 3);
  stats.Record(11, true, 3);
  EXPECT_EQ(stats.ShownStreak(11), 2);
  EXPECT_EQ(stats.ShownStreak(12), 2);  // today not played yet: the streak still stands
  // Yesterday is day 12 and the last win was on day 11, so the streak no longer shows.
  EXPECT_EQ(stats.ShownStreak(13), 0);
  EXPECT_EQ(stats.ShownStreak(9), 2);  // a clock moved back keeps it
  EXPECT_EQ(stats.streak, 2);          // only the reading changes
}

TEST(DailyRecord, ADayPlayedCountsOnceAndFillsTheDistribution) {
  DailyStats stats;
  stats.Record(3, true, 3);
  stats.Record(3, false, 6);  // the same day again: nothing
  stats.Record(4, false, 6);
  stats.Record(5, true, 6);
  EXPECT_EQ(stats.played, 3);
  EXPECT_EQ(stats.wins, 2);
  // A win in n rows counts at index n - 1. The wins in 3 and 6 rows fill indexes 2 and 5; the loss
  // with rows 6 adds nothing.
  EXPECT_EQ(stats.distribution, (std::array<int, 6>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(stats.lastPlayed, 5);
  EXPECT_EQ(stats.lastWon, 5);
  EXPECT_EQ(stats.days, (std::set<int>{3, 4, 5}));
  // Two wins of three are 66.67 percent, rounded to 67; with no days played the answer is 0
  // instead of a division by zero.
  EXPECT_EQ(stats.WinPercent(), 67);
  EXPECT_EQ(DailyStats{}.WinPercent(), 0);
}

class DailyStore : public data_test::FreshInstall {};

TEST_F(DailyStore, KeepsEveryFigureUnderDailyKeysAlone) {
  EXPECT_EQ(DailyStats::Load().played, 0);
  DailyStats stats;
  stats.Record(1, true, 2);
  stats.Record(2, true, 5);
  stats.Record(4, false, 6);
  stats.Save();
  const DailyStats back = DailyStats::Load();
  EXPECT_EQ(back.played, 3);
  EXPECT_EQ(back.wins, 2);
  // The loss on day 4 ended the streak, while the best of 2 from days 1 and 2 remains.
  EXPECT_EQ(back.streak, 0);
  EXPECT_EQ(back.bestStreak, 2);
  EXPECT_EQ(back.distribution, stats.distribution);
  EXPECT_EQ(back.lastPlayed, 4);
  EXPECT_EQ(back.lastWon, 2);
  EXPECT_EQ(back.days, (std::set<int>{1, 2, 4}));
  EXPECT_EQ(engine::GetPrefs().GetString("daily_days"), "1,2,4");
  EXPECT_EQ(engine::GetPrefs().GetString("daily_distribution"), "0,1,0,0,1,0");
}

TEST(DailyDays, DamagedPiecesAreSkipped) {
  // A bad or empty piece is left out altogether, since a day's position in the list has no
  // meaning.
  EXPECT_EQ(lexitro::ParseDays("1,x,3,,7"), (std::set<int>{1, 3, 7}));
  EXPECT_EQ(lexitro::ParseDays(""), std::set<int>{});
  EXPECT_EQ(lexitro::DaysText({2, 9, 10}), "2,9,10");
}

}  // namespace
