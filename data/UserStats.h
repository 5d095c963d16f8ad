#pragma once

#include <vector>

namespace lexitro {

// The player's statistics in the preference store: getters read, setters ("Set" + name) write.
class UserStats {
 public:
  static int CurrentWinStreak();  // default 0
  static void SetCurrentWinStreak(int value);
  static int CurrentLoseStreak();  // default 0
  static void SetCurrentLoseStreak(int value);
  static int BestStreak();  // default 0
  static void SetBestStreak(int value);
  static int WordsGuessed();  // default 0
  static void SetWordsGuessed(int value);
  static int RoundWordsGuessed();  // default 0
  static void SetRoundWordsGuessed(int value);
  static int RoundWinBySkip();  // default 0
  static void SetRoundWinBySkip(int value);
  static float WinRate();  // default 0
  static void SetWinRate(float value);
  static float RoundWinRate();  // default 0
  static void SetRoundWinRate(float value);
  static float AverageGuess();  // default 0
  static void SetAverageGuess(float value);
  // Element i counts the wins with i + 1 guesses; an absent key reads as empty.
  static std::vector<int> GuessDistribution();
  static void SetGuessDistribution(const std::vector<int>& value);
  static std::vector<int> RoundGuessDistribution();
  static void SetRoundGuessDistribution(const std::vector<int>& value);
  // After a salvage (SaveRepair.h): drops the values out of range; gives how many keys went.
  static int DropSalvagedOutOfRange();
  // Whether any count of the player's play is stored (the first run's zeros are none).
  static bool HasSavedStats();
  // Both distributions, six zeros where absent, as the first run would have left them.
  static void WriteMissingDistributions();
  static int PlayerElo();  // default 34
  // Logs the warnings "Current elo: {old}" before and "New elo: {stored}" after storing.
  static void SetPlayerElo(int value);
};

}  // namespace lexitro
