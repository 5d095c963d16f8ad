/*
 * Keeps the launch counters in the typed preference layer and advances them once per launch in
 * CountSession. After a salvage, DropSalvagedOutOfRange removes values that do not fit, and
 * MatchFirstRunFlag then settles a first-run flag that is gone.
 */
#include "data/SDKLogsPrefs.h"

#include <limits>

#include "data/SDKPlayerPrefs.h"
#include "data/SaveRepair.h"
#include "engine/Clock.h"

namespace lexitro {
namespace {

using P = SDKPlayerPrefs;

constexpr const char* kSessionId = "session_id";
constexpr const char* kFirstRun = "first_run";
constexpr const char* kFirstOpenTime = "first_open_time";
constexpr const char* kEngageDay = "engage_day";
constexpr const char* kDayFromInstall = "day_from_install";

// Only Local times are converted; any other kind is taken as already being UTC.
engine::DateTime AsUtc(const engine::DateTime& t) {
  return t.kind == engine::DateTimeKind::Local ? t.ToUniversalTime() : t;
}

}  // namespace

int SDKLogsPrefs::SessionId() { return P::GetInt(kSessionId, -1); }
void SDKLogsPrefs::SetSessionId(int value) { P::SetInt(kSessionId, value); }
bool SDKLogsPrefs::FirstRun() { return P::GetBoolean(kFirstRun, true); }
void SDKLogsPrefs::SetFirstRun(bool value) { P::SetBoolean(kFirstRun, value); }
engine::DateTime SDKLogsPrefs::FirstOpenTime() {
  return P::GetDateTime(kFirstOpenTime, engine::GetClock().UnbiasedNow().AddDays(-1));
}
void SDKLogsPrefs::SetFirstOpenTime(const engine::DateTime& value) { P::SetDateTime(kFirstOpenTime, value); }
int SDKLogsPrefs::EngageDay() { return P::GetInt(kEngageDay, -1); }
void SDKLogsPrefs::SetEngageDay(int value) { P::SetInt(kEngageDay, value); }
int SDKLogsPrefs::DayFromInstall() { return P::GetInt(kDayFromInstall, -1); }
void SDKLogsPrefs::SetDayFromInstall(int value) { P::SetInt(kDayFromInstall, value); }

// Each check returns whether it dropped its key, so the sum is the number dropped. The lower bound
// -1 admits the default. The day count may be any int, as it goes negative when the clock reads
// earlier than the first open.
int SDKLogsPrefs::DropSalvagedOutOfRange() {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  return salvage_check::Int(kSessionId, -1, kMost) + salvage_check::Flag(kFirstRun) +
         salvage_check::Text(kFirstOpenTime) + salvage_check::Int(kEngageDay, -1, kMost) +
         salvage_check::Int(kDayFromInstall, kLeast, kMost);
}

void SDKLogsPrefs::MatchFirstRunFlag(bool progressKept) {
  // HasKey has to be asked before FirstRun(), because reading an absent flag stores true and the
  // loss would no longer show. A stored session id proves that a launch was counted.
  if (!P::HasKey(kFirstRun) && (progressKept || P::HasKey(kSessionId))) SetFirstRun(false);
}

// 47 hours give 1, and 30 hours backwards give -1.
int WholeDaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
  return static_cast<int>((AsUtc(to).ticks - AsUtc(from).ticks) / engine::DateTime::kTicksPerDay);
}

SessionCount CountSession(const engine::DateTime& now) {
  SessionCount count;
  // The session id grows by 1, so the first session is 0.
  count.sessionId = SDKLogsPrefs::SessionId() + 1;
  SDKLogsPrefs::SetSessionId(count.sessionId);

  // The first run records the first-open time.
  if (SDKLogsPrefs::FirstRun()) {
    count.firstRun = true;
    SDKLogsPrefs::SetFirstRun(false);
    // Must be stored before FirstOpenTime is read below, so that the first launch counts 0 days.
    SDKLogsPrefs::SetFirstOpenTime(now);
  }

  // A changed day count is a new day of play.
  const int days = WholeDaysBetween(SDKLogsPrefs::FirstOpenTime(), now);
  count.engageDay = SDKLogsPrefs::EngageDay();
  // On the first launch 0 differs from the default -1, so the engage day goes from -1 to 0. A
  // launch 25 hours after the first open then makes it 1, however many launches came between. A
  // count that falls also differs and adds one.
  if (days != SDKLogsPrefs::DayFromInstall()) {
    ++count.engageDay;
    SDKLogsPrefs::SetEngageDay(count.engageDay);
  }
  SDKLogsPrefs::SetDayFromInstall(days);
  count.dayFromInstall = days;
  return count;
}

}  // namespace lexitro
