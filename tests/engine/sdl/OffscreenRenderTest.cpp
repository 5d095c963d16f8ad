/*
 * Draws shapes, text and pictures through the SDL renderer without a window, then reads the saved
 * PNG back and probes single pixels, so the checks cover what really reached the image. The pixel
 * tests go through RenderFrame, which creates a backend, clears to one background, runs the test's
 * drawing, ends the frame and saves it; an empty path means that failed. Drawing calls use units
 * of a 1080 x 1920 reference canvas while probes use target pixels, so the two agree only on a
 * target of that size. The remaining tests use a backend directly, for text measuring, events,
 * clock, clipboard, sound and failures. The log sink and asset folder outlive a test, so tests
 * that replace them put them back before an assertion can return early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/engine/sdl/PngPixels.h"

namespace engine {
namespace {

using test_support::PngPixels;

// Differs from kCell on every channel, which Between relies on. Blue is the narrowest: 40 against
// 50, so a blended pixel must have a blue of 41 to 49 to count.
constexpr Color kBackground{30, 32, 40, 255};
constexpr Color kCell{200, 60, 50, 255};

// Compares channel by channel and ignores alpha. With the default tolerance, (198,62,50) still
// matches kCell while (197,60,50) does not.
bool Same(Color a, Color b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Strictly between two colours on every channel that differs: an anti-aliased edge pixel.
bool Between(Color c, Color a, Color b) {
  // A channel equal in both colours must match exactly, since nothing lies strictly between.
  // Otherwise both ends are excluded, so a fully filled or untouched pixel is not counted as
  // blended. The order of the two colours does not matter.
  auto inside = [](int v, int x, int y) { return x == y ? v == x : v > std::min(x, y) && v < std::max(x, y); };
  return inside(c.r, a.r, b.r) && inside(c.g, a.g, b.g) && inside(c.b, a.b, b.b);
}

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// An offscreen backend whose frames are saved into a fresh temporary folder and read back.
class OffscreenRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run in parallel processes out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("lexitro_sdl_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A parameterized test's name contains a slash, as in
    // "ReferenceCoordinatesLandOnTheScaledCanvas/800x800", so the path can be more than one new
    // level deep and the parents must be created too.
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Draws one frame with draw() on a width x height target and returns the path of its PNG.
  template <typename Draw>
  std::string RenderFrame(int width, int height, Draw draw) {
    // A new backend for each call keeps renderer state, such as clips left pushed, from leaking
    // into the next frame. It is destroyed on return, so only the PNG outlives the call.
    auto backend = SdlOffscreenBackend::Create(width, height);
    if (!backend) return {};
    Renderer& r = backend->BeginFrame();
    r.Clear(kBackground);
    draw(r);
    backend->EndFrame();
    // The counter gives a test that renders twice two files, frame0.png and frame1.png, instead of
    // overwriting the first.
    const std::string path = (dir_ / ("frame" + std::to_string(frames_++) + ".png")).string();
    return backend->SaveScreenshot(path) ? path : std::string();
  }

  std::filesystem::path dir_;
  int frames_ = 0;
};

// The rectangle covers x 100 to 500 and y 100 to 300, so the top-left arc is centred on (160,160).
// The probe (101,101) is about 83 from that centre, beyond the radius of 60, while (130,130) is
// about 42 away and must be filled.
TEST_F(OffscreenRender, RoundedRectHasItsColourInsideAndSmoothCorners) {
  const Rect cell{100, 100, 400, 200};
  const float radius = 60;
  const std::string path = RenderFrame(1080, 1920, [&](Renderer& r) { r.FillRect(cell, radius, kCell); });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  ASSERT_EQ(png.Width(), 1080);
  ASSERT_EQ(png.Height(), 1920);

  EXPECT_TRUE(Same(png.At(300, 200), kCell));
  EXPECT_TRUE(Same(png.At(101, 200), kCell)) << "left edge, between the corners";
  EXPECT_TRUE(Same(png.At(300, 298), kCell)) << "bottom edge";
  EXPECT_TRUE(Same(png.At(300, 96), kBackground)) << "above the rect";
  EXPECT_TRUE(Same(png.At(502, 200), kBackground)) << "right of the rect";
  // The corner pixel of the bounding box lies outside the rounded corner.
  for (auto [x, y] : {std::pair{101, 101}, {498, 101}, {101, 298}, {498, 298}}) {
    EXPECT_TRUE(Same(png.At(x, y), kBackground)) << x << "," << y << " " << Describe(png.At(x, y));
  }
  // Inside the arc near the corner: filled.
  EXPECT_TRUE(Same(png.At(130, 130), kCell)) << Describe(png.At(130, 130));

  // Along the diagonal through the top-left corner's centre, the arc is crossed with at least one
  // blended pixel: the edge is anti-aliased, not stair-stepped.
  int blended = 0;
  // Walks from the arc's centre out to (101,101). The arc is crossed near k = 42, because 60 /
  // 1.414 is about 42.4. One diagonal step is 1.41 pixels long, so a fade one pixel wide can touch
  // only a few samples.
  for (int k = 0; k < 60; ++k) {
    const Color c = png.At(160 - k, 160 - k);
    if (Between(c, kBackground, kCell)) ++blended;
  }
  EXPECT_GE(blended, 1);
  EXPECT_LE(blended, 3) << "the fade is about one pixel wide";
}

// Opaque white's corners and a see-through colour's share one white picture, tinted for the latter: a
// white card drawn after a pale yellow one of the same radius keeps white corners.
TEST_F(OffscreenRender, AnOpaqueWhiteCardAfterATintedOneHasWhiteCorners) {
  const Color yellow{255, 230, 150, 200};
  const std::string path = RenderFrame(540, 960, [&](Renderer& r) {
    // Both cards are drawn in the same frame by the same renderer, the tinted one first, so a tint
    // left behind would show in the white card's corners.
    r.FillRect({100, 100, 400, 200}, 40, yellow);
    r.FillRect({100, 400, 400, 200}, 40, Color::White());
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  // Inside the white card's top-left corner square, on the inner side of its arc (pixels of a half-size
  // target), and in its middle.
  for (auto [x, y] : {std::pair{60, 210}, {58, 208}, {150, 250}}) {
    // On this target the white card starts at (50,200) with a radius of 20, so its arc is centred
    // on (70,220). The probes (60,210) and (58,208) are about 14 and 17 from there: inside the
    // arc, yet within the corner square.
    EXPECT_TRUE(Same(png.At(x, y), Color::White())) << x << "," << y << " " << Describe(png.At(x, y));
  }
}

TEST_F(OffscreenRender, StrokeDrawsOnlyTheOutline) {
  const Color line{240, 240, 240, 255};
  const std::string path =
      RenderFrame(1080, 1920, [&](Renderer& r) { r.StrokeRect({100, 400, 300, 300}, 40, 10, line); });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  // This probe is 4 units inside the left edge and the next is 5 inside the bottom edge at 700,
  // both within the line's width of 10. A line lying wholly outside the rectangle would fail.
  EXPECT_TRUE(Same(png.At(104, 550), line)) << Describe(png.At(104, 550));
  EXPECT_TRUE(Same(png.At(250, 695), line)) << Describe(png.At(250, 695));
  EXPECT_TRUE(Same(png.At(250, 550), kBackground)) << "the middle stays empty";
  EXPECT_TRUE(Same(png.At(101, 401), kBackground)) << "outside the rounded corner";
}

TEST_F(OffscreenRender, TextDrawsInsideItsBoxCentred) {
  const Rect box{500, 800, 400, 200};
  TextStyle style;
  style.size = 120;
  style.bold = true;
  const std::string path =
      RenderFrame(1080, 1920, [&](Renderer& r) { r.DrawText("W", box, style, Color::White()); });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());

  int lit = 0;
  // The bounds start inverted, so the first lit pixel sets both ends.
  int minX = 1080, maxX = -1, minY = 1920, maxY = -1;
  for (int y = 0; y < 1920; ++y) {
    for (int x = 0; x < 1080; ++x) {
      // The wider tolerance skips faint edge pixels, which would otherwise stretch the measured
      // bounds.
      if (Same(png.At(x, y), kBackground, 8)) continue;
      ++lit;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // Must stop the test when nothing was drawn, because the bounds would still hold their starting
  // values and the checks below would mean nothing.
  ASSERT_GT(lit, 500) << "a 120-unit W covers thousands of pixels";
  EXPECT_TRUE(box.Contains({static_cast<float>(minX), static_cast<float>(minY)}));
  EXPECT_TRUE(box.Contains({static_cast<float>(maxX), static_cast<float>(maxY)}));
  // Capital letters sit within a few pixels of the box's centre.
  EXPECT_NEAR((minX + maxX) / 2.0, box.Center().x, 4);
  EXPECT_NEAR((minY + maxY) / 2.0, box.Center().y, 8);
  EXPECT_GT(maxX - minX, 80) << "drawn at the asked size";
}

TEST_F(OffscreenRender, TextAlignsLeftAndRight) {
  const Rect box{100, 100, 800, 150};
  TextStyle left;
  left.size = 80;
  left.align = TextAlign::Left;
  // Copied from the left style, so alignment is the only difference between the two texts.
  TextStyle right = left;
  right.align = TextAlign::Right;
  const std::string path = RenderFrame(1080, 1920, [&](Renderer& r) {
    r.DrawText("HI", box, left, Color::White());
    r.DrawText("HI", {box.x, 400, box.w, box.h}, right, Color::White());
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  // Finds the leftmost and rightmost lit columns in rows y0 up to but not including y1. A band
  // with nothing lit gives (1080, -1), which fails the EXPECT_NEAR checks on the left start and
  // the right end.
  auto extent = [&](int y0, int y1) {
    int minX = 1080, maxX = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 1080; ++x)
        if (!Same(png.At(x, y), kBackground, 8)) minX = std::min(minX, x), maxX = std::max(maxX, x);
    return std::pair{minX, maxX};
  };
  // The box runs from 100 to 900 and 12 pixels are allowed for the blank margin beside a glyph.
  // The limits at 400 and 600 show that each text stays on its own side.
  const auto [l0, l1] = extent(100, 250);
  EXPECT_NEAR(l0, 100, 12);
  EXPECT_LT(l1, 400);
  const auto [r0, r1] = extent(400, 550);
  EXPECT_NEAR(r1, 900, 12);
  EXPECT_GT(r0, 600);
}

TEST_F(OffscreenRender, WrappedTextBreaksIntoLinesWithinTheBox) {
  const Rect box{100, 100, 400, 600};
  TextStyle style;
  style.size = 50;
  style.wrap = true;
  // Top alignment lets the lowest lit row stand for the number of lines. Centred in a box 600
  // high, even a single line would lie near y = 400 and pass the check against 200.
  style.valign = TextVAlign::Top;
  const std::string path = RenderFrame(1080, 1920, [&](Renderer& r) {
    r.DrawText("one two three four five six seven eight", box, style, Color::White());
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  int maxX = -1, maxY = -1;
  // Scans 300 rows past the box's bottom at 700. If nothing was drawn, maxX stays -1 and passes
  // its check, but maxY then fails the next one.
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 1080; ++x)
      if (!Same(png.At(x, y), kBackground, 8)) maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  EXPECT_LT(maxX, 500) << "no line is wider than the box";
  EXPECT_GT(maxY, 100 + 2 * 50) << "the words took more than two lines";
}

// The small target is a quarter of the reference size, yet the widths must agree, so a layout
// computed from measured text does not change with the target.
TEST_F(OffscreenRender, MeasureTextIsInReferenceUnitsAtAnyTargetSize) {
  TextStyle style;
  style.size = 60;
  auto small = SdlOffscreenBackend::Create(270, 480);
  auto full = SdlOffscreenBackend::Create(1080, 1920);
  ASSERT_TRUE(small && full);
  const Vec2 a = small->BeginFrame().MeasureText("WORD", style);
  const Vec2 b = full->BeginFrame().MeasureText("WORD", style);
  EXPECT_GT(a.x, 100);
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_NEAR(a.y, 60 * 1.16, 3) << "line height of DejaVu Sans";
  style.bold = true;
  EXPECT_GT(full->BeginFrame().MeasureText("WORD", style).x, b.x) << "bold is wider";
  EXPECT_FLOAT_EQ(full->BeginFrame().MeasureText("", style).x, 0);
}

// Target size in pixels; the test's name suffix is built from it as well.
struct BoxCase {
  int width;
  int height;
};

class LetterboxedFrame : public OffscreenRender, public ::testing::WithParamInterface<BoxCase> {};

// A square at the reference canvas's centre lands at the target's centre; the bars take the colour the
// frame was cleared with and keep it even when something is drawn across them.
TEST_P(LetterboxedFrame, ReferenceCoordinatesLandOnTheScaledCanvas) {
  const BoxCase c = GetParam();
  const std::string path = RenderFrame(c.width, c.height, [](Renderer& r) {
    // The stripe runs from x = -500 to 1580, past both sides of the canvas, and from y = 100 to
    // 140. The row at 120 used below is its middle.
    r.FillRect({-500, 100, 2080, 40}, 0, kCell);  // wider than the canvas
    r.FillRect({440, 860, 200, 200}, 0, Color::White());
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  const Letterbox box(c.width, c.height);
  const Vec2 centre = box.ToPixels(Vec2{540, 960});
  EXPECT_TRUE(Same(png.At(static_cast<int>(centre.x), static_cast<int>(centre.y)), Color::White()));
  // Five units inside the square's corner. On the 333-pixel-wide target a unit is about 0.31
  // pixels, so this is still 1.5 pixels inside and clear of a blended edge.
  const Vec2 nearEdge = box.ToPixels(Vec2{445, 865});
  EXPECT_TRUE(Same(png.At(static_cast<int>(nearEdge.x), static_cast<int>(nearEdge.y)), Color::White()));
  const Vec2 justOutside = box.ToPixels(Vec2{430, 960});
  EXPECT_TRUE(Same(png.At(static_cast<int>(justOutside.x), static_cast<int>(justOutside.y)), kBackground));

  const Rect canvas = box.CanvasPixels();
  const int stripeY = static_cast<int>(box.ToPixels(Vec2{0, 120}).y);
  // With no side bar, column 0 belongs to the canvas and shows the stripe, so the probes make
  // sense only when a bar exists. On 800 x 800 the canvas is 450 wide, which leaves 175 pixels on
  // each side.
  if (canvas.x >= 2) {
    EXPECT_TRUE(Same(png.At(0, stripeY), kBackground)) << Describe(png.At(0, stripeY));
    EXPECT_TRUE(Same(png.At(c.width - 1, stripeY), kBackground));
    // The + 1 steps past a first column that the canvas may cover only in part.
    EXPECT_TRUE(Same(png.At(static_cast<int>(canvas.x) + 1, stripeY), kCell));
  }
  // The stripe does not reach the top and bottom bars, so this checks only that clearing colours
  // the whole target.
  if (canvas.y >= 2) {
    EXPECT_TRUE(Same(png.At(c.width / 2, 0), kBackground));
    EXPECT_TRUE(Same(png.At(c.width / 2, c.height - 1), kBackground));
  }
}

// The first size fits exactly, the next two leave bars at the sides and the last two leave them
// above and below.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxedFrame,
                         ::testing::Values(BoxCase{1080, 1920}, BoxCase{1920, 1080}, BoxCase{800, 800},
                                           BoxCase{720, 1600}, BoxCase{333, 777}),
                         [](const ::testing::TestParamInfo<BoxCase>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

TEST_F(OffscreenRender, PopRestoresTheOuterClipAndAnEmptyClipDrawsNothing) {
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    r.PushClip({100, 100, 200, 200});
    r.PushClip({250, 250, 500, 500});  // intersected: only 250..300 remains
    r.FillRect({0, 0, 1080, 1920}, 0, kCell);
    r.PopClip();
    // Drawn under the outer clip alone, so it fills 100 to 300 and covers the 250 to 300 square
    // painted before.
    r.FillRect({0, 0, 1080, 1920}, 0, Color::White());
    r.PopClip();
    r.PushClip({600, 600, 0, 0});  // empty: nothing at all, not "no clip"
    r.FillRect({0, 0, 1080, 1920}, 0, Color::Black());
    r.PopClip();
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  EXPECT_TRUE(Same(png.At(275, 275), Color::White())) << "white was drawn over the inner clip";
  EXPECT_TRUE(Same(png.At(150, 150), Color::White()));
  // Inside the inner clip's own rectangle but outside the outer one, so this pixel changes if
  // either fill escapes the outer clip.
  EXPECT_TRUE(Same(png.At(350, 350), kBackground));
  EXPECT_TRUE(Same(png.At(50, 50), kBackground));
  EXPECT_TRUE(Same(png.At(700, 700), kBackground)) << "the empty clip drew nothing";
}

// The previous test paints white over the inner area, so the intersection itself is checked here.
// The probe at 200 lies only in the outer clip and the one at 320 only in the inner.
TEST_F(OffscreenRender, InnerClipKeepsOnlyTheIntersection) {
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    r.PushClip({100, 100, 200, 200});
    r.PushClip({250, 250, 500, 500});
    r.FillRect({0, 0, 1080, 1920}, 0, kCell);
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  EXPECT_TRUE(Same(png.At(275, 275), kCell));
  EXPECT_TRUE(Same(png.At(200, 200), kBackground));
  EXPECT_TRUE(Same(png.At(320, 320), kBackground));
}

TEST_F(OffscreenRender, RotationTurnsAroundThePivot) {
  // A bar 400 long and 40 high, turned 90 degrees around its centre, becomes a vertical bar.
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    r.FillRect({340, 940, 400, 40}, 0, kCell, Rotation{90, {540, 960}});
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  // The turned bar covers x 520 to 560 and y 760 to 1160. These two probes lie near its ends,
  // while the two at y = 960 were inside the upright bar and must now be empty. Direction does not
  // show at 90 degrees; the 30-degree test below settles it.
  EXPECT_TRUE(Same(png.At(540, 780), kCell));
  EXPECT_TRUE(Same(png.At(540, 1140), kCell));
  EXPECT_TRUE(Same(png.At(380, 960), kBackground));
  EXPECT_TRUE(Same(png.At(700, 960), kBackground));
}

// A long turned shape, filled row by row on this renderer: its centre turns around the pivot, its
// inside blends as an upright fill does, and its long edges are smooth.
TEST_F(OffscreenRender, LongTurnedShapeLiesAlongItsTurnedAxisWithSmoothEdges) {
  // Static, so that the lambda can use it without a capture.
  static constexpr Color kHalf{200, 60, 50, 128};
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    r.FillRect({40, 100, 100, 100}, 0, kHalf);  // the upright blend, for comparison
    r.FillRect({40, 900, 1000, 120}, 60, kHalf, Rotation{30, {240, 960}});
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  // The reference for the turned fill, with red near 115. If neighbouring rows overlapped, a pixel
  // would blend twice and reach about 158; a gap would show the background.
  const Color blended = png.At(90, 150);
  const float c = std::cos(3.14159265f / 6), s = std::sin(3.14159265f / 6);
  // The upright centre (540,960) is 300 to the right of the pivot. A positive angle turns
  // clockwise, as y grows downwards, so the centre moves to about (500,1110).
  const float cx = 240 + 300 * c, cy = 960 + 300 * s;  // the centre, turned around the pivot
  // Converts a position along and across the turned shape into a pixel. The shape reaches 500
  // along and 60 across from its centre, so 100 across and 540 along are outside.
  auto at = [&](float along, float across) {
    return png.At(static_cast<int>(std::lround(cx + along * c - across * s)),
                  static_cast<int>(std::lround(cy + along * s + across * c)));
  };
  for (float along : {-400.0f, 0.0f, 400.0f}) {
    EXPECT_TRUE(Same(at(along, 0), blended, 1)) << along << ": " << Describe(at(along, 0));
    EXPECT_TRUE(Same(at(along, 100), kBackground, 0)) << along;
    EXPECT_TRUE(Same(at(along, -100), kBackground, 0)) << along;
  }
  EXPECT_TRUE(Same(at(540, 0), kBackground, 0));  // past the rounded end
  int soft = 0;
  // Crosses the long edge, which lies at 60, and adds one for each pixel strictly between fill and
  // background.
  for (int across = 50; across <= 70; ++across) soft += Between(at(0, static_cast<float>(across)), blended, kBackground);
  EXPECT_GE(soft, 1);
}

TEST_F(OffscreenRender, TranslucentColourBlends) {
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    r.FillRect({100, 100, 200, 200}, 20, Color{255, 255, 255, 128});
  });
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  const Color c = png.At(200, 200);
  // Red is 30 + 225 * 128 / 255 = 142 in integer arithmetic, and blue 40 + 215 * 128 / 255 = 147.
  EXPECT_NEAR(c.r, 30 + (255 - 30) * 128 / 255, 3) << Describe(c);
  EXPECT_NEAR(c.b, 40 + (255 - 40) * 128 / 255, 3) << Describe(c);
}

TEST_F(OffscreenRender, MissingPictureDrawsNothingAndLogsOnce) {
  std::vector<std::string> warnings;
  Log::SetSink([&](LogLevel level, std::string_view m) {
    // Copies the text, since a string_view need not stay valid after the call.
    if (level != LogLevel::Debug) warnings.emplace_back(m);
  });
  const std::string path = RenderFrame(540, 960, [](Renderer& r) {
    for (int i = 0; i < 3; ++i) r.DrawPicture("no_such_picture", {0, 0, 1080, 1920}, Color::White());
    r.DrawPicture("../../etc/passwd", {0, 0, 1080, 1920}, Color::White());
  });
  // The sink refers to the local vector, so it must be replaced before the test can return,
  // including through a failed ASSERT.
  Log::SetSink({});
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  EXPECT_TRUE(Same(png.At(270, 480), kBackground));
  // Four draws, two messages: the missing name is reported once for its three draws, and the path
  // that climbs out of the folder once. This is an ASSERT because both entries are indexed next.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("no_such_picture"), std::string::npos);
  EXPECT_NE(warnings[1].find("refused"), std::string::npos);
}

TEST_F(OffscreenRender, PictureFromAssetsIsDrawnTinted) {
  // A white 4x4 PNG in a private assets folder.
  const std::filesystem::path assets = dir_ / "assets";
  std::filesystem::create_directories(assets / "pictures");
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(white, nullptr);
  SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
  ASSERT_EQ(IMG_SavePNG(white, (assets / "pictures" / "dot.png").c_str()), 0);
  SDL_FreeSurface(white);
  const std::string previous = AssetDir();
  SetAssetDir(assets.string());
  const std::string path = RenderFrame(1080, 1920, [](Renderer& r) {
    // Tinting multiplies the picture's colour, so a white source comes out as exactly the tint.
    r.DrawPicture("dot", {200, 200, 100, 100}, Color{0, 200, 0, 255});
  });
  SetAssetDir(previous);
  ASSERT_FALSE(path.empty());
  const PngPixels png(path);
  ASSERT_TRUE(png.Loaded());
  EXPECT_TRUE(Same(png.At(250, 250), Color{0, 200, 0, 255})) << Describe(png.At(250, 250));
  EXPECT_TRUE(Same(png.At(310, 250), kBackground));
}

TEST(OffscreenBackend, ScreenshotToAnUnwritablePathFailsWithAReason) {
  auto backend = SdlOffscreenBackend::Create(108, 192);
  ASSERT_NE(backend, nullptr);
  // Completes a valid frame first, which leaves the path as the reason for the failure.
  backend->BeginFrame().Clear(kBackground);
  backend->EndFrame();
  std::vector<std::string> errors;
  Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  const std::string missingDir = "/nonexistent_lexitro_dir/shot.png";
  const bool saved = backend->SaveScreenshot(missingDir);
  Log::SetSink({});
  EXPECT_FALSE(saved);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(missingDir), std::string::npos);
  // Saving must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists("/nonexistent_lexitro_dir"));
}

TEST(OffscreenBackend, HoldsEventsClockAndClipboardForItsOwner) {
  auto backend = SdlOffscreenBackend::Create();
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->PixelWidth(), 1080);
  EXPECT_EQ(backend->PixelHeight(), 1920);

  // Injected events come out in the order they went in, and an empty queue returns false.
  InputEvent e;
  EXPECT_FALSE(backend->PollEvent(e));
  backend->WaitEvent(10.0);  // must not block
  InputEvent down;
  down.type = InputEvent::Type::PointerDown;
  down.position = {10, 20};
  InputEvent key;
  key.type = InputEvent::Type::Key;
  key.keyCode = 'q';
  backend->InjectEvent(down);
  backend->InjectEvent(key);
  ASSERT_TRUE(backend->PollEvent(e));
  EXPECT_EQ(e.type, InputEvent::Type::PointerDown);
  EXPECT_EQ(e.position, (Vec2{10, 20}));
  ASSERT_TRUE(backend->PollEvent(e));
  EXPECT_EQ(e.keyCode, 'q');
  EXPECT_FALSE(backend->PollEvent(e));

  // The clock moves only when its owner sets it, so exact comparison of the doubles works.
  EXPECT_EQ(backend->RealSeconds(), 0.0);
  backend->SetRealSeconds(12.5);
  EXPECT_EQ(backend->RealSeconds(), 12.5);

  backend->SetClipboardText("copied");
  EXPECT_EQ(backend->ClipboardText(), "copied");

  auto clip = std::make_shared<AudioClip>();
  clip->name = "tap";
  clip->samples.assign(100, 0);
  backend->Audio().PlayOneShot(clip, 1.0f);
  EXPECT_EQ(backend->Recording().Played(), std::vector<std::string>{"tap"});
}

TEST(OffscreenBackend, RejectsAnImpossibleSize) {
  // Silences the log around a failure that is expected, and turns it on again because the switch
  // also affects later tests.
  Log::SetEnabled(false);
  EXPECT_EQ(SdlOffscreenBackend::Create(0, 100), nullptr);
  Log::SetEnabled(true);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A shadow is the glyphs' shape moved by its offset and blurred: dark below the letter, fading out
// over the blur, and nothing at all without a shadow colour.
TEST_F(OffscreenRender, TextShadowIsASoftCopyOfTheGlyphsAtItsOffset) {
  const Rect box{340, 760, 400, 400};
  constexpr Color kPaper{200, 200, 200, 255};
  TextStyle style;
  style.size = 300;
  style.bold = true;
  // Changes the shared style before drawing, so the two frames differ only in shadow colour.
  const auto frame = [&](Color shadow) {
    style.shadowColor = shadow;
    style.shadowOffset = {0, 40};
    style.shadowBlur = 12;
    return RenderFrame(1080, 1920, [&](Renderer& r) {
      r.FillRect({0, 0, 1080, 1920}, 0, kPaper);
      r.DrawText("I", box, style, Color::White());
    });
  };
  const PngPixels plain(frame(Color::Clear()));
  const PngPixels shadowed(frame(Color{0, 0, 0, 255}));
  // Also covers a failed render, whose empty path goes straight to PngPixels.
  ASSERT_TRUE(plain.Loaded() && shadowed.Loaded());

  // The letter's lowest row and the middle of its stem there, from the frame without a shadow.
  int bottom = -1, left = 1080, right = -1;
  for (int y = 0; y < 1920; ++y) {
    for (int x = 0; x < 1080; ++x) {
      // Rows are visited from the top, so the last assignment is the lowest row. Exact white
      // leaves out the blended edge pixels.
      if (plain.At(x, y) == Color::White()) bottom = y;
    }
  }
  ASSERT_GT(bottom, 0);
  for (int x = 0; x < 1080; ++x) {
    if (plain.At(x, bottom) == Color::White()) left = std::min(left, x), right = std::max(right, x);
  }
  const int column = (left + right) / 2;
  EXPECT_EQ(shadowed.At(column, bottom - 2), Color::White()) << "the letter over its shadow";
  EXPECT_TRUE(Same(plain.At(column, bottom + 20), kPaper, 2)) << "no shadow without its colour";
  // The shadow's lower edge lies about 40 below the letter's. At 20 below, the pixel is outside
  // the letter but still 20 inside the shadow, farther than the blur of 12.
  const Color under = shadowed.At(column, bottom + 20);
  EXPECT_LT(under.r, 60) << "dark where the moved glyph lies: " << Describe(under);
  int soft = 0;
  // Covers the fade around bottom + 40. Values from 61 to 179 are neither full shadow nor the
  // paper's 200, so a hard edge would give almost none.
  for (int y = bottom + 20; y < bottom + 80; ++y) {
    const int v = shadowed.At(column, y).r;
    if (v > 60 && v < 180) ++soft;
  }
  EXPECT_GE(soft, 3) << "the edge fades over several pixels";
  EXPECT_TRUE(Same(shadowed.At(column, bottom + 120), kPaper, 2)) << "and ends";
}

}  // namespace
}  // namespace engine
