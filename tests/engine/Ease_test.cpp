/*
 * Samples EaseValue at chosen points and over fine grids to check exact ends, known values in
 * between, the overshoot of the back eases and the steady rise of the others.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Ease;
using engine::EaseValue;

struct EaseCase {
  Ease ease;
  float at;
  float expected;
};

TEST(EaseTest, EndsAreExactAndMidpointsMatchTheFormulas) {
  // InOutQuad at 0.25 is 2 × 0.25² = 0.125, and at 0.75 it mirrors to 1 − 0.125. InBack at 0.5 is
  // 2.70158 × 0.125 − 1.70158 × 0.25 = −0.0876975.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared exactly, because a small rounding error there would leave an animated
    // value just off its target.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, c.at), c.expected, 1e-5f);
  }
}

TEST(EaseTest, BackEasesOvershootByAboutTenPercent) {
  // These start at the far side of the range, so the first sample already replaces them.
  float lowest = 1;
  float lowestAt = 0;
  float highest = 0;
  float highestAt = 0;
  for (int i = 1; i < 1000; ++i) {
    const float t = static_cast<float>(i) / 1000;
    if (EaseValue(Ease::InBack, t) < lowest) {
      lowest = EaseValue(Ease::InBack, t);
      lowestAt = t;
    }
    if (EaseValue(Ease::OutBack, t) > highest) {
      highest = EaseValue(Ease::OutBack, t);
      highestAt = t;
    }
  }
  // In-back dips below 0 early on, out-back rises above 1 late; overshoot 1.70158 makes it 10 %.
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_NEAR(lowest, -0.1f, 1e-3f);
  EXPECT_LT(lowestAt, 0.5f);
  EXPECT_NEAR(highest, 1.1f, 1e-3f);
  EXPECT_GT(highestAt, 0.5f);
}

TEST(EaseTest, OtherEasesRiseMonotonicallyWithinRange) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InQuart, Ease::OutQuart,
                    Ease::InOutQuart}) {
    SCOPED_TRACE(static_cast<int>(ease));
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
      const float value = EaseValue(ease, static_cast<float>(i) / 100);
      // Equal neighbours are allowed, since float rounding can flatten the curve near its ends.
      EXPECT_GE(value, previous);
      EXPECT_LE(value, 1.0f);
      previous = value;
    }
  }
}

}  // namespace
