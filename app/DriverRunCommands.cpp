// The driver's commands that start runs and move time: start, restart, quit, advance, frames, seed,
// date and clock.
#include <cmath>
#include <cstdio>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Random.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// Works once per driver host: after a start, a further run has to come from restart, which does
// not check started().
Json Start(Driver& d, const DriverCommand&) {
  if (d.host().started()) throw CommandError("already started");
  if (const auto& running = d.host().alreadyRunning()) throw CommandError(*running);
  d.StartRun();
  return Json{{"ok", true}, {"scene", "Splash"}};
}

// Ends the run as a killed process would, then launches again on the same data folder.
Json Restart(Driver& d, const DriverCommand&) {
  // The old run is dropped before the store is opened again, and alreadyRunning() is asked after
  // that, so it reflects the new opening. If it refuses, the old run is already gone.
  d.host().Abandon();
  d.host().OpenStore();
  if (const auto& running = d.host().alreadyRunning()) throw CommandError(*running);
  d.StartRun();
  return Json{{"ok", true}, {"scene", "Splash"}};
}

// One command runs at most a day of frames: more is a typo, and would hold the driver for hours.
constexpr long kMaxFrames = 86'400 * 60;

// Tries the end time on both clocks before the first frame, so a run that would pass the last date
// is refused whole instead of stopping partway.
Json RunFramesChecked(Driver& d, long frames) {
  d.RunningApp();
  const double seconds = static_cast<double>(frames) * Driver::kStep;
  if (!d.clock().UtcNow().TryAddSeconds(seconds) || !d.clock().UnbiasedNow().TryAddSeconds(seconds)) {
    throw CommandError("the clock cannot move that far (the date would pass 9999-12-31)");
  }
  return d.RunFrames(frames);
}

Json Advance(Driver& d, const DriverCommand& c) {
  const double seconds = NumberArg(c.Arg(0), "advance");
  if (seconds < 0) throw CommandError("advance needs a positive duration");
  if (seconds > 86'400) throw CommandError("advance runs at most a day (86400 seconds) at once: " + c.Arg(0));
  // Rounding keeps a quotient that lands just below a whole number from losing a frame. At 60
  // frames a second, 1.5 seconds gives 90 frames, and 0.005 seconds gives none.
  return RunFramesChecked(d, std::lround(seconds / Driver::kStep));
}

Json Frames(Driver& d, const DriverCommand& c) {
  const auto count = ParseInteger(c.Arg(0));
  if (!count || *count < 0) throw CommandError("frames needs a whole number >= 0: " + c.Arg(0));
  if (*count > kMaxFrames) throw CommandError("frames runs at most a day (5184000 frames) at once: " + c.Arg(0));
  // The limit checked above makes this cast lossless even where long has 32 bits.
  return RunFramesChecked(d, static_cast<long>(*count));
}

Json Seed(Driver& d, const DriverCommand& c) {
  const auto seed = ParseInteger(c.Arg(0));
  // A negative seed has to be refused before the cast to unsigned, where -1 would turn into the
  // largest 64-bit value.
  if (!seed || *seed < 0) throw CommandError("seed needs a whole number >= 0: " + c.Arg(0));
  d.random().Reseed(static_cast<std::uint64_t>(*seed));
  return Json{{"ok", true}, {"seed", *seed}};
}

Json SetDate(Driver& d, const DriverCommand& c) {
  const std::string& value = c.Arg(0);
  int y = 0, m = 0, day = 0;
  char tail = 0;
  // The trailing %c detects extra text: "2024-05-01" fills three fields, while "2024-05-01x" fills
  // four and is refused.
  if (std::sscanf(value.c_str(), "%4d-%2d-%2d%c", &y, &m, &day, &tail) != 3 || m < 1 || m > 12 || day < 1 ||
      day > 31 || y < 1) {
    throw CommandError("date needs YYYY-MM-DD: " + value);
  }
  const engine::DateTime check = engine::DateTime::FromCivil(y, m, day, 0, 0, 0, engine::DateTimeKind::Utc);
  // The range check above accepts day 31 in any month. Reading the month and day back catches
  // dates such as April 31, provided FromCivil does not return them unchanged.
  if (check.Month() != m || check.Day() != day) throw CommandError("no such date: " + value);
  if (!d.clock().SetLocalDate(y, m, day)) throw CommandError("the clock cannot hold " + value + " at this time of day");
  return Json{{"ok", true}, {"local", d.clock().Now().ToIsoString()}};
}

Json MoveClock(Driver& d, const DriverCommand& c) {
  const std::string& value = c.Arg(0);
  // The plus sign is required and then cut off, so "+90" is read as 90. "+-5" gets past this line
  // and is refused by the sign check below.
  if (value.empty() || value[0] != '+') throw CommandError("clock needs +SECONDS: " + value);
  const double seconds = NumberArg(value.substr(1), "clock");
  if (seconds < 0) throw CommandError("clock moves forward only");
  // Unlike advance, this moves the clock in one jump and runs no frames here.
  if (!d.clock().Advance(seconds)) throw CommandError("the clock cannot move that far (the date would pass 9999-12-31)");
  return Json{{"ok", true},
              {"local", d.clock().Now().ToIsoString()},
              {"unbiased", d.clock().UnbiasedNow().ToIsoString()}};
}

}  // namespace

void RegisterRunCommands(DriverCommandTable& table) {
  table.Add("start", "start", 0, 0, Start);
  table.Add("restart", "restart", 0, 0, Restart);
  table.Add("quit", "quit", 0, 0, [](Driver& d, const DriverCommand&) {
    // Quitting is a request, so this handler still returns its answer.
    d.RequestQuit();
    return Json{{"ok", true}};
  });
  table.Add("advance", "advance SECONDS", 1, 1, Advance);
  table.Add("frames", "frames N", 1, 1, Frames);
  table.Add("seed", "seed N", 1, 1, Seed);
  table.Add("date", "date YYYY-MM-DD", 1, 1, SetDate);
  table.Add("clock", "clock +SECONDS", 1, 1, MoveClock);
}

}  // namespace lexitro
