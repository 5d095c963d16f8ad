#pragma once

#include "engine/DateTime.h"

namespace lexitro {

// The launch counters kept by the start-up sequence.
class SDKLogsPrefs {
 public:
  static int SessionId();  // default -1
  static void SetSessionId(int value);
  static bool FirstRun();  // default true, read through GetBoolean
  static void SetFirstRun(bool value);
  // Default: the unbiased clock's now minus one day.
  static engine::DateTime FirstOpenTime();
  static void SetFirstOpenTime(const engine::DateTime& value);
  static int EngageDay();  // default -1
  static void SetEngageDay(int value);
  static int DayFromInstall();  // default -1
  static void SetDayFromInstall(int value);

  // After a salvage (SaveRepair.h): drops the values out of range; gives how many keys went.
  static int DropSalvagedOutOfRange();
  // A lost first-run flag is "not first" again when anything of the player was kept.
  static void MatchFirstRunFlag(bool progressKept);
};

// What one counted launch left in the counters.
struct SessionCount {
  int sessionId = 0;
  bool firstRun = false;  // this was the first launch ever counted
  int dayFromInstall = 0;
  int engageDay = 0;
};

// Counts one launch at `now` (the unbiased clock), in order: the session id grows by 1; on the
// first run the first-open time becomes now; the engage day grows when the whole days since the
// first open differ from the stored day count, which then takes the new count.
SessionCount CountSession(const engine::DateTime& now);

// Whole days from `from` to `to`, truncated toward zero; both are compared in UTC.
int WholeDaysBetween(const engine::DateTime& from, const engine::DateTime& to);

}  // namespace lexitro
