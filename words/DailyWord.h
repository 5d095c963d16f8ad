#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace lexitro {

// The daily word: one answer a day, the same on every install. Day N counts local calendar days
// since 2026-12-31 (2027-01-01 is day 1); day N plays entry (N - 1) mod length of the daily list,
// assets/words/daily.json. Before day 1 there is no daily.

// The day number of a local date: its calendar day, whatever the time of day. 0 or less before day 1.
int DailyDayNumber(const engine::DateTime& local);
int DailyDayNumber(int year, int month, int day);
// "YYYY-MM-DD" of day N.
std::string DailyDateText(int dayNumber);
// Seconds from `local` to the next local midnight, in (0, 86400].
int SecondsToLocalMidnight(const engine::DateTime& local);

// Day N's answer from a list, or nullopt before day 1 or from an empty list.
std::optional<std::string> DailyAnswer(const std::vector<std::string>& list, int dayNumber);

// The shipped daily list: the upper-case words of daily.json, read once per assets folder. Empty
// (logged) when the file is missing or is no list of words.
const std::vector<std::string>& ShippedDailyList();
std::vector<std::string> ParseDailyList(std::string_view text);

// Today's day number on the installed clock, and its word ("" when there is no daily today).
int TodayDailyNumber();
std::string TodaysDailyWord();

}  // namespace lexitro
