/*
 * Checks how a saved window rectangle is fitted to the displays present now. One table drives a
 * single function, pairing a saved placement and a display list with the exact rectangle expected.
 * The size is settled against the limits and the display, and the position is then moved by as
 * little as brings the window wholly onto the display it overlaps most, or centred if it overlaps
 * none.
 */
#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

// A wide primary display with a taskbar at the bottom, and a second one to its right, higher up.
const WindowPlacement kPrimary{0, 0, 1920, 1040};
const WindowPlacement kRight{1920, -200, 1080, 1920};
// As the cases show, the first pair is the smallest width and height, the second the default used
// for a size of zero or less.
const WindowLimits kLimits{135, 240, 540, 960};

TEST(WindowPlacementTest, ASavedWindowComesBackVisibleAndUsable) {
  // A window at x 1800 and 540 wide has 120 on the primary and 420 on the second display, so it
  // moves to x 1920. At x 1500 the shares are reversed and it moves to 1920 - 540 = 1380, with y
  // going from 100 to 1040 - 960 = 80.
  const struct {
    const char* name;
    WindowPlacement saved;
    // The first display with a size counts as the primary. Centring there gives x (1920 - 540) / 2
    // = 690 and y (1040 - 960) / 2 = 40. With an empty list the position stays as saved.
    std::vector<WindowPlacement> displays;
    WindowPlacement expected;
  } cases[] = {
      {"inside the primary: kept", {100, 50, 540, 960}, {kPrimary, kRight}, {100, 50, 540, 960}},
      {"on the second display: kept there", {2000, 0, 540, 960}, {kPrimary, kRight}, {2000, 0, 540, 960}},
      {"mostly on the second: moved wholly onto it",
       {1800, 100, 540, 960},
       {kPrimary, kRight},
       {1920, 100, 540, 960}},
      {"mostly on the primary: moved wholly onto it",
       {1500, 100, 540, 960},
       {kPrimary, kRight},
       {1380, 80, 540, 960}},
      {"its monitor removed: centred on the primary", {2000, 0, 540, 960}, {kPrimary}, {690, 40, 540, 960}},
      {"far off every display: centred on the primary",
       {-90000, 90000, 540, 960},
       {kPrimary, kRight},
       {690, 40, 540, 960}},
      {"half off the top-left corner", {-200, -300, 540, 960}, {kPrimary}, {0, 0, 540, 960}},
      {"taller than the display: as tall as it", {10, 10, 540, 3000}, {kPrimary}, {10, 0, 540, 1040}},
      {"enormous: the display's size", {0, 0, INT_MAX, INT_MAX}, {kPrimary, kRight}, {0, 0, 1920, 1040}},
      {"tiny: the minimum size", {300, 300, 10, 20}, {kPrimary}, {300, 300, 135, 240}},
      {"no size at all: the default size, centred if lost",
       {5000, 5000, 0, -4},
       {kPrimary},
       {690, 40, 540, 960}},
      {"a display smaller than the minimum: the minimum, at its corner",
       {0, 0, 540, 960},
       {{0, 0, 100, 100}},
       {0, 0, 135, 240}},
      {"no display known: the size made sane, the place kept", {-50, 70, -1, 960}, {}, {-50, 70, 540, 960}},
      {"empty displays are ignored", {2000, 0, 540, 960}, {{0, 0, 0, 0}, kPrimary}, {690, 40, 540, 960}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowPlacement got = ClampWindowPlacement(c.saved, c.displays, kLimits);
    EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

}  // namespace
}  // namespace engine
