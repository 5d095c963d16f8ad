#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/AmbientChange.h"
#include "engine/GameObject.h"
#include "engine/ReducedMotion.h"

namespace engine {

namespace {
TweenManager defaultManager;
TweenManager* currentManager = &defaultManager;
}  // namespace

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Tick(const Time& time) {
  ++tickDepth_;
  // Only the tweens present now; one added by a callback waits for the next Tick. The local copy keeps
  // a tween alive while it plays, even if a callback drops every other reference.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenPtr tween = tweens_[i];
    if (!tween->IsActive() || tween->nested_) continue;
    const double dt = tween->IsRealtime() ? time.unscaledDeltaTime : time.deltaTime;
    if (tween->IsAmbient()) {
      // Decoration under a still veil waits, so the popup over it costs no frames and it goes on
      // from where it was shown when the veil lifts.
      if (tween->Owner() && tween->Owner()->VeiledStill()) continue;
      AmbientChange ambient;
      // Decoration holds still at its start while the player asks for less motion.
      if (ReducedMotion()) {
        if (tween->Elapsed() > 0) tween->Goto(0, false);
        continue;
      }
      tween->Advance(dt);
    } else {
      tween->Advance(dt);
    }
  }
  --tickDepth_;
  if (tickDepth_ == 0) {
    std::erase_if(tweens_, [](const TweenPtr& tween) { return !tween->IsActive() || tween->nested_; });
  }
}

void TweenManager::KillAll(const void* target, bool complete) {
  // The size is read afresh each time, so tweens added by completion callbacks are visited too. A
  // null target matches the tweens that have none.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr tween = tweens_[i];
    if (tween->nested_) continue;
    if (tween->Target() == target) {
      tween->Kill(complete);
    } else {
      tween->KillNested(target, complete);
    }
  }
}

void TweenManager::KillEverything(bool complete) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr tween = tweens_[i];
    if (!tween->nested_) tween->Kill(complete);
  }
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
    return tween->IsActive() && !tween->nested_;
  }));
}

std::size_t TweenManager::BusyCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
    return tween->IsActive() && !tween->nested_ && !tween->IsAmbient();
  }));
}

TweenManager& TweenManager::Current() { return *currentManager; }

void TweenManager::SetCurrent(TweenManager* manager) { currentManager = manager ? manager : &defaultManager; }

}  // namespace engine
