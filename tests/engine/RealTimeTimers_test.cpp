/*
 * Drives an Application's timers in both modes and checks in which frame, and on which thread,
 * their work runs. The default timers count real time, which moves with the frames and with time
 * spent in the background, even while the game is frozen; thread timers come due without any
 * frame. Work that is due passes through the dispatcher and waits there for a frame, so coming due
 * and running are checked as two separate steps.
 */
#include "engine/RealTimeTimers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/MainThreadDispatcher.h"
#include "tests/support/Frames.h"

namespace engine {
namespace {

TEST(FrameClockTimersTest, WorkRunsInTheFirstFrameItIsDueAndACancelledOneNever) {
  Application app;
  std::vector<std::string> ran;
  app.timers().After(0.088, [&] { ran.push_back("a " + std::to_string(app.time().frameCount)); });
  const auto cancelled = app.timers().After(0.05, [&] { ran.push_back("cancelled"); });
  app.timers().Cancel(cancelled);
  // 0.088 s falls between frames 5 (0.083) and 6 (0.1).
  for (int i = 0; i < 5; ++i) app.Step(kFrame);
  // The cancelled work was due at 0.05 s, well before frame 5, so the empty list also shows that
  // the cancellation held.
  EXPECT_TRUE(ran.empty());
  app.Step(kFrame);
  EXPECT_EQ(ran, std::vector<std::string>{"a 6"});
  for (int i = 0; i < 30; ++i) app.Step(kFrame);
  EXPECT_EQ(ran.size(), 1u);
}

TEST(FrameClockTimersTest, RealTimeMovesWhileTheGameIsFrozenAndWhileTheAppIsAway) {
  Application app;
  int ran = 0;
  app.time().timeScale = 0;
  app.timers().After(0.5, [&] { ++ran; });
  for (int i = 0; i < 30; ++i) app.Step(kFrame);
  EXPECT_EQ(ran, 1) << "a frozen game still has real time";

  std::vector<bool> heard;
  app.onApplicationPause.AddListener([&](bool paused, PauseCause) { heard.push_back(paused); });
  app.timers().After(10, [&] { ++ran; });
  // timeScale is still 0, so the Step after the return adds no game time and a difference could
  // come only from the 12 s away.
  const double gameTime = app.time().time;
  app.GoToBackground();
  app.ReturnFromBackground(12);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(ran, 1) << "nothing runs while no frame runs";
  app.Step(kFrame);
  EXPECT_EQ(ran, 2);
  EXPECT_NEAR(app.time().time, gameTime, 1e-9) << "away time is not game time";
}

TEST(FrameClockTimersTest, NothingOfAnEndedRunFiresInTheNextOne) {
  int ran = 0;
  {
    Application first;
    first.timers().After(0.5, [&] { ++ran; });  // still waiting when the run ends
    first.timers().After(0.0, [&] { ++ran; });
    first.timers().Poll();  // handed to the dispatcher, which only the next frame drains
    first.Abandon();
  }
  Application second;
  // Sixty frames cover 1 s, past the 0.5 s of the timer left waiting, so a leak through the timers
  // or through the dispatcher would raise the count.
  for (int i = 0; i < 60; ++i) second.Step(kFrame);
  EXPECT_EQ(ran, 0);
}

// Polls `done` until it holds; false only if it never does within a deadline no loaded machine reaches.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(ThreadTimersTest, WorkIsHandedToTheMainThreadAndNotRunOnTheTimersOwn) {
  Application app(TimerMode::Thread);
  std::atomic<bool> ran{false};
  std::atomic<bool> onMain{false};
  app.timers().After(0.02, [&] {
    onMain = MainThreadDispatcher::IsMainThread();
    ran = true;
  });
  // PendingCount reaches 0 at the handover, not after the work has run, so this wait can end while
  // ran is still false.
  ASSERT_TRUE(Eventually([&] { return app.timers().PendingCount() == 0; })) << "the timer never came due";
  EXPECT_FALSE(ran) << "handed over, but only a frame may run it";
  app.Step(kFrame);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(onMain);

  std::atomic<int> late{0};
  app.timers().After(0.01, [&] { ++late; });
  ASSERT_TRUE(Eventually([&] { return app.timers().PendingCount() == 0; })) << "the timer never came due";
  app.timers().CancelAll();  // handed over already, but cancelled before any frame ran it
  app.Step(kFrame);
  EXPECT_EQ(late, 0);
}

}  // namespace
}  // namespace engine
