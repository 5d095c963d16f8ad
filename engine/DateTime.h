#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar moment as a tick count (100 ns since 0001-01-01 00:00) plus a kind, so that the
// stored 64-bit binary form of a date-time can be written and read back exactly.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
  // Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks of 9999-12-31 23:59:59.9999999, the last moment the date form holds.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Local);
  double ToUnixSeconds() const;  // the ticks read as UTC

  // Zone conversions use the C library's current zone (TZ).
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The 64-bit binary form: kind in the top two bits; a local time is stored as its UTC ticks.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t data);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  DateTime Date() const;  // midnight of the same day, same kind
  DateTime AddSeconds(double seconds) const;
  // Whether the moment lies within 0001-01-01 and 9999-12-31 (and, for a local time, whether its
  // UTC moment does too).
  bool InRange() const;
  // `seconds` later (or earlier), or nullopt when that leaves the range or `seconds` is no number.
  std::optional<DateTime> TryAddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  std::string ToIsoString() const;  // "YYYY-MM-DDTHH:MM:SS"

  friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
