#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace lexitro {

// The daily word's statistics, kept apart from the levels' under `daily_` keys.
struct DailyStats {
  int played = 0;  // days played to their end
  int wins = 0;
  int streak = 0;  // as stored: see ShownStreak for the one to show
  int bestStreak = 0;
  std::array<int, 6> distribution{};  // wins by rows used, 1 to 6
  int lastPlayed = 0;                 // day numbers; 0: none yet
  int lastWon = 0;
  std::set<int> days;  // every day played

  bool HasPlayed(int day) const { return days.count(day) > 0; }

  // A day played to its end: a win in `rows` (1 to 6) or a loss. The streak grows by one when the
  // last day won is the day before, else starts at 1; a loss ends it. A day already played counts
  // nothing again.
  void Record(int day, bool win, int rows);
  // The streak as it reads on `today`: 0 once the last day won is before yesterday.
  int ShownStreak(int today) const;
  // 0 to 100, rounded to the nearest whole per cent; 0 before anything is played.
  int WinPercent() const;

  static DailyStats Load();
  void Save() const;
};

// The stored form of the set of days, "1,2,5"; unreadable pieces are skipped.
std::string DaysText(const std::set<int>& days);
std::set<int> ParseDays(std::string_view text);

}  // namespace lexitro
