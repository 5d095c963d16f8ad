/*
 * Plays sequences on a private frame loop and checks when their tweens and callbacks fire. Mark
 * turns an event into its name plus the frame number it fired on, so one list shows both order and
 * timing. Steps added with Append follow the previous end, while Join, Insert and PrependInterval
 * place or shift steps around them. Nothing plays until the loop is stepped.
 */
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Tweens.h"
#include "tests/engine/TimeTestLoop.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::SequencePtr;
using engine::TweenPtr;
using engine::Tweens;
using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
 protected:
  // Records an event with the game time it happened at, rounded to the frame.
  std::function<void()> Mark(const std::string& name) {
    // The name is copied into the callback, which runs long after Mark has returned. Rounding
    // absorbs the small error that adding up 1/60 s leaves: a time just under 0.5 s still reads as
    // 30.
    return [this, name] { events.push_back(name + "@" + std::to_string(std::lround(loop.time.time * 60))); };
  }
  // Linear easing makes halfway in time halfway in value, so the expected numbers can be worked
  // out by hand. The pointer must stay valid for as long as the tween can play.
  TweenPtr Move(float* value, float end, float duration, const std::string& name) {
    return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration)
        ->SetEase(Ease::Linear)
        ->OnComplete(Mark(name));
  }

  enginetest::FrameLoop loop;
  Events events;
  float x = 0;
  float y = 0;
};

// Frames at 60 per second: 0.5 s is frame 30.
TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirPlaces) {
  Tweens::NewSequence()
      ->AppendCallback(Mark("begin"))
      ->Append(Move(&x, 1, 0.5f, "x1"))
      ->AppendCallback(Mark("after x1"))
      ->AppendInterval(0.25)
      ->Append(Move(&x, 2, 0.5f, "x2"))
      ->Join(Move(&y, 1, 0.25f, "y joined"))
      ->AppendCallback(Mark("after x2"))
      ->Insert(0.1, Move(&y, -1, 0.1f, "y inserted"))
      ->InsertCallback(0.5, Mark("also at x1"))
      ->PrependInterval(0.5)
      ->OnComplete(Mark("done"));
  loop.Run(3.0);
  EXPECT_EQ(events, (Events{"begin@30", "y inserted@42", "x1@60", "after x1@60", "also at x1@60",
                            "y joined@90", "x2@105", "after x2@105", "done@105"}));
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, LaterTweenStartsFromWhereTheEarlierOneLeftTheValue) {
  const SequencePtr sequence =
      Tweens::NewSequence()->Append(Move(&x, 100, 1, "a"))->Append(Move(&x, 200, 1, "b"));
  loop.Run(0.5);
  EXPECT_NEAR(x, 50, 0.01f);
  loop.Run(1.0);
  // Halfway from 100 to 200. Had the second tween read its start when it was built, with x still
  // 0, this would be 100.
  EXPECT_NEAR(x, 150, 0.01f);
  EXPECT_DOUBLE_EQ(sequence->LoopDuration(), 2.0);
}

// One step of 5 s covers the whole sequence. The marks all read 300 because the clock has already
// moved on to 5 s when they fire, so here the list proves order and not timing.
TEST_F(SequenceTest, OneBigStepFiresEverythingInOrder) {
  Tweens::NewSequence()
      ->Append(Move(&x, 100, 1, "a"))
      ->AppendCallback(Mark("between"))
      ->Append(Move(&x, 200, 1, "b"))
      ->OnComplete(Mark("done"));
  loop.Step(5.0);
  EXPECT_EQ(events, (Events{"a@300", "between@300", "b@300", "done@300"}));
  EXPECT_EQ(x, 200.0f);
}

TEST_F(SequenceTest, NestedSequencePlaysInItsPlace) {
  const SequencePtr inner = Tweens::NewSequence()
                                ->AppendCallback(Mark("inner begin"))
                                ->Append(Move(&y, 1, 0.5f, "y"))
                                ->AppendCallback(Mark("inner end"));
  Tweens::NewSequence()->Append(Move(&x, 1, 0.5f, "x"))->Append(inner)->AppendCallback(Mark("outer end"));
  loop.Run(2.0);
  EXPECT_EQ(events, (Events{"x@30", "inner begin@30", "y@60", "inner end@60", "outer end@60"}));
  // The inner sequence was created on its own but plays as part of the outer one, and nothing of
  // either stays active at the end.
  EXPECT_EQ(loop.tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndTweens) {
  Tweens::NewSequence()
      ->Append(Move(&x, 10, 0.5f, "x"))
      ->AppendCallback(Mark("cb"))
      ->SetLoops(2)
      ->OnComplete(Mark("done"));
  loop.Run(0.75);
  EXPECT_NEAR(x, 5, 0.01f);  // the second loop starts from the start value again
  loop.Run(1.0);
  EXPECT_EQ(events, (Events{"x@30", "cb@30", "x@60", "cb@60", "done@60"}));
}

// A pass lasts 1 s, so at 1.25 s the way back is a quarter second into the second tween, at 15,
// and at 1.75 s it is inside the first, at 5. The callback is logged on the way forward alone.
TEST_F(SequenceTest, YoyoLoopPlaysBackwardsWithoutCallbacks) {
  Tweens::NewSequence()
      ->Append(Move(&x, 10, 0.5f, "x"))
      ->Append(Move(&x, 20, 0.5f, "x2"))
      ->AppendCallback(Mark("cb"))
      ->SetLoops(2, LoopType::Yoyo)
      ->OnComplete(Mark("done"));
  loop.Run(1.25);
  EXPECT_NEAR(x, 15, 0.01f);
  loop.Run(0.5);
  EXPECT_NEAR(x, 5, 0.01f);  // back through the first tween
  loop.Run(0.5);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(events, (Events{"x@30", "x2@60", "cb@60", "done@120"}));
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRest) {
  // Captured by reference and assigned by the statement below. The callback first runs in the
  // loop's first step, when the variable is already set.
  SequencePtr sequence;
  sequence = Tweens::NewSequence()
                 ->AppendCallback(Mark("first"))
                 ->AppendCallback([&] { sequence->Kill(); })
                 ->AppendCallback(Mark("never"))
                 ->Append(Move(&x, 1, 0.5f, "never x"));
  loop.Run(1.0);
  EXPECT_EQ(events, Events{"first@1"});
  EXPECT_EQ(x, 0.0f);
}

}  // namespace
