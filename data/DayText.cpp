/*
 * Drops the time of day from a local time and prints month and day unpadded, so one calendar day
 * gives one text.
 */
#include "data/DayText.h"

#include <cstdio>

#include "engine/Clock.h"

namespace lexitro {

std::string DayText(const engine::DateTime& localTime) {
  const engine::DateTime day = localTime.Date();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d 12:00:00 AM", day.Month(), day.Day(), day.Year());
  return buf;
}

std::string TodayDayText() { return DayText(engine::GetClock().Now()); }

}  // namespace lexitro
