/*
 * Corrects a saved window rectangle in stages: make the size usable, choose a display by shared
 * area, fit the size to that display, then move the window inside it. The size must be settled
 * before the position, because the allowed positions are what the fitted size leaves free. The
 * work is done on a copy, and nothing is kept between calls.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

std::int64_t Overlap(const WindowPlacement& a, const WindowPlacement& b) {
  // 64-bit: a saved size near INT_MAX must not overflow into a false overlap.
  const std::int64_t x0 = std::max<std::int64_t>(a.x, b.x);
  const std::int64_t y0 = std::max<std::int64_t>(a.y, b.y);
  const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  // Each side is floored at 0 before multiplying, since rectangles apart in both directions give
  // two negative sides and so a positive product.
  return std::max<std::int64_t>(0, x1 - x0) * std::max<std::int64_t>(0, y1 - y0);
}

// Into [low, high], or low when the range is empty (a display smaller than the minimum).
int Fit(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

WindowPlacement ClampWindowPlacement(const WindowPlacement& saved,
                                     const std::vector<WindowPlacement>& displays,
                                     const WindowLimits& limits) {
  WindowPlacement out = saved;
  if (out.width <= 0 || out.height <= 0) {
    out.width = limits.defaultWidth;
    out.height = limits.defaultHeight;
  }
  out.width = std::max(out.width, limits.minWidth);
  out.height = std::max(out.height, limits.minHeight);

  std::vector<WindowPlacement> usable;
  for (const WindowPlacement& d : displays) {
    if (d.width > 0 && d.height > 0) usable.push_back(d);
  }
  if (usable.empty()) return out;

  const WindowPlacement* best = nullptr;
  std::int64_t bestOverlap = 0;
  for (const WindowPlacement& d : usable) {
    // Strictly greater, so the earlier display wins a tie and one that is merely touched is not
    // chosen.
    if (const std::int64_t overlap = Overlap(out, d); overlap > bestOverlap) {
      best = &d;
      bestOverlap = overlap;
    }
  }
  const bool lost = best == nullptr;
  const WindowPlacement& display = lost ? usable.front() : *best;

  out.width = Fit(out.width, limits.minWidth, display.width);
  out.height = Fit(out.height, limits.minHeight, display.height);
  if (lost) {
    out.x = display.x + (display.width - out.width) / 2;
    out.y = display.y + (display.height - out.height) / 2;
  } else {
    // A window 400 wide at x 1800 on a display from 0 to 1920 moves to 1520. If the minimum width
    // exceeds the display, the range is empty and the window starts at the display's left edge.
    out.x = Fit(out.x, display.x, display.x + display.width - out.width);
    out.y = Fit(out.y, display.y, display.y + display.height - out.height);
  }
  return out;
}

}  // namespace engine
