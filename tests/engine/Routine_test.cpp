/*
 * Checks when coroutine routines run, stop and release their frames under a RoutineRunner. A frame
 * loop advances the time and the runner together, and each routine notes its steps with the frame
 * number, as in "waited@30", so one comparison covers both order and timing. Guards inside the
 * routines count destroyed coroutine frames, which shows that stopping, finishing and tearing down
 * the runner leave none behind. Routines are started under an owner pointer, by which they can be
 * stopped as a group.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RoutineRunner.h"
#include "tests/engine/TimeTestLoop.h"

namespace {

using engine::Routine;
using engine::RoutineRunner;
using Steps = std::vector<std::string>;

// A routine's record of what it did and in which frame.
struct Trace {
  // Points at the loop's live time, so a step is stamped with the frame in which it is added.
  const engine::Time* time;
  Steps steps;
  int framesDestroyed = 0;
  void Add(const std::string& step) { steps.push_back(step + "@" + std::to_string(time->frameCount)); }
};

// A local of a routine; its destructor shows that the routine's frame was destroyed.
struct FrameGuard {
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

class RoutineTest : public ::testing::Test {
 protected:
  enginetest::FrameLoop loop;
  // Declared after `loop` because it takes the address of the loop's time. The last value starts
  // the count of destroyed frames at zero.
  Trace trace{&loop.time, {}, 0};
};

Routine NoWait(Trace* trace) {
  trace->Add("ran");
  co_return;
}

TEST_F(RoutineTest, RoutineWithoutWaitCompletesInsideStart) {
  // Start runs the body at once up to its first wait. This one has none, so it is over before
  // Start returns and the handle is already stale.
  const auto handle = loop.routines.Start(this, NoWait(&trace));
  EXPECT_EQ(trace.steps, Steps{"ran@0"});
  EXPECT_FALSE(loop.routines.IsRunning(handle));
  EXPECT_EQ(loop.routines.ActiveCount(), 0u);
}

// Takes pointers because a coroutine keeps copies of its parameters; through the pointer it sees
// the test's later change to the flag.
Routine StepList(Trace* trace, const bool* flag) {
  trace->Add("start");
  co_await engine::Wait(0.5f);
  trace->Add("waited");
  co_await engine::NextFrame();
  trace->Add("next");
  co_await engine::EndOfFrame();
  trace->Add("end");
  co_await engine::Until([flag] { return *flag; });
  trace->Add("until");
}

TEST_F(RoutineTest, StepsResumeOnTheFramesTheirWaitsName) {
  bool flag = false;
  const auto handle = loop.routines.Start(this, StepList(&trace, &flag));
  loop.Run(0.5);  // frame 30 is the first at 0.5 s
  loop.Step();
  loop.Run(1.0);  // predicate still false
  EXPECT_TRUE(loop.routines.IsRunning(handle));
  flag = true;
  loop.Step();
  // Frame 30 ends the half second and the single step is 31. EndOfFrame resumes within that same
  // frame, so "end" also says 31. Sixty more frames with the flag unset reach 91, and the flag is
  // seen in 92.
  EXPECT_EQ(trace.steps, (Steps{"start@0", "waited@30", "next@31", "end@31", "until@92"}));
  EXPECT_FALSE(loop.routines.IsRunning(handle));
}

Routine WaitZero(Trace* trace) {
  co_await engine::Wait(0);
  trace->Add("zero");
  co_await engine::Until([] { return true; });
  trace->Add("until");
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastOneFrame) {
  loop.routines.Start(this, WaitZero(&trace));
  loop.routines.Tick(loop.time);  // same frame: nothing is due yet
  EXPECT_TRUE(trace.steps.empty());
  loop.Step();
  loop.Step();
  // A wait of zero and a condition that already holds still cost a frame each, so a loop built on
  // such waits cannot spin inside one frame.
  EXPECT_EQ(trace.steps, (Steps{"zero@1", "until@2"}));
}

Routine Inner(Trace* trace, int* destroyed) {
  FrameGuard guard{destroyed};
  trace->Add("inner start");
  co_await engine::Wait(0.25f);
  trace->Add("inner end");
}

Routine Outer(Trace* trace, int* destroyed) {
  FrameGuard guard{destroyed};
  trace->Add("outer start");
  // The outer frame stays suspended while Inner runs. Inner starts at once, and its end resumes
  // Outer in the same frame.
  co_await Inner(trace, destroyed);
  trace->Add("outer after inner");
  co_await engine::NextFrame();
  trace->Add("outer end");
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeTheOuterGoesOn) {
  loop.routines.Start(this, Outer(&trace, &trace.framesDestroyed));
  // A quarter of a second is 15 frames, which is where Inner's wait ends.
  loop.Run(0.25);
  EXPECT_EQ(trace.framesDestroyed, 1);  // the inner frame, as soon as it finished
  loop.Step();
  EXPECT_EQ(trace.steps, (Steps{"outer start@0", "inner start@0", "inner end@15", "outer after inner@15",
                                "outer end@16"}));
  EXPECT_EQ(trace.framesDestroyed, 2);
  EXPECT_EQ(loop.routines.ActiveCount(), 0u);
}

TEST_F(RoutineTest, StoppingDuringANestedWaitDestroysBothFrames) {
  const auto handle = loop.routines.Start(this, Outer(&trace, &trace.framesDestroyed));
  loop.Step();
  loop.routines.Stop(handle);
  // Only the outer routine has a handle, yet stopping it must also release the nested one it
  // awaits. Both guards have counted by the time Stop returns.
  EXPECT_EQ(trace.framesDestroyed, 2);
  loop.Run(1.0);
  EXPECT_EQ(trace.steps, (Steps{"outer start@0", "inner start@0"}));
}

// The name is taken by value so that it is stored in the coroutine's frame. A reference to the
// caller's temporary would dangle after the first wait.
Routine Forever(Trace* trace, std::string name) {
  FrameGuard guard{&trace->framesDestroyed};
  for (;;) {
    co_await engine::NextFrame();
    trace->Add(name);
  }
}

TEST_F(RoutineTest, StopAllStopsOnlyThatOwnersRoutines) {
  int ownerA = 0;
  int ownerB = 0;
  loop.routines.Start(&ownerA, Forever(&trace, "a1"));
  loop.routines.Start(&ownerA, Forever(&trace, "a2"));
  loop.routines.Start(&ownerB, Forever(&trace, "b"));
  loop.Step();
  loop.routines.StopAll(&ownerA);
  // Both routines of the first owner are destroyed inside StopAll, not at the next frame.
  EXPECT_EQ(trace.framesDestroyed, 2);
  EXPECT_EQ(loop.routines.ActiveCount(), 1u);
  loop.Step();
  EXPECT_EQ(trace.steps, (Steps{"a1@1", "a2@1", "b@1", "b@2"}));
}

Routine StopsOwnerThenWaits(Trace* trace, const void* owner) {
  FrameGuard guard{&trace->framesDestroyed};
  co_await engine::NextFrame();
  trace->Add("stopping");
  RoutineRunner::Current().StopAll(owner);  // includes this routine: it ends at its next wait
  trace->Add("still running");
  co_await engine::Wait(0.1f);
  trace->Add("never");
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnerEndsAtItsNextWait) {
  int owner = 0;
  loop.routines.Start(&owner, Forever(&trace, "sibling"));
  loop.routines.Start(&owner, StopsOwnerThenWaits(&trace, &owner));
  loop.Step();
  // The sibling and the caller are both gone by the end of this step, although the caller was
  // still running when it asked for the stop.
  EXPECT_EQ(trace.framesDestroyed, 2);
  EXPECT_EQ(loop.routines.ActiveCount(), 0u);
  loop.Run(1.0);
  EXPECT_EQ(trace.steps, (Steps{"sibling@1", "stopping@1", "still running@1"}));
}

// Started from inside `Starter`, it stops Starter while Starter is still on the call stack.
Routine StopsTheStarter(Trace* trace, const void* starterOwner) {
  trace->Add("helper");
  RoutineRunner::Current().StopAll(starterOwner);
  co_await engine::NextFrame();
  trace->Add("helper next");
}

Routine Starter(Trace* trace, const void* owner, const void* helperOwner) {
  FrameGuard guard{&trace->framesDestroyed};
  co_await engine::NextFrame();
  // Start runs the helper immediately, so Starter is marked as stopped while its own code is still
  // executing. Its frame can only be destroyed once it suspends at its next wait; freeing it
  // earlier would pull its locals away. The helper has a different owner, so StopAll does not hit
  // the helper itself.
  RoutineRunner::Current().Start(helperOwner, StopsTheStarter(trace, owner));
  trace->Add("starter goes on");
  co_await engine::NextFrame();
  trace->Add("never");
}

TEST_F(RoutineTest, RoutineStoppedWhileOnTheCallStackIsDestroyedSafely) {
  int owner = 0;
  int helperOwner = 0;
  loop.routines.Start(&owner, Starter(&trace, &owner, &helperOwner));
  loop.Step();
  // Only Starter carries a guard, so 1 means that its frame is already gone, while the helper
  // still waits for frame 2.
  EXPECT_EQ(trace.framesDestroyed, 1);
  loop.Run(0.5);
  EXPECT_EQ(trace.steps, (Steps{"helper@1", "starter goes on@1", "helper next@2"}));
  EXPECT_EQ(loop.routines.ActiveCount(), 0u);
}

Routine Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

Routine AwaitsThrower(Trace* trace) {
  try {
    // An exception thrown in a nested routine comes out of co_await, so an ordinary try block
    // catches it. The second one, outside the block, leaves the routine and ends it.
    co_await Throws();
  } catch (const std::runtime_error& e) {
    trace->Add(std::string("caught ") + e.what());
  }
  co_await Throws();
  trace->Add("never");
}

TEST_F(RoutineTest, ExceptionReachesTheAwaitingRoutineAndIsLoggedAtTheTop) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
  });
  loop.routines.Start(this, AwaitsThrower(&trace));
  loop.Run(0.1);
  // The sink refers to the local `errors`, so it has to be taken out before this test returns.
  engine::Log::SetSink({});
  EXPECT_EQ(trace.steps, Steps{"caught boom@1"});
  EXPECT_EQ(errors, (std::vector<std::string>{"routine failed: boom"}));
  EXPECT_EQ(loop.routines.ActiveCount(), 0u);
}

TEST_F(RoutineTest, RunnerDestroysSuspendedFramesWhenItGoes) {
  {
    RoutineRunner runner(&loop.time);
    RoutineRunner::SetCurrent(&runner);
    runner.Start(this, Forever(&trace, "x"));
    runner.Start(this, Outer(&trace, &trace.framesDestroyed));
    // Another runner is made current again before the local one is destroyed, so Current() does
    // not refer to a dead object.
    RoutineRunner::SetCurrent(&loop.routines);
  }
  // Three frames: Forever, Outer and the Inner that Outer was waiting for.
  EXPECT_EQ(trace.framesDestroyed, 3);
}

Routine WaitGame(float seconds) { co_await engine::Wait(seconds); }
Routine WaitReal(float seconds) { co_await engine::WaitRealtime(seconds); }

TEST_F(RoutineTest, NextWakeIsTheNearestDueWait) {
  // With nothing waiting the answer is infinity, so a caller can take a minimum without a special
  // case.
  EXPECT_EQ(loop.routines.SecondsUntilNextWake(loop.time), std::numeric_limits<double>::infinity());
  loop.routines.Start(this, WaitGame(2.0f));
  loop.routines.Start(this, WaitReal(3.0f));
  loop.time.timeScale = 0.5f;
  // At half speed the 2 s of game time take 4 s of real time, so the real-time wait of 3 s is
  // nearer. At double speed the game wait needs just 1 s and comes first.
  EXPECT_DOUBLE_EQ(loop.routines.SecondsUntilNextWake(loop.time), 3.0);  // real time, as game time runs slow
  loop.time.timeScale = 2;
  EXPECT_DOUBLE_EQ(loop.routines.SecondsUntilNextWake(loop.time), 1.0);
  loop.routines.Start(this, Forever(&trace, "f"));
  // A routine waiting for the next frame is due at once, whatever the other waits say.
  EXPECT_EQ(loop.routines.SecondsUntilNextWake(loop.time), 0.0);
}

}  // namespace
