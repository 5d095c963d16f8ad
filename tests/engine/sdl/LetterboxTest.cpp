/*
 * Checks the mapping between a fixed reference canvas and a window of a given pixel size. One
 * parameterised body takes a window size with the expected scale and canvas rectangle, then sends
 * points and a rectangle through the conversions and compares the results. A separate test covers
 * a window with no area.
 */
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct LetterboxCase {
  int width;
  int height;
  float scale;
  Rect canvas;  // pixels
};

class LetterboxSizes : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxSizes, MapsTheCanvasCentredWithUniformScale) {
  const LetterboxCase& c = GetParam();
  const Letterbox box(c.width, c.height);
  EXPECT_FLOAT_EQ(box.Scale(), c.scale);
  EXPECT_FLOAT_EQ(box.CanvasPixels().x, c.canvas.x);
  EXPECT_FLOAT_EQ(box.CanvasPixels().y, c.canvas.y);
  EXPECT_NEAR(box.CanvasPixels().w, c.canvas.w, 1e-3);
  EXPECT_NEAR(box.CanvasPixels().h, c.canvas.h, 1e-3);

  const Vec2 topLeft = box.ToPixels(Vec2{0, 0});
  const Vec2 bottomRight = box.ToPixels(Vec2{kReferenceWidth, kReferenceHeight});
  EXPECT_FLOAT_EQ(topLeft.x, c.canvas.x);
  EXPECT_FLOAT_EQ(topLeft.y, c.canvas.y);
  EXPECT_NEAR(bottomRight.x, c.canvas.x + c.canvas.w, 1e-3);
  EXPECT_NEAR(bottomRight.y, c.canvas.y + c.canvas.h, 1e-3);

  // Going to pixels and back must return the starting point, so the two directions have to use the
  // same scale and bar offset.
  const Vec2 probe{270, 1500};
  const Vec2 back = box.ToReference(box.ToPixels(probe));
  EXPECT_NEAR(back.x, probe.x, 1e-3);
  EXPECT_NEAR(back.y, probe.y, 1e-3);
  const Rect r = box.ToPixels(Rect{100, 200, 300, 400});
  EXPECT_NEAR(r.x, c.canvas.x + 100 * c.scale, 1e-3);
  EXPECT_NEAR(r.y, c.canvas.y + 200 * c.scale, 1e-3);
  EXPECT_NEAR(r.w, 300 * c.scale, 1e-3);
  EXPECT_NEAR(r.h, 400 * c.scale, 1e-3);
}

// The scale is the smaller of width/1080 and height/1920. For 1920x1080 that is 0.5625, so the
// canvas is 607.5 pixels wide and the left bar is 656.25, floored to 656. For 300x1000 the canvas
// is 533.33 high and the top bar is 233.33, floored to 233.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxSizes,
    ::testing::Values(LetterboxCase{1080, 1920, 1.0f, {0, 0, 1080, 1920}},
                      LetterboxCase{540, 960, 0.5f, {0, 0, 540, 960}},
                      // wider than 9:16: bars left and right, offsets rounded down to whole pixels
                      LetterboxCase{1920, 1080, 0.5625f, {656, 0, 607.5f, 1080}},
                      LetterboxCase{1000, 1000, 1000.0f / 1920, {218, 0, 562.5f, 1000}},
                      // taller than 9:16 (a modern phone): bars top and bottom
                      LetterboxCase{1080, 2400, 1.0f, {0, 240, 1080, 1920}},
                      LetterboxCase{300, 1000, 300.0f / 1080, {0, 233, 300, 533.33333f}}),
    [](const ::testing::TestParamInfo<LetterboxCase>& param) {
      return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
    });

TEST(Letterbox, DegenerateSizeStaysUsable) {
  const Letterbox box(0, 0);
  EXPECT_GT(box.Scale(), 0);
  EXPECT_EQ(box.PixelWidth(), 1);
}

}  // namespace
}  // namespace engine
