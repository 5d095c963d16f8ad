/*
 * Plays short sequences of wins, losses, skips and restarts through the Record functions, then
 * checks the counters, rates, streaks, distributions and rating they leave in the store. Figures
 * come in two sets, all-time and per round, and a restart clears only the round set and the win
 * streak. The later tests write damaged or extreme values straight into the store first, to show
 * that recording a result copes with whatever it reads.
 */
#include "data/StatsRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DataFixture.h"
#include "data/DayText.h"
#include "data/StatsDisplay.h"
#include "data/UserData.h"
#include "data/UserStats.h"

namespace {

using lexitro::UserData;
using lexitro::UserStats;

// A player after the first-run initialisation, as the game controller leaves it.
class StatsTest : public data_test::FreshInstall {
 protected:
  // The base set-up comes first, because RecordFirstRun writes its starting figures into the store
  // that the fixture provides.
  void SetUp() override {
    FreshInstall::SetUp();
    lexitro::RecordFirstRun();
  }
  // Joins the round rate with the all-time level count, which only decides between a percentage
  // and the dash.
  static std::string RoundText() {
    return lexitro::RoundPercentText(UserStats::RoundWinRate(), UserData::TotalLevel());
  }
};

TEST_F(StatsTest, FirstRunSetsTheStartingFigures) {
  EXPECT_TRUE(UserData::IsNewDay());
  EXPECT_FALSE(UserData::IsFirstTimeOpenGame());
  EXPECT_EQ(store_->GetString("user_guess_distribution"), "0|0|0|0|0|0|");
  EXPECT_EQ(store_->GetString("user_round_guess_distribution"), "0|0|0|0|0|0|");
  // Checked by key, since a rate of 0 that was stored could not be told from a default by its
  // value.
  EXPECT_TRUE(store_->HasKey("user_win_rate"));
  EXPECT_TRUE(store_->HasKey("user_round_win_rate"));
  EXPECT_EQ(store_->GetString("user_current_day"), lexitro::TodayDayText());
}

TEST_F(StatsTest, FirstWinWithThreeGuesses) {
  lexitro::RecordWin(3);
  EXPECT_EQ(UserStats::WordsGuessed(), 1);
  // Three guesses count in the third row, index 2.
  EXPECT_EQ(UserStats::GuessDistribution(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(UserStats::RoundGuessDistribution(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(UserStats::AverageGuess(), 3.0f);
  EXPECT_FLOAT_EQ(UserStats::WinRate(), 1.0f);
  EXPECT_FLOAT_EQ(UserStats::RoundWinRate(), 1.0f);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 1);
  EXPECT_EQ(UserStats::BestStreak(), 1);
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  EXPECT_EQ(UserData::TotalLevel(), 1);
}

// The mean over all wins: (2 + 5) / 2 = 3.5, then (2 + 5 + 6) / 3 = 13/3. Averaging the old mean
// with the new guess count alone would give 4.75.
TEST_F(StatsTest, AverageGuessIsTheRunningMean) {
  lexitro::RecordWin(2);
  lexitro::RecordWin(5);
  EXPECT_FLOAT_EQ(UserStats::AverageGuess(), 3.5f);
  lexitro::RecordWin(6);
  EXPECT_FLOAT_EQ(UserStats::AverageGuess(), 13.0f / 3.0f);
}

// The rate is round wins over round wins, skips and the loss being recorded: 1/1, then 1/2, then
// 1/3, shown truncated as 33%.
TEST_F(StatsTest, RoundOfWinSkipLoss) {
  lexitro::RecordWin(4);
  EXPECT_FLOAT_EQ(UserStats::RoundWinRate(), 1.0f);
  lexitro::RecordSkip();
  EXPECT_FLOAT_EQ(UserStats::RoundWinRate(), 0.5f);
  lexitro::RecordLoss();
  EXPECT_FLOAT_EQ(UserStats::RoundWinRate(), 1.0f / 3.0f);
  EXPECT_EQ(RoundText(), "33%");
  // The loss is in the denominator only, never stored in the round counts.
  EXPECT_EQ(UserStats::RoundWordsGuessed(), 1);
  EXPECT_EQ(UserStats::RoundWinBySkip(), 1);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 1) << "a loss leaves the win streak to the restart";
}

// With no win in the round the numerator is 0 and the level just finished makes the denominator 1,
// so the rate is a true 0%, not a dash.
TEST_F(StatsTest, SkipOrLossAsTheFirstLevelOfARound) {
  lexitro::RecordSkip();
  EXPECT_EQ(UserStats::RoundWinRate(), 0.0f);
  EXPECT_EQ(RoundText(), "0%");

  // Starts a new round, so that the loss is again the first level and the skip above no longer
  // counts.
  lexitro::RecordRestart();
  UserStats::SetCurrentLoseStreak(2);
  lexitro::RecordLoss();
  EXPECT_EQ(UserStats::RoundWinRate(), 0.0f);
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 3);
}

TEST_F(StatsTest, SkippedAndLostLevelsCountAgainstTheAllTimeRate) {
  lexitro::RecordWin(1);
  lexitro::RecordWin(2);
  lexitro::RecordLoss();
  lexitro::RecordSkip();
  // Two wins out of four finished levels; the loss and the skip both raise the total without
  // adding a win.
  EXPECT_FLOAT_EQ(UserStats::WinRate(), 0.5f);
  EXPECT_EQ(lexitro::PercentText(UserStats::WinRate(), UserData::TotalLevel()), "50%");
  EXPECT_EQ(UserData::TotalLevel(), 4);
  EXPECT_EQ(UserData::CurrentLevel(), 5);
  // A skip touches neither distributions nor average nor rating.
  EXPECT_EQ(UserStats::GuessDistribution(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(UserStats::AverageGuess(), 1.5f);
  // Only the loss moves the rating here, from the starting 34 to 28.
  EXPECT_EQ(UserStats::PlayerElo(), 34 - 6);
}

TEST_F(StatsTest, LossLowersTheRatingBySixButNotBelowZero) {
  UserStats::SetPlayerElo(4);
  // Drops what was logged so far, so the comparison below sees only the lines of the loss.
  lines_.clear();
  lexitro::RecordLoss();
  // 4 - 6 would be -2; the result is held at 0, and the log shows the held value.
  EXPECT_EQ(UserStats::PlayerElo(), 0);
  EXPECT_EQ(LinesAt(engine::LogLevel::Warning), (std::vector<std::string>{"Current elo: 4", "New elo: 0"}));
}

// Two wins and a skip fill both sets of figures, so the checks can tell what is cleared from what
// must stay.
TEST_F(StatsTest, RestartClearsTheRoundAndTheWinStreakOnly) {
  lexitro::RecordWin(3);
  lexitro::RecordWin(3);
  lexitro::RecordSkip();
  lexitro::RecordRestart();
  EXPECT_EQ(UserStats::RoundGuessDistribution(), (std::vector<int>(6, 0)));
  EXPECT_EQ(UserStats::RoundWordsGuessed(), 0);
  EXPECT_EQ(UserStats::RoundWinBySkip(), 0);
  EXPECT_EQ(UserStats::RoundWinRate(), 0.0f);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 0);
  EXPECT_EQ(UserStats::BestStreak(), 2);
  EXPECT_EQ(UserStats::WordsGuessed(), 2);
  EXPECT_EQ(UserStats::GuessDistribution(), (std::vector<int>{0, 0, 2, 0, 0, 0}));
}

TEST_F(StatsTest, BestStreakKeepsTheHighestRun) {
  for (int i = 0; i < 3; ++i) lexitro::RecordWin(2);
  lexitro::RecordLoss();
  lexitro::RecordRestart();
  lexitro::RecordWin(2);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 1);
  // The best streak stays at the earlier three although the current one has started again at 1.
  EXPECT_EQ(UserStats::BestStreak(), 3);
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 0);
}

TEST_F(StatsTest, SkipOfLevelThreeMarksItNotWon) {
  UserData::SetIsWinLevel3(true);
  // A skip at another level must leave the flag alone. It also advances the level to 5, which is
  // why the level is set to 3 again before the second skip.
  UserData::SetCurrentLevel(4);
  lexitro::RecordSkip();
  EXPECT_TRUE(UserData::IsWinLevel3());
  UserData::SetCurrentLevel(3);
  lexitro::RecordSkip();
  EXPECT_FALSE(UserData::IsWinLevel3());
  EXPECT_EQ(UserData::CurrentLevel(), 4);
}

TEST_F(StatsTest, LevelLoadingClearsTheStreakAtThreeAndTheRatingAtTwentyOne) {
  UserStats::SetCurrentWinStreak(2);
  UserStats::SetPlayerElo(80);
  // Neighbours of the two special levels, to show that the resets happen at exactly 3 and 21 and
  // not from there on.
  for (const int level : {1, 2, 4, 20, 22}) lexitro::ApplyLevelLoadStats(level);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 2);
  EXPECT_EQ(UserStats::PlayerElo(), 80);
  lexitro::ApplyLevelLoadStats(3);
  EXPECT_EQ(UserStats::CurrentWinStreak(), 0);
  lexitro::ApplyLevelLoadStats(21);
  EXPECT_EQ(UserStats::PlayerElo(), 34);
}

TEST_F(StatsTest, ProfileRecomputesTheWinRateOnlyOnceALevelIsFinished) {
  // With no finished level there is nothing to divide by, so the stored rate is left as it is.
  // With 1 word out of 4 levels it becomes 0.25.
  UserStats::SetWinRate(0.75f);
  lexitro::RefreshWinRate();
  EXPECT_EQ(UserStats::WinRate(), 0.75f);
  UserData::SetTotalLevel(4);
  UserStats::SetWordsGuessed(1);
  lexitro::RefreshWinRate();
  EXPECT_FLOAT_EQ(UserStats::WinRate(), 0.25f);
}

// The game writes its arrays whole, but a damaged or short array must not crash a win.
TEST_F(StatsTest, WinOnADamagedDistributionCountsWhatParses) {
  // Short arrays are filled with zeros to six rows before the sixth is raised, unreadable pieces
  // count as 0, and a seventh entry is kept: "1|2|" becomes 1, 2, 0, 0, 0, 1.
  const struct {
    const char* stored;  // nullptr: the key is absent
    std::vector<int> after;
  } cases[] = {
      {nullptr, {0, 0, 0, 0, 0, 1}},   {"", {0, 0, 0, 0, 0, 1}},
      {"1|2|", {1, 2, 0, 0, 0, 1}},    {"x|y|z|", {0, 0, 0, 0, 0, 1}},
      {"garbage", {0, 0, 0, 0, 0, 1}}, {"1|1|1|1|1|1|1|", {1, 1, 1, 1, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    for (const char* key : {"user_guess_distribution", "user_round_guess_distribution"}) {
      if (c.stored) {
        store_->SetString(key, c.stored);
      } else {
        store_->DeleteKey(key);
      }
    }
    lexitro::RecordWin(6);
    EXPECT_EQ(UserStats::GuessDistribution(), c.after);
    EXPECT_EQ(UserStats::RoundGuessDistribution(), c.after);
  }
}

// Rows stand for 1 to 6 guesses. A count outside them is still a win and raises the words guessed,
// but no row.
TEST_F(StatsTest, GuessCountOutsideTheRowsChangesNoRow) {
  lexitro::RecordWin(0);
  lexitro::RecordWin(7);
  EXPECT_EQ(UserStats::GuessDistribution(), (std::vector<int>(6, 0)));
  EXPECT_EQ(UserStats::WordsGuessed(), 2);
}

// Stored values can hold anything: counters at the end of int stay there instead of wrapping round
// (a wrap is undefined, and the sanitizer build stops on it).
TEST_F(StatsTest, CountersAtTheEndOfTheirRangeStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  for (const char* key : {"user_current_win_streak", "user_current_lose_streak", "user_best_streak",
                          "user_word_guess", "user_round_word_guess", "user_round_win_by_skip",
                          "user_current_level", "user_total_level"}) {
    store_->SetInt(key, kMax);
  }
  // The full counter sits in the third row, the one that a win with three guesses raises.
  const std::string maxText = std::to_string(kMax) + "|";
  store_->SetString("user_guess_distribution", "0|0|" + maxText + "0|0|0|");
  store_->SetString("user_round_guess_distribution", "0|0|" + maxText + "0|0|0|");

  lexitro::RecordWin(3);
  lexitro::RecordSkip();
  // Set after the win and the skip, so that the loss is what meets it: taking 6 from the smallest
  // int would overflow, and the result must come out as 0.
  store_->SetInt("user_elo", kMin);
  store_->SetInt("user_current_lose_streak", kMax);  // the win cleared it
  lexitro::RecordLoss();

  EXPECT_EQ(UserStats::CurrentWinStreak(), kMax);
  EXPECT_EQ(UserStats::BestStreak(), kMax);
  EXPECT_EQ(UserStats::CurrentLoseStreak(), kMax);
  EXPECT_EQ(UserStats::WordsGuessed(), kMax);
  EXPECT_EQ(UserStats::RoundWordsGuessed(), kMax);
  EXPECT_EQ(UserStats::RoundWinBySkip(), kMax);
  EXPECT_EQ(UserData::CurrentLevel(), kMax);
  EXPECT_EQ(UserData::TotalLevel(), kMax);
  EXPECT_EQ(UserStats::GuessDistribution()[2], kMax);
  EXPECT_EQ(UserStats::RoundGuessDistribution()[2], kMax);
  EXPECT_EQ(UserStats::PlayerElo(), 0);
  // Sums of counters at their maximum also go into the rates, so these must stay finite and not
  // turn negative through an overflow.
  for (float rate : {UserStats::WinRate(), UserStats::RoundWinRate(), UserStats::AverageGuess()}) {
    EXPECT_TRUE(std::isfinite(rate) && rate >= 0.0f) << rate;
  }
}

}  // namespace
