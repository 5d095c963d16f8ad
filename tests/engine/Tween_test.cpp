/*
 * Drives single tweens through a private frame loop and checks the values they write, their loops,
 * delays, kills and callbacks. The loop installs its manager as the current one, so tweens made
 * through Tweens are picked up and advanced by stepping the loop. Tweens read and write test
 * variables through a getter and a setter, which lets a test change the value in between or see
 * that writing has stopped. Linear easing is set where a value is checked midway and the curve is
 * not the point.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/Tweens.h"
#include "tests/engine/TimeTestLoop.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TweenPtr;
using engine::Tweens;
using engine::Vec2;

class TweenTest : public ::testing::Test {
 protected:
  // A float the tweens animate.
  TweenPtr ToValue(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }

  enginetest::FrameLoop loop;
  float value = 0;
};

TEST_F(TweenTest, PlaysToTheEndValueExactlyAndCompletesOnce) {
  value = 0.1f;
  int completions = 0;
  const TweenPtr tween = ToValue(0.7f, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
  loop.Run(0.25);
  EXPECT_NEAR(value, 0.4f, 1e-4f);
  EXPECT_TRUE(tween->IsActive());
  loop.Run(0.25);
  // Exact on purpose: the end value itself must be written, not start plus distance, which could
  // be off by rounding. The midway check gets a tolerance, 0.1 + 0.6 / 2 = 0.4.
  EXPECT_EQ(value, 0.7f);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_FALSE(tween->IsActive());
  loop.Run(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(loop.tweens.ActiveCount(), 0u);
}

// InQuad squares the progress: half the time gives 0.5 x 0.5 = 0.25 of the way.
TEST_F(TweenTest, EaseShapesTheProgress) {
  ToValue(1, 1)->SetEase(Ease::InQuad);
  loop.Run(0.5);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadAfterIt) {
  ToValue(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
  loop.Run(0.25);
  value = 4;  // changed during the delay: the tween starts from here
  loop.Run(0.25);
  EXPECT_NEAR(value, 4.0f, 1e-3f);
  loop.Run(0.5);
  // Halfway from 4 to 10. A start read when the tween was created, at 0, would give 5 here.
  EXPECT_NEAR(value, 7.0f, 1e-3f);
  loop.Run(0.5);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, YoyoGoesToTheEndThenBackAndCountsItsLoops) {
  int completions = 0;
  ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(4, LoopType::Yoyo)->OnComplete([&] { ++completions; });
  std::vector<float> samples;
  // Samples twice per loop, so each loop shows its middle and its end: up to 10, down to 0, and
  // the same again. Four loops of 1 s fill the eight samples.
  for (int i = 0; i < 8; ++i) {
    loop.Run(0.5);
    samples.push_back(value);
  }
  const std::vector<float> expected = {5, 10, 5, 0, 5, 10, 5, 0};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(samples[i], expected[i], 1e-3f) << "sample " << i;
  EXPECT_EQ(value, 0.0f);  // an even number of yoyo loops ends where it started
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RestartLoopsBeginAgainFromTheStart) {
  bool done = false;
  ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(3)->OnComplete([&] { done = true; });
  loop.Run(1.5);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  loop.Run(1.25);
  // At 2.75 s the third loop is three quarters through, so the value is 7.5 and completion must
  // still be open.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
  EXPECT_FALSE(done);
  loop.Run(0.25);
  EXPECT_EQ(value, 10.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
  const TweenPtr tween = ToValue(1, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  // 100.25 s is 200 loops of 0.5 s plus half a loop. After an even number of loops the tween is
  // going forward again, so it stands at 0.5.
  loop.Run(100.25);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// A single 10 s step covers three loops of 0.1 s. The direction of the last loop decides where the
// value ends, and completion is reported once, not per loop.
TEST_F(TweenTest, LargeStepPlaysThroughEveryLoop) {
  int completions = 0;
  ToValue(1, 0.1f)->SetLoops(3, LoopType::Yoyo)->OnComplete([&] { ++completions; });
  loop.Step(10.0);
  EXPECT_EQ(value, 1.0f);  // odd loop count: ends at the end value
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, Vec2AndColorTweens) {
  Vec2 position{100, -50};
  Color color = Color::Black();
  Tweens::To([&] { return position; }, [&](Vec2 v) { position = v; }, Vec2{300.5f, 150.25f}, 1.0f);
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{255, 100, 0, 0}, 1.0f)
      ->SetEase(Ease::Linear);
  loop.Run(0.25);
  // A quarter of the way red is 63.75 and becomes 64; alpha runs from 255 down to 0 and its 191.25
  // becomes 191.
  EXPECT_EQ(color, (Color{64, 25, 0, 191}));  // channels round to nearest
  loop.Run(0.75);
  EXPECT_EQ(position, (Vec2{300.5f, 150.25f}));
  EXPECT_EQ(color, (Color{255, 100, 0, 0}));
}

TEST_F(TweenTest, ColorChannelsClampWhenTheEaseOvershoots) {
  Color color{250, 0, 0, 255};
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{255, 100, 0, 255}, 1.0f)
      ->SetEase(Ease::OutBack);
  loop.Run(0.75);  // OutBack is above 1 here
  EXPECT_EQ(color.r, 255);
  // OutBack at 0.75 is about 1.064, so green, on its way from 0 to 100, reads about 106: overshoot
  // stays visible where the channel has room for it.
  EXPECT_GT(color.g, 100);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  for (const bool complete : {true, false}) {
    SCOPED_TRACE(complete);
    value = 0;
    bool completed = false;
    const TweenPtr tween = ToValue(8, 1)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; });
    loop.Run(0.25);
    // With true the tween jumps to its end value of 8 and reports completion. With false it stops
    // where it is, a quarter of the way at 2, and OnComplete stays silent. The second that follows
    // shows that neither moves again.
    tween->Kill(complete);
    loop.Run(1.0);
    EXPECT_EQ(completed, complete);
    EXPECT_NEAR(value, complete ? 8.0f : 2.0f, complete ? 0.0f : 1e-3f);
    EXPECT_FALSE(tween->IsActive());
  }
}

// One target is shared by a free tween and one nested in a sequence; the other target belongs to a
// second nested tween. Killing by the first target must stop both of its tweens and leave the
// sequence and the remaining one playing.
TEST_F(TweenTest, KillAllByTargetReachesIntoSequences) {
  int targetA = 0;
  int targetB = 0;
  float other = 0;
  ToValue(1, 1)->SetTarget(&targetA);
  const auto sequence = Tweens::NewSequence();
  const TweenPtr nested =
      Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)->SetTarget(&targetA);
  const TweenPtr kept = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)->SetTarget(&targetB);
  sequence->Append(nested)->Join(kept);
  loop.Run(0.25);
  const float valueAtKill = value;
  const float otherAtKill = other;

  loop.tweens.KillAll(&targetA);
  loop.Run(0.25);
  EXPECT_EQ(value, valueAtKill);
  EXPECT_EQ(other, otherAtKill);  // a destroyed target's setter is never called again
  EXPECT_FALSE(nested->IsActive());
  EXPECT_TRUE(kept->IsActive());
  EXPECT_TRUE(sequence->IsActive());
  // Nested tweens are not counted on their own, and the free tween is gone.
  EXPECT_EQ(loop.tweens.ActiveCount(), 1u);  // the sequence
}

// The callback changes the set of tweens while the manager is in the middle of a tick. Both the
// kill and the new tween must hold without upsetting that tick.
TEST_F(TweenTest, CompletionCallbackMayKillAndStartTweens) {
  float second = 0;
  float third = 0;
  TweenPtr secondTween;
  ToValue(1, 0.5f)->OnComplete([&] {
    secondTween->Kill();
    Tweens::To([&] { return third; }, [&](float v) { third = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
  });
  // Assigned after the callback that uses it was set up, which works because the callback captures
  // the variable by reference and runs half a second later.
  secondTween = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f);
  loop.Run(0.5);
  const float secondAtKill = second;
  EXPECT_EQ(third, 0.0f);  // starts with the next tick
  loop.Run(0.25);
  EXPECT_EQ(second, secondAtKill);
  // The new tween lasts 0.5 s and has had 0.25 s, counted from the tick after its creation.
  EXPECT_NEAR(third, 0.5f, 1e-3f);
}

TEST_F(TweenTest, CallbackThatDropsTheLastReferenceIsSafe) {
  TweenPtr held = ToValue(1, 0.1f);
  // The callback empties the test's own handle while the tween is still running it. The tween must
  // be kept alive by another owner until the callback returns, or it would be destroyed under its
  // own feet.
  held->OnComplete([&] { held.reset(); });
  loop.Run(0.2);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(value, 1.0f);
}

// Packs the raw bits of x into the upper half and y into the lower. Comparing bits is stricter
// than comparing floats, which treats 0 and -0 as equal.
std::uint64_t Bits(Vec2 v) {
  return (std::uint64_t{std::bit_cast<std::uint32_t>(v.x)} << 32) | std::bit_cast<std::uint32_t>(v.y);
}

struct PunchCase {
  float duration;
  int vibrato;
  float elasticity;
  // Length of one step in seconds. With 0.73 s at 1/30 and 1 s at 0.013 the end falls between two
  // steps, while 0.4 s at 1/60 is 24 whole frames.
  double frame;
};

TEST_F(TweenTest, PunchSwingsAndEndsExactlyAtRest) {
  const PunchCase cases[] = {
      {0.4f, 10, 0, 1.0 / 60}, {0.4f, 10, 1, 1.0 / 60}, {0.73f, 7, 0.5f, 1.0 / 30}, {1.0f, 3, 1, 0.013}};
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.duration);
    // Fractions that floats cannot hold exactly: adding an offset and taking it away again could
    // change their last bits, and the comparison below would show it.
    const Vec2 rest{123.456f, -7.891f};
    Vec2 position = rest;
    float lowest = 0;
    float highest = 0;
    bool done = false;
    Tweens::Punch([&] { return position; }, [&](Vec2 v) { position = v; }, Vec2{0, 10}, c.duration, c.vibrato,
                  c.elasticity)
        ->SetEase(Ease::Linear)
        ->OnComplete([&] { done = true; });
    // Completion is what ends this loop, so the case also depends on OnComplete being called.
    while (!done) {
      loop.Step(c.frame);
      lowest = std::min(lowest, position.y - rest.y);
      highest = std::max(highest, position.y - rest.y);
    }
    EXPECT_EQ(Bits(position), Bits(rest));
    // The peak is seen through frames, which can step over the exact crest, so a miss of up to 1
    // in 10 is accepted.
    EXPECT_NEAR(highest, 10.0f, 1.0f);
    if (c.elasticity == 0) {
      EXPECT_GE(lowest, -1e-4f);  // only between rest and the punch
    } else {
      // With some elasticity the swing must also pass rest to the other side, by more than a tenth
      // of the punch.
      EXPECT_LT(lowest, -1.0f);
    }
  }
}

}  // namespace
