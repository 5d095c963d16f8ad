#pragma once

#include <memory>

#include "engine/DateTime.h"

namespace engine {

// The injected clocks: the local date-time the player sees, and an unbiased clock that a change of
// the device time cannot move. Nothing in the game reads the system clock directly.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;          // local kind
  virtual DateTime UtcNow() const = 0;       // utc kind
  virtual DateTime UnbiasedNow() const = 0;  // utc kind
};

// The device's clocks; the unbiased one runs on the monotonic clock from the moment of creation.
class SystemClock final : public Clock {
 public:
  SystemClock();
  DateTime Now() const override;
  DateTime UtcNow() const override;
  DateTime UnbiasedNow() const override;

 private:
  double startWall_;
  double startMono_;
};

// A clock that moves only when told: the driver's `date` and `clock` commands, and tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime utcStart);

  DateTime Now() const override;
  DateTime UtcNow() const override;
  DateTime UnbiasedNow() const override;

  // Moves local time to the same time of day on a given local date; the unbiased clock stays.
  // False, and nothing moves, when the date-time cannot hold the result.
  bool SetLocalDate(int year, int month, int day);
  // Moves both the local and the unbiased clocks forward. False, and nothing moves, when either
  // would leave the range of the date-time.
  bool Advance(double seconds);

 private:
  DateTime utc_;
  DateTime unbiased_;
};

Clock& GetClock();
void SetClock(std::shared_ptr<Clock> clock);

}  // namespace engine
