/*
 * Supplies the current time from the machine's chrono clocks or from two stored moments that move
 * only on request. Each implementation follows two timelines, one that a change of date moves and
 * one that it leaves alone, and derives local time from UTC at each read. GetClock and SetClock
 * share one slot.
 */
#include "engine/Clock.h"

#include <chrono>
#include <utility>

#include "engine/Injectable.h"

namespace engine {
namespace {

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double MonoSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : startWall_(WallSeconds()), startMono_(MonoSeconds()) {}

DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(); }
DateTime SystemClock::UtcNow() const { return DateTime::FromUnixSeconds(WallSeconds()); }
DateTime SystemClock::UnbiasedNow() const {
  // Wall time at construction plus the steady time elapsed since. Built at wall 1000 s and steady
  // 50 s, a read at steady 80 s gives 1030 s, whatever the device's time was set to meanwhile.
  return DateTime::FromUnixSeconds(startWall_ + (MonoSeconds() - startMono_));
}

ManualClock::ManualClock(DateTime utcStart) : utc_(utcStart.ToUniversalTime()), unbiased_(utc_) {}

DateTime ManualClock::Now() const { return utc_.ToLocalTime(); }
DateTime ManualClock::UtcNow() const { return utc_; }
DateTime ManualClock::UnbiasedNow() const { return unbiased_; }

bool ManualClock::SetLocalDate(int year, int month, int day) {
  if (year < 1 || year > 9999) return false;
  const DateTime local = Now();
  // Hour, minute and second are kept; the fraction of a second is dropped.
  const DateTime moved =
      DateTime::FromCivil(year, month, day, local.Hour(), local.Minute(), local.Second(), DateTimeKind::Local);
  if (!moved.InRange()) return false;
  const DateTime utc = moved.ToUniversalTime();
  // The way back is checked too, because Now() converts utc_ to local time on each call.
  if (!utc.InRange() || !utc.ToLocalTime().InRange()) return false;
  utc_ = utc;
  return true;
}

bool ManualClock::Advance(double seconds) {
  // Both results are worked out before either is stored, so a failure cannot leave the two
  // timelines apart.
  const std::optional<DateTime> utc = utc_.TryAddSeconds(seconds);
  const std::optional<DateTime> unbiased = unbiased_.TryAddSeconds(seconds);
  if (!utc || !unbiased || !utc->ToLocalTime().InRange()) return false;
  utc_ = *utc;
  unbiased_ = *unbiased;
  return true;
}

namespace {
Injectable<Clock, SystemClock>& ClockSlot() {
  static Injectable<Clock, SystemClock> slot;
  return slot;
}
}  // namespace

Clock& GetClock() { return ClockSlot().Get(); }

void SetClock(std::shared_ptr<Clock> clock) { ClockSlot().Set(std::move(clock)); }

}  // namespace engine
