#include "engine/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine {

struct RoutineRunner::Entry {
  std::uint64_t id = 0;
  const void* owner = nullptr;
  Routine root;                  // owns the frames of the routine and of the ones it awaits
  std::coroutine_handle<> leaf;  // the innermost routine, where the next resume continues
  RoutineWait wait;
  double wakeAt = 0;  // seconds on the wait's clock
  // While resumed from a timed wait: when that wait was due, so a timed wait made at once after it
  // counts from there and a chain of short waits adds up to their sum, not to whole frames each.
  RoutineWait::Kind dueKind = RoutineWait::Kind::None;
  double dueAt = 0;
  long suspendFrame = 0;
  int running = 0;  // > 0 while on the call stack: its frame must not be destroyed then
  bool stopped = false;
  bool dead = false;  // frame destroyed; the entry is erased at the next compaction
};

namespace {

// Accumulated frame steps fall a hair short of a wait written in decimal seconds (30 steps of 1/60 s
// are not exactly 0.5 s); without this slack such a wait would last one frame longer.
constexpr double kWaitSlack = 1e-5;

RoutineRunner defaultRunner;
RoutineRunner* currentRunner = &defaultRunner;

struct Running {
  RoutineRunner* runner = nullptr;
  void* entry = nullptr;
};
thread_local Running running;

}  // namespace

void detail::SuspendRunning(std::coroutine_handle<> at, RoutineWait wait) {
  if (!running.runner) {
    Log::Error("a routine waited outside a RoutineRunner; it will not resume");
    return;
  }
  auto& entry = *static_cast<RoutineRunner::Entry*>(running.entry);
  const Time& time = running.runner->Now();
  entry.leaf = at;
  entry.suspendFrame = time.frameCount;
  const bool carried = wait.kind == entry.dueKind;
  if (wait.kind == RoutineWait::Kind::GameTime) {
    entry.wakeAt = std::max(carried ? entry.dueAt + wait.seconds : 0.0, time.time + (carried ? 0.0 : wait.seconds));
  }
  if (wait.kind == RoutineWait::Kind::RealTime) {
    entry.wakeAt = std::max(carried ? entry.dueAt + wait.seconds : 0.0,
                            time.realtimeSinceStartup + (carried ? 0.0 : wait.seconds));
  }
  entry.dueKind = RoutineWait::Kind::None;
  entry.wait = std::move(wait);
}

RoutineRunner::RoutineRunner(const Time* time) : time_(time) {}

RoutineRunner::~RoutineRunner() {
  for (auto& entry : entries_) {
    entry->dead = true;
    Routine frame = std::move(entry->root);
  }
}

const Time& RoutineRunner::Now() const { return time_ ? *time_ : Time::Current(); }

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
  if (routine.Done()) return {};
  auto owned = std::make_unique<Entry>();
  Entry& entry = *owned;
  entry.id = nextId_++;
  entry.owner = owner;
  entry.leaf = routine.GetHandle();
  entry.root = std::move(routine);
  entries_.push_back(std::move(owned));

  const RoutineHandle handle{entry.id};
  Resume(entry);
  if (passDepth_ == 0) Compact();
  return handle;
}

void RoutineRunner::Resume(Entry& entry) {
  const Running outer = running;
  running = {this, &entry};
  const bool timed = entry.wait.kind == RoutineWait::Kind::GameTime || entry.wait.kind == RoutineWait::Kind::RealTime;
  entry.dueKind = timed ? entry.wait.kind : RoutineWait::Kind::None;
  entry.dueAt = entry.wakeAt;
  entry.wait = {};
  ++entry.running;
  ++passDepth_;
  entry.leaf.resume();
  --passDepth_;
  --entry.running;
  entry.dueKind = RoutineWait::Kind::None;
  running = outer;

  if (entry.root.Done()) {
    if (auto error = entry.root.GetHandle().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
      } catch (...) {
        Log::Error("routine failed");
      }
    }
    Finish(entry);
  } else if (entry.stopped && entry.running == 0) {
    Finish(entry);
  }
}

void RoutineRunner::Finish(Entry& entry) {
  if (entry.dead) return;
  entry.dead = true;
  entry.wait = {};
  // Destroying the frame runs the routine's destructors, which may start or stop routines: the entry
  // is already dead, and entries are not erased while this runs.
  ++passDepth_;
  { Routine frame = std::move(entry.root); }
  --passDepth_;
}

void RoutineRunner::Stop(Entry& entry) {
  if (entry.dead) return;
  if (entry.running > 0) {
    entry.stopped = true;  // destroyed once it suspends
  } else {
    Finish(entry);
  }
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->id == handle.id) {
      Stop(*entries_[i]);
      break;
    }
  }
  if (passDepth_ == 0) Compact();
}

void RoutineRunner::StopAll(const void* owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->owner == owner) Stop(*entries_[i]);
  }
  if (passDepth_ == 0) Compact();
}

void RoutineRunner::StopEverything() {
  for (std::size_t i = 0; i < entries_.size(); ++i) Stop(*entries_[i]);
  if (passDepth_ == 0) Compact();
}

bool RoutineRunner::IsDue(const Entry& entry, const Time& time) const {
  if (entry.dead || entry.running > 0 || time.frameCount <= entry.suspendFrame) return false;
  switch (entry.wait.kind) {
    case RoutineWait::Kind::GameTime: return time.time + kWaitSlack >= entry.wakeAt;
    case RoutineWait::Kind::RealTime: return time.realtimeSinceStartup + kWaitSlack >= entry.wakeAt;
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Until: return !entry.wait.until || entry.wait.until();
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::None: return false;
  }
  return false;
}

void RoutineRunner::Tick(const Time& time) {
  time_ = &time;
  ++passDepth_;
  // Only the entries present now: one started during the pass has just run up to its first wait.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (IsDue(entry, time)) Resume(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineRunner::TickEndOfFrame() {
  ++passDepth_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.dead && entry.running == 0 && entry.wait.kind == RoutineWait::Kind::EndOfFrame) Resume(entry);
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineRunner::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
}

std::size_t RoutineRunner::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->dead; }));
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& entry) { return entry->id == handle.id && !entry->dead; });
}

double RoutineRunner::SecondsUntilNextWake(const Time& time) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& entry : entries_) {
    if (entry->dead) continue;
    switch (entry->wait.kind) {
      case RoutineWait::Kind::GameTime:
        if (time.timeScale > 0) next = std::min(next, (entry->wakeAt - time.time) / time.timeScale);
        break;
      case RoutineWait::Kind::RealTime:
        next = std::min(next, entry->wakeAt - time.realtimeSinceStartup);
        break;
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::EndOfFrame:
      case RoutineWait::Kind::Until: next = 0; break;
      case RoutineWait::Kind::None: break;
    }
  }
  return std::max(next, 0.0);
}

RoutineRunner& RoutineRunner::Current() { return *currentRunner; }

void RoutineRunner::SetCurrent(RoutineRunner* runner) { currentRunner = runner ? runner : &defaultRunner; }

}  // namespace engine
