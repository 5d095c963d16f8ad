/*
 * Maps the player's streaks, word counts, rates, guess distributions and rating onto keys of the
 * preference store. The accessors only read and write; the arithmetic that keeps the values
 * consistent with each other is in StatsRules, so setting one value here does not update another.
 * After a salvage, DropSalvagedOutOfRange removes bad values, HasSavedStats tells whether any
 * played statistics remain, and WriteMissingDistributions fills in the arrays that are gone.
 */
#include "data/UserStats.h"

#include <limits>
#include <string>

#include "data/SDKPlayerPrefs.h"
#include "data/SaveRepair.h"
#include "data/StatsRules.h"
#include "engine/Log.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

using P = SDKPlayerPrefs;

// Some texts differ from the property's name, such as "user_word_guess" for WordsGuessed, and
// renaming one would orphan the saved value.
constexpr const char* kCurrentWinStreak = "user_current_win_streak";
constexpr const char* kCurrentLoseStreak = "user_current_lose_streak";
constexpr const char* kBestStreak = "user_best_streak";
constexpr const char* kWordsGuessed = "user_word_guess";
constexpr const char* kRoundWordsGuessed = "user_round_word_guess";
constexpr const char* kRoundWinBySkip = "user_round_win_by_skip";
constexpr const char* kWinRate = "user_win_rate";
constexpr const char* kRoundWinRate = "user_round_win_rate";
constexpr const char* kAverageGuess = "user_average_guess";
constexpr const char* kGuessDistribution = "user_guess_distribution";
constexpr const char* kRoundGuessDistribution = "user_round_guess_distribution";
constexpr const char* kElo = "user_elo";

}  // namespace

int UserStats::CurrentWinStreak() { return P::GetInt(kCurrentWinStreak, 0); }
void UserStats::SetCurrentWinStreak(int value) { P::SetInt(kCurrentWinStreak, value); }
int UserStats::CurrentLoseStreak() { return P::GetInt(kCurrentLoseStreak, 0); }
void UserStats::SetCurrentLoseStreak(int value) { P::SetInt(kCurrentLoseStreak, value); }
int UserStats::BestStreak() { return P::GetInt(kBestStreak, 0); }
void UserStats::SetBestStreak(int value) { P::SetInt(kBestStreak, value); }
int UserStats::WordsGuessed() { return P::GetInt(kWordsGuessed, 0); }
void UserStats::SetWordsGuessed(int value) { P::SetInt(kWordsGuessed, value); }
int UserStats::RoundWordsGuessed() { return P::GetInt(kRoundWordsGuessed, 0); }
void UserStats::SetRoundWordsGuessed(int value) { P::SetInt(kRoundWordsGuessed, value); }
int UserStats::RoundWinBySkip() { return P::GetInt(kRoundWinBySkip, 0); }
void UserStats::SetRoundWinBySkip(int value) { P::SetInt(kRoundWinBySkip, value); }
// A fraction from 0 to 1, not a percentage; PercentText does the scaling.
float UserStats::WinRate() { return P::GetFloat(kWinRate, 0.0f); }
void UserStats::SetWinRate(float value) { P::SetFloat(kWinRate, value); }
float UserStats::RoundWinRate() { return P::GetFloat(kRoundWinRate, 0.0f); }
void UserStats::SetRoundWinRate(float value) { P::SetFloat(kRoundWinRate, value); }
float UserStats::AverageGuess() { return P::GetFloat(kAverageGuess, 0.0f); }
void UserStats::SetAverageGuess(float value) { P::SetFloat(kAverageGuess, value); }
// Returned as stored, possibly with fewer than six elements, so pass it through PadDistribution
// before indexing. Index 0 holds the wins in one guess.
std::vector<int> UserStats::GuessDistribution() { return P::GetIntArray(kGuessDistribution); }
void UserStats::SetGuessDistribution(const std::vector<int>& value) {
  P::SetIntArray(kGuessDistribution, value);
}
std::vector<int> UserStats::RoundGuessDistribution() { return P::GetIntArray(kRoundGuessDistribution); }
void UserStats::SetRoundGuessDistribution(const std::vector<int>& value) {
  P::SetIntArray(kRoundGuessDistribution, value);
}

int UserStats::DropSalvagedOutOfRange() {
  constexpr int kMost = std::numeric_limits<int>::max();
  int dropped = 0;
  for (const char* key : {kCurrentWinStreak, kCurrentLoseStreak, kBestStreak, kWordsGuessed,
                          kRoundWordsGuessed, kRoundWinBySkip, kElo}) {
    // Zero is valid for the rating too, as RecordLoss stops there. A dropped rating reads as
    // DEFAULT_ELO.
    dropped += salvage_check::Int(key, 0, kMost);
  }
  dropped += salvage_check::Float(kWinRate, 0.0f, 1.0f);
  dropped += salvage_check::Float(kRoundWinRate, 0.0f, 1.0f);
  // A mean of guesses cannot exceed the six rows: 6.5 is dropped, while 0 is the value before the
  // first win.
  dropped += salvage_check::Float(kAverageGuess, 0.0f, static_cast<float>(kDistributionSize));
  for (const char* key : {kGuessDistribution, kRoundGuessDistribution}) {
    // Shorter arrays pass, but seven elements or a single negative count drop the whole array.
    dropped += salvage_check::IntArray(key, kDistributionSize, 0, kMost);
  }
  return dropped;
}

// The rates and distributions are not consulted because RecordFirstRun writes them, so their
// presence does not show that a level was played.
bool UserStats::HasSavedStats() {
  for (const char* key : {kWordsGuessed, kBestStreak, kCurrentWinStreak, kCurrentLoseStreak, kElo}) {
    if (P::HasKey(key)) return true;
  }
  return false;
}

void UserStats::WriteMissingDistributions() {
  for (const char* key : {kGuessDistribution, kRoundGuessDistribution}) {
    // Only an absent array is written, so counts that survived the salvage are kept.
    if (!P::HasKey(key)) P::SetIntArray(key, std::vector<int>(kDistributionSize, 0));
  }
}

int UserStats::PlayerElo() { return P::GetInt(kElo, Const::DEFAULT_ELO); }
// No floor is applied here; RecordLoss limits its own result to 0. The rating is read again after
// the write, so the second log line shows what the store returns.
void UserStats::SetPlayerElo(int value) {
  engine::Log::Warning("Current elo: " + std::to_string(PlayerElo()));
  P::SetInt(kElo, value);
  engine::Log::Warning("New elo: " + std::to_string(PlayerElo()));
}

}  // namespace lexitro
