#include "data/UserStats.h"

#include <string>

#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

using P = SDKPlayerPrefs;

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
float UserStats::WinRate() { return P::GetFloat(kWinRate, 0.0f); }
void UserStats::SetWinRate(float value) { P::SetFloat(kWinRate, value); }
float UserStats::RoundWinRate() { return P::GetFloat(kRoundWinRate, 0.0f); }
void UserStats::SetRoundWinRate(float value) { P::SetFloat(kRoundWinRate, value); }
float UserStats::AverageGuess() { return P::GetFloat(kAverageGuess, 0.0f); }
void UserStats::SetAverageGuess(float value) { P::SetFloat(kAverageGuess, value); }
std::vector<int> UserStats::GuessDistribution() { return P::GetIntArray(kGuessDistribution); }
void UserStats::SetGuessDistribution(const std::vector<int>& value) {
  P::SetIntArray(kGuessDistribution, value);
}
std::vector<int> UserStats::RoundGuessDistribution() { return P::GetIntArray(kRoundGuessDistribution); }
void UserStats::SetRoundGuessDistribution(const std::vector<int>& value) {
  P::SetIntArray(kRoundGuessDistribution, value);
}

int UserStats::PlayerElo() { return P::GetInt(kElo, Const::DEFAULT_ELO); }
void UserStats::SetPlayerElo(int value) {
  engine::Log::Warning("Current elo: " + std::to_string(PlayerElo()));
  P::SetInt(kElo, value);
  engine::Log::Warning("New elo: " + std::to_string(PlayerElo()));
}

}  // namespace lexitro
