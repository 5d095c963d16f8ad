#pragma once

#include <string>

#include "engine/DateTime.h"

namespace lexitro {

// The text that names a calendar day: the date at midnight in the general date-and-time form,
// e.g. "12/23/2025 12:00:00 AM". Only ever compared for equality with another day's text.
std::string DayText(const engine::DateTime& localTime);
// Today's text on the installed clock's local time.
std::string TodayDayText();

}  // namespace lexitro
