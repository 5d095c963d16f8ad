/*
 * Turns wins, losses, skips, a first run and a new round into updates of the stored counts,
 * streaks, rating and rates. Nothing is held in memory between calls: the rules read UserStats and
 * UserData, compute, and write back. Where a rule changes both counts and a rate, the counts go
 * first, because the rate is worked out from what the store then holds.
 */
#include "data/StatsRules.h"

#include <algorithm>
#include <string>

#include "data/DayText.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

constexpr int kLossEloChange = 6;

// The denominator must not be 0; callers either raise a count first or test for it.
float Ratio(int numerator, int denominator) {
  return static_cast<float>(numerator) / static_cast<float>(denominator);
}

int RoundDenominator() { return SaturatingAdd(UserStats::RoundWordsGuessed(), UserStats::RoundWinBySkip()); }

void CountLevelFinished() {
  UserData::SetCurrentLevel(SaturatingAdd(UserData::CurrentLevel(), 1));
  UserData::SetTotalLevel(SaturatingAdd(UserData::TotalLevel(), 1));
}

// Runs after CountLevelFinished in the rules that end a level: 3 words over 4 levels is 0.75, and
// a loss then gives 3 / 5 = 0.6.
void StoreWinRate() { UserStats::SetWinRate(Ratio(UserStats::WordsGuessed(), UserData::TotalLevel())); }

std::vector<int> SixZeros() { return std::vector<int>(kDistributionSize, 0); }

// The guess count must be 1 to 6, which RecordWin checks; a win in 4 raises index 3.
std::vector<int> WithOneMore(std::vector<int> counts, int guesses) {
  counts = PadDistribution(std::move(counts));
  int& count = counts[static_cast<std::size_t>(guesses - 1)];
  count = SaturatingAdd(count, 1);
  return counts;
}

}  // namespace

// Only lengthens: a vector with more than six elements comes back unchanged.
std::vector<int> PadDistribution(std::vector<int> counts) {
  if (counts.size() < kDistributionSize) counts.resize(kDistributionSize, 0);
  return counts;
}

void RecordFirstRun() {
  UserData::SetIsNewDay(true);
  UserData::SetIsFirstTimeOpenGame(false);
  UserStats::SetGuessDistribution(SixZeros());
  UserStats::SetRoundGuessDistribution(SixZeros());
  UserStats::SetRoundWinRate(0.0f);
  UserStats::SetWinRate(0.0f);
  UserData::SetCurrentDay(TodayDayText());
}

void RecordWin(int guesses) {
  // The rating change is the caller's, made just before.
  // Streaks.
  const int streak = SaturatingAdd(UserStats::CurrentWinStreak(), 1);
  UserStats::SetCurrentWinStreak(streak);
  if (UserStats::BestStreak() < streak) UserStats::SetBestStreak(streak);
  UserStats::SetCurrentLoseStreak(0);

  // The old average and count.
  const float average = UserStats::AverageGuess();
  // Read before the count grows, as the mean at the end weights the old average by it: average 4
  // over 3 words and a win in 2 gives (4 × 3 + 2) / 4 = 3.5.
  const int words = UserStats::WordsGuessed();

  // Counts.
  UserStats::SetWordsGuessed(SaturatingAdd(words, 1));
  UserStats::SetRoundWordsGuessed(SaturatingAdd(UserStats::RoundWordsGuessed(), 1));

  // Distributions; a guess count outside 1..6 has no row to count in.
  if (guesses >= 1 && guesses <= static_cast<int>(kDistributionSize)) {
    UserStats::SetGuessDistribution(WithOneMore(UserStats::GuessDistribution(), guesses));
    UserStats::SetRoundGuessDistribution(WithOneMore(UserStats::RoundGuessDistribution(), guesses));
  } else {
    // Such a win still enters the word counts, the rates and the mean.
    engine::Log::Warning("Win with " + std::to_string(guesses) +
                         " guesses is not counted in the distribution");
  }

  // Round rate.
  UserStats::SetRoundWinRate(Ratio(UserStats::RoundWordsGuessed(), RoundDenominator()));

  // Level counts and the all-time rate.
  CountLevelFinished();
  StoreWinRate();

  // Running mean of the guesses.
  UserStats::SetAverageGuess((average * static_cast<float>(words) + static_cast<float>(guesses)) /
                             (static_cast<float>(words) + 1.0f));
}

void RecordLoss() {
  CountLevelFinished();
  StoreWinRate();
  // The floor keeps the rating from going negative: 4 - 6 is stored as 0.
  UserStats::SetPlayerElo(std::max(0, SaturatingAdd(UserStats::PlayerElo(), -kLossEloChange)));
  UserStats::SetCurrentLoseStreak(SaturatingAdd(UserStats::CurrentLoseStreak(), 1));
  // The lost level counts in the round's denominator without being stored anywhere.
  UserStats::SetRoundWinRate(Ratio(UserStats::RoundWordsGuessed(), SaturatingAdd(RoundDenominator(), 1)));
}

void RecordSkip() {
  // Tested before CountLevelFinished moves the current level on.
  if (UserData::CurrentLevel() == Const::PLACEMENT_LEVEL) UserData::SetIsWinLevel3(false);
  CountLevelFinished();
  StoreWinRate();
  UserStats::SetRoundWinBySkip(SaturatingAdd(UserStats::RoundWinBySkip(), 1));
  UserStats::SetRoundWinRate(Ratio(UserStats::RoundWordsGuessed(), RoundDenominator()));
}

void RecordRestart() {
  UserStats::SetRoundGuessDistribution(SixZeros());
  UserStats::SetRoundWordsGuessed(0);
  UserStats::SetRoundWinBySkip(0);
  // Written directly, since the round's denominator is now 0 and Ratio could not be used.
  UserStats::SetRoundWinRate(0.0f);
  UserStats::SetCurrentWinStreak(0);
}

void ApplyLevelLoadStats(int level) {
  if (level == Const::PLACEMENT_LEVEL) UserStats::SetCurrentWinStreak(0);
  if (level == Const::FIRST_RATED_LEVEL) UserStats::SetPlayerElo(Const::DEFAULT_ELO);
}

void RefreshWinRate() {
  if (UserData::TotalLevel() != 0) StoreWinRate();
}

}  // namespace lexitro
