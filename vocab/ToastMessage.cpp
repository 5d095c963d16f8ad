/*
 * Rectangle arithmetic for placing a toast clear of a board row: one function encloses a group of
 * objects, the other tests two rectangles against each other.
 */
#include "vocab/ToastMessage.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace lexitro {

engine::Rect BoundsOf(const std::vector<const engine::GameObject*>& objects) {
  bool first = true;
  float left = 0, top = 0, right = 0, bottom = 0;
  for (const engine::GameObject* object : objects) {
    if (!object) continue;
    const engine::Rect r = object->transform().ScreenRect();
    // The first non-null object sets the edges outright. Taking the minimum with the initial 0
    // would stretch a lone rectangle at x = 100 back to the origin.
    left = first ? r.x : std::min(left, r.x);
    top = first ? r.y : std::min(top, r.y);
    right = first ? r.x + r.w : std::max(right, r.x + r.w);
    bottom = first ? r.y + r.h : std::max(bottom, r.y + r.h);
    first = false;
  }
  return {left, top, right - left, bottom - top};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Strict comparisons let edges touch: a rectangle ending at y = 10 does not overlap one starting
  // there.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace lexitro
