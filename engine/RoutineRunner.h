#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

// Names one started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs routines: resumes each one when what it waits for is due. One per run (RoutineRunner::Current),
// ticked by the frame loop after Update (Tick) and after the tweens (TickEndOfFrame).
// Stopping is safe from anywhere, also from inside the routine being stopped: a routine that is
// running when it is stopped goes on to its next wait and is destroyed there.
class RoutineRunner {
 public:
  // Waits are measured on `time`, or on Time::Current() when null; Tick replaces it with its argument.
  explicit RoutineRunner(const Time* time = nullptr);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs `routine` at once up to its first wait (a routine with no wait completes inside Start).
  RoutineHandle Start(const void* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const void* owner);
  void StopEverything();

  // Resumes the routines whose game-time, real-time, next-frame or until waits are due.
  void Tick(const Time& time);
  // Resumes the routines waiting for the end of this frame.
  void TickEndOfFrame();

  std::size_t ActiveCount() const;
  bool IsRunning(RoutineHandle handle) const;
  // Seconds of real time until some routine may be due: 0 when one waits for a frame or checks a
  // predicate, infinity when none waits (or only game-time waits while game time is frozen).
  double SecondsUntilNextWake(const Time& time) const;

  static RoutineRunner& Current();
  // nullptr restores the default instance.
  static void SetCurrent(RoutineRunner* runner);

 private:
  struct Entry;
  friend void detail::SuspendRunning(std::coroutine_handle<>, RoutineWait);

  const Time& Now() const;
  bool IsDue(const Entry& entry, const Time& time) const;
  void Resume(Entry& entry);
  void Stop(Entry& entry);
  void Finish(Entry& entry);
  void Compact();

  const Time* time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;  // entries are only erased when no pass or resume is in progress
};

}  // namespace engine
