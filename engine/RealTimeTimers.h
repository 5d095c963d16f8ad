#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

class Time;

// One-shot timers on real time, outside the frame loop. A timer's work never runs on the timer's own
// thread: when it is due it is handed to the main-thread dispatcher, so it runs at the start of a
// frame. Owned by the run (the Application): cancelling, or ending the run, drops every timer and
// also the work already handed over but not yet run.
class RealTimeTimers {
 public:
  using Id = std::uint64_t;

  virtual ~RealTimeTimers() = default;

  // `work` runs on the main thread once `seconds` of real time have passed (negative counts as 0).
  virtual Id After(double seconds, std::function<void()> work) = 0;
  virtual void Cancel(Id id) = 0;
  virtual void CancelAll() = 0;
  // Timers not yet handed to the dispatcher.
  virtual std::size_t PendingCount() const = 0;

  // Frame-driven timers hand over what is due here; threaded ones need no help.
  virtual void Poll() {}
  // Real seconds until the next timer is due (for an idle window's sleep); infinity for none.
  virtual double SecondsUntilNext() const;

 protected:
  // The flag a timer's work checks when it finally runs: cleared by a cancel, or by the run itself.
  using AliveFlag = std::shared_ptr<std::atomic<bool>>;
  AliveFlag Track(Id id);
  // Clears the flag of one timer (pending or already handed over), or of all of them.
  void Untrack(Id id);
  void UntrackAll();
  static void HandOver(const AliveFlag& alive, std::function<void()> work);

 private:
  std::mutex flagsMutex_;
  std::map<Id, AliveFlag> flags_;  // until the work has run or was cancelled
};

// Timers measured on the run's real clock as the frames move it (Time::realtimeSinceStartup): the
// driver and the tests, where real time moves with each step and so every delay is deterministic.
// Due work is handed over by Poll, which the Application calls at the start of each frame, before
// the dispatcher is drained: a timer due by a frame's real time runs in that frame.
class FrameClockTimers final : public RealTimeTimers {
 public:
  explicit FrameClockTimers(const Time& time) : time_(time) {}
  ~FrameClockTimers() override { CancelAll(); }

  Id After(double seconds, std::function<void()> work) override;
  void Cancel(Id id) override;
  void CancelAll() override;
  std::size_t PendingCount() const override { return timers_.size(); }
  void Poll() override;
  double SecondsUntilNext() const override;

 private:
  struct Timer {
    double due = 0;
    std::function<void()> work;
    AliveFlag alive;
  };
  const Time& time_;
  std::multimap<std::pair<double, Id>, Timer> timers_;  // by due time, then creation order
  Id nextId_ = 1;
};

// Timers on a worker thread and the monotonic clock: the window, where real time does not wait for
// frames. The thread starts with the first timer and is joined when the timers go.
class ThreadTimers final : public RealTimeTimers {
 public:
  ThreadTimers() = default;
  ~ThreadTimers() override;

  Id After(double seconds, std::function<void()> work) override;
  void Cancel(Id id) override;
  void CancelAll() override;
  std::size_t PendingCount() const override;
  double SecondsUntilNext() const override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    Clock::time_point due;
    std::function<void()> work;
    AliveFlag alive;
  };
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<std::pair<Clock::time_point, Id>, Timer> timers_;
  std::thread thread_;
  bool stopping_ = false;
  Id nextId_ = 1;
};

}  // namespace engine
