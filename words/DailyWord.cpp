/*
 * Turns the local date into a day number and the day number into a word of the daily list. Dates
 * become plain day counts first, so month lengths and leap years need no care elsewhere.
 * TodaysDailyWord runs the whole path: clock, day number, cached list, entry.
 */
#include "words/DailyWord.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "words/TextResource.h"

namespace lexitro {
namespace {

constexpr const char* kDailyFile = "daily.json";

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // therefore belong to the year before.
  const int y = year - (month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted by 399 to round down instead.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Days since 1 March. For 31 December the month index is 9: (153 * 9 + 2) / 5 = 275, plus 30
  // gives 305.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long>(era) * 146097 + doe - 719468;
}

const long kDayZero = DaysFromCivil(2026, 12, 31);

}  // namespace

int DailyDayNumber(int year, int month, int day) {
  return static_cast<int>(DaysFromCivil(year, month, day) - kDayZero);
}

int DailyDayNumber(const engine::DateTime& local) {
  return DailyDayNumber(local.Year(), local.Month(), local.Day());
}

std::string DailyDateText(int dayNumber) {
  // The inverse of DaysFromCivil (civil_from_days).
  const long z = kDayZero + dayNumber + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month index counted from March. Day 305 gives 1527 / 153 = 9, then day 305 - 275 + 1 = 31 and
  // month 12, reversing the example in DaysFromCivil.
  const long mp = (5 * doy + 2) / 153;
  const long day = doy - (153 * mp + 2) / 5 + 1;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[80];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", year, month, day);
  return text;
}

int SecondsToLocalMidnight(const engine::DateTime& local) {
  const int into = local.Hour() * 3600 + local.Minute() * 60 + local.Second();
  // Exactly at midnight the result is a full 86400, not 0; at 23:59:59 it is 1. The day is taken
  // as 24 hours long.
  return 86400 - into;
}

std::optional<std::string> DailyAnswer(const std::vector<std::string>& list, int dayNumber) {
  if (dayNumber < 1 || list.empty()) return std::nullopt;
  // With three words, days 1, 2 and 3 take entries 0, 1 and 2, and day 4 starts over. The check
  // above keeps the subtraction from going negative before the unsigned cast.
  return list[static_cast<std::size_t>(dayNumber - 1) % list.size()];
}

std::vector<std::string> ParseDailyList(std::string_view text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> words;
  if (!root.is_array()) {
    engine::Log::Error("daily list: not a JSON list");
    return words;
  }
  for (const auto& word : root) {
    if (!word.is_string() || word.get<std::string>().size() != 5) {
      engine::Log::Error("daily list: an entry is no five-letter word");
      // One bad entry rejects the whole list. Dropping just that entry would move the later words
      // to other days. The length tested is in bytes.
      return {};
    }
    words.push_back(word.get<std::string>());
  }
  return words;
}

const std::vector<std::string>& ShippedDailyList() {
  // Tests point the assets at other folders; each folder's list is read once.
  static std::string folder;
  static std::vector<std::string> list;
  static bool read = false;
  const std::string current = engine::AssetDir();
  // The flag forces the first read even if the folder's name is empty. A failed read also counts
  // as done, leaving the list empty until the folder changes.
  if (!read || folder != current) {
    read = true;
    folder = current;
    const std::optional<std::string> text = LoadWordsFile(kDailyFile);
    list = text ? ParseDailyList(*text) : std::vector<std::string>{};
  }
  return list;
}

int TodayDailyNumber() { return DailyDayNumber(engine::GetClock().Now()); }

std::string TodaysDailyWord() { return DailyAnswer(ShippedDailyList(), TodayDailyNumber()).value_or(""); }

}  // namespace lexitro
