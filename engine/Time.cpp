/*
 * Turns real seconds into the scaled and unscaled clocks that a frame reads, and keeps a pointer
 * to the current instance, which it does not own. Negative input counts as zero, so the totals do
 * not run backwards.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
Time defaultTime;
Time* currentTime = &defaultTime;
}  // namespace

void Time::Advance(double realDeltaSeconds) {
  const double real = std::max(realDeltaSeconds, 0.0);
  // With timeScale 0.5, a real delta of 0.1 adds 0.05 to game time and 0.1 to real time.
  const double scaled = real * std::max(timeScale, 0.0f);
  unscaledDeltaTime = static_cast<float>(real);
  deltaTime = static_cast<float>(scaled);
  time += scaled;
  unscaledTime += real;
  realtimeSinceStartup += real;
  ++frameCount;
}

void Time::AdvanceRealOnly(double realSeconds) {
  const double real = std::max(realSeconds, 0.0);
  unscaledTime += real;
  realtimeSinceStartup += real;
}

Time& Time::Current() { return *currentTime; }

void Time::SetCurrent(Time* time) { currentTime = time ? time : &defaultTime; }

}  // namespace engine
