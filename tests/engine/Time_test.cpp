/*
 * Checks that the time scale bends game time and leaves real time alone, first on a bare clock and
 * then with coroutines and tweens running on a frame loop. In the second test, equal waits and
 * tweens run on both clocks, so a freeze separates them.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "tests/engine/TimeTestLoop.h"

namespace {

using engine::Routine;

// Game time adds up to 0.5 + 0.5 x 0.5 = 0.75 s and then stands still, while unscaled time counts
// 0.5 + 0.5 + 2 = 3 s. Frames are counted even when frozen.
TEST(TimeTest, ScaleSlowsAndFreezesGameTimeOnly) {
  engine::Time time;
  time.Advance(0.5);
  time.timeScale = 0.5f;
  time.Advance(0.5);
  EXPECT_DOUBLE_EQ(time.time, 0.75);
  EXPECT_FLOAT_EQ(time.deltaTime, 0.25f);

  time.timeScale = 0;
  time.Advance(2.0);
  EXPECT_DOUBLE_EQ(time.time, 0.75);
  EXPECT_EQ(time.deltaTime, 0.0f);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime, 2.0f);
  EXPECT_DOUBLE_EQ(time.unscaledTime, 3.0);
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup, 3.0);
  EXPECT_EQ(time.frameCount, 3);
}

// The flag is a pointer because the coroutine writes it after its caller has moved on; it must
// outlive the wait.
Routine MarkAfter(bool realtime, float seconds, bool* done) {
  if (realtime) {
    co_await engine::WaitRealtime(seconds);
  } else {
    co_await engine::Wait(seconds);
  }
  *done = true;
}

// With timeScale 0 the game pauses: game-time waits and tweens hold, real-time ones go on; scaling
// back up lets the game-time ones finish.
TEST(TimeTest, FrozenGameTimeHoldsGameTimeWorkButNotRealTimeWork) {
  enginetest::FrameLoop loop;
  bool gameWaitDone = false;
  bool realWaitDone = false;
  float gameValue = 0;
  float realValue = 0;
  loop.routines.Start(nullptr, MarkAfter(false, 0.5f, &gameWaitDone));
  loop.routines.Start(nullptr, MarkAfter(true, 0.5f, &realWaitDone));
  engine::Tweens::To([&] { return gameValue; }, [&](float v) { gameValue = v; }, 1.0f, 0.5f);
  engine::Tweens::To([&] { return realValue; }, [&](float v) { realValue = v; }, 1.0f, 0.5f)->SetUpdate(true);

  loop.time.timeScale = 0;
  loop.Run(1.0);
  EXPECT_FALSE(gameWaitDone);
  EXPECT_TRUE(realWaitDone);
  EXPECT_EQ(gameValue, 0.0f);
  EXPECT_EQ(realValue, 1.0f);
  // The real-time wait is over, and the game-time one cannot come due at scale 0 however long the
  // loop waits.
  EXPECT_DOUBLE_EQ(loop.routines.SecondsUntilNextWake(loop.time), std::numeric_limits<double>::infinity());

  loop.time.timeScale = 1;
  // The frozen second did not count towards the wait or the tween, so both still need their full
  // half second.
  loop.Run(0.5);
  EXPECT_TRUE(gameWaitDone);
  EXPECT_EQ(gameValue, 1.0f);
}

}  // namespace
