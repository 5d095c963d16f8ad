/*
 * Pins down how a calendar date becomes a day number and how that number selects the word of the
 * day from a fixed list. The first tests call the pure functions with given dates, times and
 * lists, and one walks the whole shipped list. The DailyClock tests go through the global clock
 * and random source instead, which the shared fixture installs before each test and clears
 * afterwards.
 */
#include "words/DailyWord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "tests/words/WordsFixture.h"
#include "words/WordRules.h"

namespace {

using lexitro::DailyAnswer;
using lexitro::DailyDateText;
using lexitro::DailyDayNumber;

struct DayCase {
  int year, month, day;
  int number;
};

TEST(DailyDay, CountsLocalCalendarDaysAcrossMonthEndsAndLeapDays) {
  // Day 0 is 31 December 2026. For 5 March 2027 the count is 31 + 28 + 5 = 64; for 1 March 2028 it
  // is 365 + 31 + 29 + 1 = 426.
  const DayCase cases[] = {
      {2026, 12, 30, -1},  {2026, 12, 31, 0},    {2027, 1, 1, 1},     {2027, 1, 31, 31},
      {2027, 2, 1, 32},    {2027, 2, 28, 59},    {2027, 3, 1, 60},    {2027, 3, 5, 64},
      {2027, 12, 31, 365}, {2028, 1, 1, 366},    {2028, 2, 28, 424},  {2028, 2, 29, 425},
      {2028, 3, 1, 426},   {2100, 2, 28, 26722}, {2100, 3, 1, 26723},  // 2100 is no leap year
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(DailyDateText(c.number));
    EXPECT_EQ(DailyDayNumber(c.year, c.month, c.day), c.number);
    // Any time of that day is the same day.
    EXPECT_EQ(DailyDayNumber(engine::DateTime::FromCivil(c.year, c.month, c.day, 23, 59, 59)), c.number);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.year, c.month, c.day);
    // Checks the way back from number to date, also for the negative number before day 0.
    EXPECT_EQ(DailyDateText(c.number), date);
  }
}

TEST(DailyDay, SecondsToTheNextLocalMidnight) {
  const struct {
    // Midnight itself counts a full day, not 0. At 10:47:26, 38846 seconds have passed, and 86400
    // - 38846 = 47554.
    int hour, minute, second, left;
  } cases[] = {{0, 0, 0, 86400}, {12, 0, 0, 43200}, {23, 59, 59, 1}, {10, 47, 26, 47554}};
  for (const auto& c : cases) {
    EXPECT_EQ(
        lexitro::SecondsToLocalMidnight(engine::DateTime::FromCivil(2027, 1, 2, c.hour, c.minute, c.second)),
        c.left);
  }
}

TEST(DailyAnswerOfADay, PlaysEntryNMinusOneModTheLengthAndNothingBeforeDayOne) {
  const std::vector<std::string> list{"ALPHA", "BRAVO", "CHARM"};
  EXPECT_EQ(DailyAnswer(list, 0), std::nullopt);
  EXPECT_EQ(DailyAnswer(list, -5), std::nullopt);
  // An empty list has no length to take a remainder by, so it must give no answer even on a valid
  // day.
  EXPECT_EQ(DailyAnswer({}, 1), std::nullopt);
  EXPECT_EQ(DailyAnswer(list, 1), "ALPHA");
  EXPECT_EQ(DailyAnswer(list, 3), "CHARM");
  EXPECT_EQ(DailyAnswer(list, 4), "ALPHA");  // the next cycle
  // (8 - 1) mod 3 = 1, the second entry.
  EXPECT_EQ(DailyAnswer(list, 8), "BRAVO");
}

TEST(DailyList, ParsesAListOfWordsAndRefusesAnythingElse) {
  EXPECT_EQ(lexitro::ParseDailyList(R"(["CRANE", "SLATE"])"), (std::vector<std::string>{"CRANE", "SLATE"}));
  EXPECT_TRUE(lexitro::ParseDailyList(R"({"CRANE": 1})").empty());
  // One bad entry, here a number and below a six-letter word, refuses the whole list rather than
  // just that entry.
  EXPECT_TRUE(lexitro::ParseDailyList(R"(["CRANE", 5])").empty());
  EXPECT_TRUE(lexitro::ParseDailyList(R"(["CRANES"])").empty());
  EXPECT_TRUE(lexitro::ParseDailyList("not json").empty());
}

TEST(DailyList, TheShippedCycleHasNoRepeatAndConsecutiveDaysDiffer) {
  const std::vector<std::string>& list = lexitro::ShippedDailyList();
  ASSERT_GT(list.size(), 1000u);  // about three years
  std::set<std::string> seen;
  for (int day = 1; day <= static_cast<int>(list.size()); ++day) {
    const std::string word = *DailyAnswer(list, day);
    EXPECT_TRUE(seen.insert(word).second) << "day " << day << " repeats " << word;
    // On the last day, day + 1 wraps to the first entry, so the seam between two cycles is checked
    // too.
    EXPECT_NE(word, *DailyAnswer(list, day + 1)) << "day " << day;
  }
}

class DailyClock : public words_test::WordsTest {};

TEST_F(DailyClock, TodayFollowsTheLocalClockForwardAndBackAcrossMidnight) {
  clock_ = std::make_shared<engine::ManualClock>(
      engine::DateTime::FromCivil(2027, 1, 1, 23, 59, 58, engine::DateTimeKind::Utc));
  // SetUp has already installed another clock, so the new one must be set for the code under test
  // to see it.
  engine::SetClock(clock_);
  const int day = lexitro::TodayDailyNumber();
  const std::string word = lexitro::TodaysDailyWord();
  ASSERT_GE(day, 1);
  EXPECT_EQ(word, *DailyAnswer(lexitro::ShippedDailyList(), day));
  ASSERT_TRUE(clock_->Advance(4));  // past midnight
  EXPECT_EQ(lexitro::TodayDailyNumber(), day + 1);
  // Relies on neighbouring days having different words, as the test of the shipped list checks.
  EXPECT_NE(lexitro::TodaysDailyWord(), word);
  // The clock moved back before day 1: no daily.
  ASSERT_TRUE(clock_->SetLocalDate(2026, 12, 31));
  // 31 December 2026 is day 0, for which DailyAnswer has no entry; the word then comes back as an
  // empty string.
  EXPECT_EQ(lexitro::TodayDailyNumber(), 0);
  EXPECT_EQ(lexitro::TodaysDailyWord(), "");
}

TEST_F(DailyClock, TheLevelDrawSkipsTheSkippedWordWhileThePoolHoldsAnother) {
  const lexitro::WordList pool{{"CRANE", "SLATE", "TRAIN"}};
  std::vector<std::string> shown;
  // The first shuffle puts CRANE first, the second SLATE.
  auto picks = std::make_shared<words_test::ScriptedPicks>(3, std::vector<std::size_t>{0, 1});
  engine::SetRandom(picks);
  // The first pick is the word to skip, so a second shuffle is needed, and the count below
  // confirms there were exactly two.
  EXPECT_EQ(lexitro::GetRandomWordFromPool(pool, shown, "CRANE"), "SLATE");
  EXPECT_EQ(picks->Shuffles(), 2u);
  // A pool of that word alone still gives it.
  engine::SetRandom(std::make_shared<words_test::ScriptedPicks>(1, std::vector<std::size_t>{0}));
  EXPECT_EQ(lexitro::GetRandomWordFromPool(lexitro::WordList{{"CRANE"}}, shown, "CRANE"), "CRANE");
}

}  // namespace
