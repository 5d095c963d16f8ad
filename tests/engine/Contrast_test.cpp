#include "engine/Contrast.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Figures the accessibility guidelines' own examples give, and the ends of the scales.
struct ContrastCase {
  Color a;
  Color b;
  double ratio;
};

TEST(Contrast, RatiosMatchTheGuidelinesFiguresWhicheverColourComesFirst) {
  const ContrastCase cases[] = {
      {Color::White(), Color::Black(), 21.0},
      {{118, 118, 118, 255}, Color::White(), 4.54},  // the lightest grey that passes 4.5:1 on white
      {{148, 148, 148, 255}, Color::White(), 3.03},  // and 3:1, for large text
      {{255, 0, 0, 255}, Color::White(), 4.0},
      {{0, 0, 255, 255}, Color::White(), 8.59},
      {{47, 221, 146, 255}, {47, 221, 146, 128}, 1.0},  // alpha plays no part
  };
  for (const ContrastCase& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(Contrast, LightnessRunsFromBlackToWhiteAndWeighsGreenAboveBlue) {
  EXPECT_NEAR(Lightness(Color::Black()), 0.0, 1e-9);
  EXPECT_NEAR(Lightness(Color::White()), 100.0, 1e-6);
  EXPECT_NEAR(Lightness({119, 119, 119, 255}), 50.0, 0.5);
  EXPECT_NEAR(Lightness({1, 1, 1, 255}), 0.27, 0.01) << "the linear part near black";
  EXPECT_GT(Lightness({0, 255, 0, 255}), Lightness({0, 0, 255, 255}) + 50);
  EXPECT_NEAR(RelativeLuminance({0, 255, 0, 255}), 0.7152, 1e-4);
}

}  // namespace
}  // namespace engine
