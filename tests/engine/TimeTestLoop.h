#pragma once

#include <cmath>

#include "engine/RoutineRunner.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace enginetest {

// A frame loop of its own for one test: installs its Time, RoutineRunner and TweenManager as the
// current ones and steps them in the application's order.
struct FrameLoop {
  static constexpr double kFrame = 1.0 / 60;

  engine::Time time;
  engine::RoutineRunner routines{&time};
  engine::TweenManager tweens;

  FrameLoop() {
    engine::Time::SetCurrent(&time);
    engine::RoutineRunner::SetCurrent(&routines);
    engine::TweenManager::SetCurrent(&tweens);
  }
  ~FrameLoop() {
    engine::Time::SetCurrent(nullptr);
    engine::RoutineRunner::SetCurrent(nullptr);
    engine::TweenManager::SetCurrent(nullptr);
  }

  void Step(double dt = kFrame) {
    time.Advance(dt);
    routines.Tick(time);
    tweens.Tick(time);
    routines.TickEndOfFrame();
  }
  void Run(double seconds, double dt = kFrame) {
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) Step(dt);
  }
};

}  // namespace enginetest
