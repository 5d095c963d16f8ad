#pragma once

namespace engine {

// The frame clock of one run. The backend (or the driver, or a test) calls Advance once per frame;
// everything timed reads it instead of a system clock.
class Time {
 public:
  float deltaTime = 0;              // seconds of game time in the last frame (scaled)
  float unscaledDeltaTime = 0;      // seconds of real time in the last frame
  double time = 0;                  // seconds of game time since start; stops while timeScale is 0
  double unscaledTime = 0;          // seconds of real time since start, frame-accurate
  double realtimeSinceStartup = 0;  // same clock as unscaledTime; kept for the familiar name
  float timeScale = 1;              // 0 freezes game time; real time runs on
  int targetFrameRate = -1;         // -1: the platform's default
  long frameCount = 0;              // frames advanced so far

  // One frame's bookkeeping: `realDeltaSeconds` of real time have passed since the last frame.
  void Advance(double realDeltaSeconds);
  // Real time that passed with no frame (the app was in the background): real time moves on, game
  // time and the frame's deltas do not.
  void AdvanceRealOnly(double realSeconds);

  // The running one (installed by the application); a default instance exists for tests.
  static Time& Current();
  // nullptr restores the default instance.
  static void SetCurrent(Time* time);
};

}  // namespace engine
