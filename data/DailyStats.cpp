/*
 * Keeps the daily word's counters, streaks and set of played days, and moves them to and from the
 * preference store. Record updates a loaded copy in memory; nothing is stored until Save runs.
 * Lists are stored as comma-separated text, written by JoinInts and read back by ForEachInt.
 */
#include "data/DailyStats.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace lexitro {
namespace {

constexpr const char* kPlayed = "daily_played";
constexpr const char* kWins = "daily_wins";
constexpr const char* kStreak = "daily_streak";
constexpr const char* kBestStreak = "daily_best_streak";
constexpr const char* kDistribution = "daily_distribution";
constexpr const char* kLastPlayed = "daily_last_played";
constexpr const char* kLastWon = "daily_last_won";
constexpr const char* kDays = "daily_days";

std::string JoinInts(const auto& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

// A piece counts only if all of it is an integer: "1,x,3" calls `out` with 1 and 3. An empty text
// calls nothing.
template <class Out>
void ForEachInt(std::string_view text, Out out) {
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error == std::errc() && end == piece.data() + piece.size()) out(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

void DailyStats::Record(int day, bool win, int rows) {
  if (HasPlayed(day)) return;
  days.insert(day);
  played += 1;
  lastPlayed = std::max(lastPlayed, day);
  // A loss leaves lastWon alone, so a win on the next day finds a gap there and starts again at 1.
  if (!win) {
    streak = 0;
    return;
  }
  wins += 1;
  if (rows >= 1 && rows <= 6) distribution[static_cast<std::size_t>(rows - 1)] += 1;
  // Must run before lastWon is updated. With lastWon 7 and streak 3, a win on day 8 gives 4, while
  // a win on day 9 gives 1. The test above 0 stops "none yet" from passing as the day before day
  // 1.
  streak = lastWon == day - 1 && lastWon > 0 ? streak + 1 : 1;
  bestStreak = std::max(bestStreak, streak);
  lastWon = std::max(lastWon, day);
}

// A streak last extended on day 7 still shows on day 8, as that day can still be won, and reads 0
// from day 9.
int DailyStats::ShownStreak(int today) const { return lastWon > 0 && lastWon >= today - 1 ? streak : 0; }

// Adding half the divisor rounds to nearest: 2 wins of 3 give (200 + 1) / 3 = 67.
int DailyStats::WinPercent() const { return played > 0 ? (wins * 100 + played / 2) / played : 0; }

std::string DaysText(const std::set<int>& days) { return JoinInts(days); }

std::set<int> ParseDays(std::string_view text) {
  std::set<int> days;
  ForEachInt(text, [&](int day) { days.insert(day); });
  return days;
}

DailyStats DailyStats::Load() {
  const engine::PrefStore& prefs = engine::GetPrefs();
  DailyStats stats;
  stats.played = std::max(0, prefs.GetInt(kPlayed));
  stats.wins = std::max(0, prefs.GetInt(kWins));
  stats.streak = std::max(0, prefs.GetInt(kStreak));
  stats.bestStreak = std::max(0, prefs.GetInt(kBestStreak));
  std::size_t i = 0;
  ForEachInt(prefs.GetString(kDistribution), [&](int value) {
    // Numbers past the sixth are ignored, and slots the text does not reach stay 0.
    if (i < stats.distribution.size()) stats.distribution[i++] = std::max(0, value);
  });
  stats.lastPlayed = prefs.GetInt(kLastPlayed);
  stats.lastWon = prefs.GetInt(kLastWon);
  stats.days = ParseDays(prefs.GetString(kDays));
  return stats;
}

void DailyStats::Save() const {
  // Stays open until the function returns, so all the writes below belong to one group.
  engine::PrefTransaction group;
  engine::PrefStore& prefs = engine::GetPrefs();
  prefs.SetInt(kPlayed, played);
  prefs.SetInt(kWins, wins);
  prefs.SetInt(kStreak, streak);
  prefs.SetInt(kBestStreak, bestStreak);
  prefs.SetString(kDistribution, JoinInts(distribution));
  prefs.SetInt(kLastPlayed, lastPlayed);
  prefs.SetInt(kLastWon, lastWon);
  prefs.SetString(kDays, DaysText(days));
}

}  // namespace lexitro
