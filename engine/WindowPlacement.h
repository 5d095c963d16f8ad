#pragma once

#include <vector>

namespace engine {

// A window's place on the desktop, in window coordinates; also a display's usable area.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

struct WindowLimits {
  int minWidth = 1;
  int minHeight = 1;
  int defaultWidth = 1;  // for a saved size that is no size at all
  int defaultHeight = 1;
};

// Where a window saved at `saved` opens now, on the displays attached now (first = primary): on the
// display that holds most of it, or the primary one, centred, when none holds any (its monitor was
// removed); no larger than that display, no smaller than the limits, wholly inside it. With no
// display known the size is still made sane and the position kept.
WindowPlacement ClampWindowPlacement(const WindowPlacement& saved,
                                     const std::vector<WindowPlacement>& displays,
                                     const WindowLimits& limits);

}  // namespace engine
