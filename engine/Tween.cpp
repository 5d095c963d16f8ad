/*
 * Runs the clock of a tween through delay, loops, completion and kill, while subclasses draw a
 * position through Render. Goto is the path of each step: it clamps the time, starts the tween
 * once the delay has passed, finishes the loops passed on the way, draws, then completes. Drawing
 * can run callbacks that kill the tween, so killed_ is checked again after it.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace engine {

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.0f);
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool realtime) {
  realtime_ = realtime;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target) {
  target_ = target;
  return shared_from_this();
}

TweenPtr Tween::SetOwner(const GameObject* owner) {
  owner_ = owner;
  return shared_from_this();
}

TweenPtr Tween::SetAmbient(bool ambient) {
  ambient_ = ambient;
  return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_) {
    if (std::isinf(FullDuration())) {
      // Endless: draw the end of a forward loop and report completion once.
      RenderLoop(0, LoopDuration(), true);
      complete_ = true;
      if (!killed_) Invoke(onComplete_);
    } else {
      Goto(FullDuration(), true);
    }
  }
  killed_ = true;
}

double Tween::FullDuration() const {
  const double length = LoopDuration();
  // Without a length there is nothing to repeat, so even an endless tween lasts just its delay.
  if (length <= 0) return delay_;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + length * loops_;
}

long long Tween::LoopAt(double position, double length) const {
  const auto loop = static_cast<long long>(std::floor(position / length));
  // At the very end floor gives one loop too many: 3 loops of 0.5 s at 1.5 s give 3, held at 2, so
  // the last loop is drawn at its full 0.5 s.
  return loops_ < 0 ? loop : std::min<long long>(loop, loops_ - 1);
}

void Tween::RenderLoop(long long loop, double position, bool fire) {
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
    Render(LoopDuration() - position, false, fire);
  } else {
    Render(position, true, fire);
  }
}

void Tween::Goto(double elapsed, bool fire) {
  if (killed_) return;
  const double full = FullDuration();
  const double to = std::clamp(elapsed, 0.0, full);
  const double from = elapsed_;
  elapsed_ = to;
  if (!started_) {
    if (to < delay_) return;
    started_ = true;
    OnStart();
    if (killed_) return;
  }

  const double length = LoopDuration();
  if (length <= 0) {
    RenderLoop(0, 0, fire);
  } else {
    const double toPosition = std::max(to - delay_, 0.0);
    const long long toLoop = LoopAt(toPosition, length);
    // Finish every loop passed on the way, so its end state and callbacks are not skipped.
    for (long long loop = LoopAt(std::max(from - delay_, 0.0), length); loop < toLoop; ++loop) {
      // Going from 0.5 s to 2.25 s with 1 s loops, loops 0 and 1 are drawn at their ends before
      // loop 2 is drawn at 0.25 s.
      RenderLoop(loop, length, fire);
      if (killed_) return;
      OnLoopStart(loop + 1);
    }
    RenderLoop(toLoop, toPosition - static_cast<double>(toLoop) * length, fire);
  }
  if (killed_) return;

  if (to >= full && !complete_) {
    // Set before the callback, so a Kill(true) made inside it does not complete the tween again.
    complete_ = true;
    if (fire) Invoke(onComplete_);
  }
}

void Tween::Rewind() {
  // A tween that had started keeps started_, so its replay skips OnStart and shows position 0
  // while the delay passes.
  elapsed_ = 0;
  complete_ = false;
}

void Tween::Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error("tween callback failed");
  }
}

}  // namespace engine
