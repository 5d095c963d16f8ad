/*
 * Two sources of delayed work over one shared hand-over path. Each timer waits in a map ordered by
 * due time; when due, it leaves the map and its work is queued on the main-thread dispatcher
 * wrapped in an alive flag. FrameClockTimers moves due timers in Poll, ThreadTimers in a worker
 * loop. Cancelling clears the flag as well as the map entry, which is how it reaches work that is
 * already queued.
 */
#include "engine/RealTimeTimers.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Real time sums many frame steps; a delay that ends exactly on a frame must not slip to the next one.
constexpr double kDueSlack = 1e-9;

}  // namespace

double RealTimeTimers::SecondsUntilNext() const { return std::numeric_limits<double>::infinity(); }

RealTimeTimers::AliveFlag RealTimeTimers::Track(Id id) {
  std::lock_guard lock(flagsMutex_);
  // Work that has run cleared its flag; forget those so the table stays small.
  std::erase_if(flags_, [](const auto& entry) { return !entry.second->load(); });
  // The flag table and the timer share this flag, so Untrack still reaches it once the timer has
  // left its map.
  return flags_.emplace(id, std::make_shared<std::atomic<bool>>(true)).first->second;
}

void RealTimeTimers::Untrack(Id id) {
  std::lock_guard lock(flagsMutex_);
  if (auto it = flags_.find(id); it != flags_.end()) {
    it->second->store(false);
    flags_.erase(it);
  }
}

void RealTimeTimers::UntrackAll() {
  std::lock_guard lock(flagsMutex_);
  for (auto& [id, flag] : flags_) flag->store(false);
  flags_.clear();
}

void RealTimeTimers::HandOver(const AliveFlag& alive, std::function<void()> work) {
  // The exchange tests and clears the flag in one step: the work runs at most once, and the next
  // Track can drop the entry.
  MainThreadDispatcher::Instance().Enqueue([alive, work = std::move(work)] {
    // Cancelled, or its run ended, after it was handed over: it must not run any more.
    if (alive->exchange(false)) work();
  });
}

// --- FrameClockTimers

RealTimeTimers::Id FrameClockTimers::After(double seconds, std::function<void()> work) {
  const Id id = nextId_++;
  const double due = time_.realtimeSinceStartup + std::max(seconds, 0.0);
  // The id breaks ties: at time 10, two calls of After(0.5) are both due at 10.5 and are handed
  // over in the order they were made.
  timers_.emplace(std::make_pair(due, id), Timer{due, std::move(work), Track(id)});
  return id;
}

void FrameClockTimers::Cancel(Id id) {
  Untrack(id);
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void FrameClockTimers::CancelAll() {
  UntrackAll();
  timers_.clear();
}

void FrameClockTimers::Poll() {
  const double now = time_.realtimeSinceStartup;
  // With a due time of 0.3 and a summed clock of 0.2999999999, the gap of 1e-10 is within the
  // slack, so the timer goes in this frame.
  while (!timers_.empty() && timers_.begin()->second.due <= now + kDueSlack) {
    Timer timer = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    HandOver(timer.alive, std::move(timer.work));
  }
}

double FrameClockTimers::SecondsUntilNext() const {
  if (timers_.empty()) return RealTimeTimers::SecondsUntilNext();
  return std::max(0.0, timers_.begin()->second.due - time_.realtimeSinceStartup);
}

// --- ThreadTimers

ThreadTimers::~ThreadTimers() {
  UntrackAll();
  {
    // Set under the mutex so that Loop cannot miss it between testing stopping_ and starting to
    // wait. The join comes after the lock is released, because Loop needs the mutex to leave.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    timers_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

RealTimeTimers::Id ThreadTimers::After(double seconds, std::function<void()> work) {
  const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
  Id id = 0;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
  }
  // Tracked outside the lock: the flags' lock is never taken while holding the timers' one.
  AliveFlag alive = Track(id);
  std::lock_guard lock(mutex_);
  const Clock::time_point due = Clock::now() + delay;
  timers_.emplace(std::make_pair(due, id), Timer{due, std::move(work), std::move(alive)});
  // A new thread blocks on mutex_ until this call returns, so it finds the timer already in the
  // map.
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  // The new timer may be due before the one Loop is sleeping towards, so Loop has to look at the
  // front again.
  wake_.notify_all();
  return id;
}

void ThreadTimers::Cancel(Id id) {
  Untrack(id);
  std::lock_guard lock(mutex_);
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void ThreadTimers::CancelAll() {
  UntrackAll();
  std::lock_guard lock(mutex_);
  timers_.clear();
}

std::size_t ThreadTimers::PendingCount() const {
  std::lock_guard lock(mutex_);
  return timers_.size();
}

double ThreadTimers::SecondsUntilNext() const {
  std::lock_guard lock(mutex_);
  if (timers_.empty()) return RealTimeTimers::SecondsUntilNext();
  return std::max(0.0, std::chrono::duration<double>(timers_.begin()->second.due - Clock::now()).count());
}

void ThreadTimers::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (timers_.empty()) {
      wake_.wait(lock);
      continue;
    }
    // A copy, because wait_until releases the lock and a Cancel may erase the entry meanwhile.
    // After any wake-up the loop starts over, which also covers spurious ones.
    const Clock::time_point due = timers_.begin()->second.due;
    if (Clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    Timer timer = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    HandOver(timer.alive, std::move(timer.work));
  }
}

}  // namespace engine
