/*
 * Converts tick counts to and from calendar fields, Unix seconds, local time and a packed 64-bit
 * form. Calendar work goes through a day number counted from 1970-01-01, with floor division so
 * that earlier moments fall on the right day. Zone work asks the C library for the offset at a UTC
 * moment, so local to UTC has to guess that moment first. Operations return new values; InRange
 * and TryAddSeconds do the range checks, while the other arithmetic leaves them to the caller.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Bit 63 alone marks a local time: DateTimeKind::Local is 2, binary 10, in the top two bits.
constexpr std::int64_t kLocalMask = static_cast<std::int64_t>(0x8000000000000000ULL);
constexpr std::int64_t kKindShift = 62;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;
// 2^62, one more than the largest value the tick bits hold; negative UTC ticks are wrapped by
// adding it.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day is the last day of its year; January 2024 belongs
  // to 2023 here.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 1970-01-01: era 4, yoe 369, doe 135080, so 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, also valid for negative day numbers.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days so that dividing by 365 gives the year. On the era's last day, doe
  // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 10 and 11 are January and February, which belong to the next
  // calendar year; the return adds that year.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down where C++ division rounds towards zero: -1 / 86400 gives -1, not 0. b must not be
// zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of the current zone from UTC, in ticks, at a UTC moment given in ticks.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond));
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

std::int64_t UtcTicksOfLocal(std::int64_t localTicks) {
  // The offset at the guessed UTC moment settles within two steps, also across a change of offset.
  std::int64_t utc = localTicks - LocalOffsetAtUtc(localTicks);
  // The second lookup corrects a guess that fell on the wrong side of a change. If the offset goes
  // from +1 h to +2 h at 01:00 UTC, local 01:30 first guesses 23:30 UTC the day before; the offset
  // there is +1 h, which gives 00:30 UTC.
  return localTicks - LocalOffsetAtUtc(utc);
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
  const auto ticks = kUnixEpochTicks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond));
  DateTime utc{ticks, DateTimeKind::Utc};
  // Only Local shifts the ticks; Unspecified keeps the UTC ticks and changes just the label.
  return kind == DateTimeKind::Local ? utc.ToLocalTime() : DateTime{ticks, kind};
}

// The fields are read as already being in `kind`, so no zone conversion takes place.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t secs = days * 86'400 + hour * 3600 + minute * 60 + second;
  return {kUnixEpochTicks + secs * kTicksPerSecond, kind};
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

// An Unspecified time is taken as local here but as UTC in ToLocalTime, so either call shifts it
// by the zone's offset.
DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return {UtcTicksOfLocal(ticks), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return {ticks + LocalOffsetAtUtc(ticks), DateTimeKind::Local};
}

std::int64_t DateTime::ToBinary() const {
  if (kind == DateTimeKind::Local) {
    std::int64_t stored = UtcTicksOfLocal(ticks);
    // Early on 0001-01-01 in a zone ahead of UTC, the UTC ticks are negative. Adding 2^62 keeps
    // them clear of the kind bits: -2 h is stored as 2^62 - 72,000,000,000.
    if (stored < 0) stored += kTicksCeiling;
    return stored | kLocalMask;
  }
  return ticks | (static_cast<std::int64_t>(kind) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t data) {
  if ((data & kLocalMask) != 0) {
    std::int64_t utc = data & kTicksMask;
    // Undoes the wrap of ToBinary. kMaxTicks lies far below the last day before 2^62, so a value
    // up there can only be a wrapped negative one.
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    return DateTime{utc, DateTimeKind::Utc}.ToLocalTime();
  }
  // Bit 63 is clear on this path, so the kind read is 0 or 1.
  const auto kind = static_cast<DateTimeKind>((static_cast<std::uint64_t>(data) >> kKindShift) & 0x3);
  return {data & kTicksMask, kind == DateTimeKind::Utc ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

namespace {
Civil CivilOf(std::int64_t ticks) {
  return CivilFromDays(FloorDiv(ticks - DateTime::kUnixEpochTicks, DateTime::kTicksPerDay));
}
// Ticks since midnight, never negative: one tick before 1970 gives kTicksPerDay - 1, where a plain
// remainder would give -1.
std::int64_t TicksOfDay(std::int64_t ticks) {
  const std::int64_t t = ticks - DateTime::kUnixEpochTicks;
  return t - FloorDiv(t, DateTime::kTicksPerDay) * DateTime::kTicksPerDay;
}
}  // namespace

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(TicksOfDay(ticks) / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(ticks) / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(ticks) / kTicksPerSecond % 60); }
DateTime DateTime::Date() const { return {ticks - TicksOfDay(ticks), kind}; }

DateTime DateTime::AddSeconds(double seconds) const {
  return {ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)), kind};
}

bool DateTime::InRange() const {
  if (ticks < 0 || ticks > kMaxTicks) return false;
  if (kind != DateTimeKind::Local) return true;
  // Local midnight of 0001-01-01 in a zone ahead of UTC fails here, as its UTC moment lies before
  // tick 0.
  const std::int64_t utc = UtcTicksOfLocal(ticks);
  return utc >= 0 && utc <= kMaxTicks;
}

std::optional<DateTime> DateTime::TryAddSeconds(double seconds) const {
  // Anything past the whole range in one step cannot land inside it; checked before converting,
  // since a double that no 64-bit integer holds has no defined conversion.
  const double delta = seconds * static_cast<double>(kTicksPerSecond);
  if (!std::isfinite(delta) || std::fabs(delta) > static_cast<double>(kMaxTicks)) return std::nullopt;
  // For a start within range the sum cannot overflow: both parts are at most about 3.16e18, and 64
  // bits hold about 9.22e18.
  const DateTime moved{ticks + static_cast<std::int64_t>(std::llround(delta)), kind};
  if (!moved.InRange()) return std::nullopt;
  return moved;
}

DateTime DateTime::AddDays(int days) const { return {ticks + days * kTicksPerDay, kind}; }

// Fractions of a second are cut off, and the text does not tell the kind.
std::string DateTime::ToIsoString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  return buf;
}

}  // namespace engine
