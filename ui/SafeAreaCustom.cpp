/*
 * Turns the safe area into anchors, as fractions of the screen's size. The Android rule sets all
 * four sides, while the IOS rule keeps the left anchor and takes the bottom down to 0.
 */
#include "ui/SafeAreaCustom.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace lexitro {
namespace {

std::string Anchors(const char* platform, engine::Vec2 min, engine::Vec2 max) {
  char line[160];
  std::snprintf(line, sizeof line, "Safe Area Apply %s, minAnchor: (%g,%g), maxAnchor: (%g,%g)", platform,
                static_cast<double>(min.x), static_cast<double>(min.y), static_cast<double>(max.x),
                static_cast<double>(max.y));
  return line;
}

}  // namespace

void SafeAreaCustom::Apply() {
  engine::RectTransform& rect = transform();
  const engine::Vec2 screen = engine::Screen::Size();
  const engine::Rect safe = engine::Screen::SafeArea();
  if (screen.x <= 0 || screen.y <= 0) return;
  // On a 1000 x 2000 screen, a safe area at (0, 100) sized 1000 x 1800 gives max (1, 0.95).
  const engine::Vec2 max{(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y};
  if (rule == Rule::Android) {
    engine::Log::Debug(Anchors("Android", rect.anchorMin(), rect.anchorMax()));
    rect.SetAnchors({safe.x / screen.x, safe.y / screen.y}, max);
    return;
  }
  rect.SetAnchors({rect.anchorMin().x, 0}, max);
  engine::Log::Debug(Anchors("IOS", rect.anchorMin(), rect.anchorMax()));
}

}  // namespace lexitro
