#include "engine/FrameDamage.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

bool Same(const BoundedCall& a, const BoundedCall& b) { return a.bounds == b.bounds && a.call == b.call; }

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Add(std::vector<Rect>& areas, const Rect& r) {
  if (r.w > 0 && r.h > 0) areas.push_back(r);
}

}  // namespace

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

float Area(const Rect& r) { return r.w * r.h; }

std::size_t SameHead(const std::vector<BoundedCall>& before, const std::vector<BoundedCall>& after) {
  std::size_t head = 0;
  const std::size_t shorter = std::min(before.size(), after.size());
  while (head < shorter && Same(before[head], after[head])) ++head;
  return head;
}

std::vector<Rect> FrameDamage(const std::vector<BoundedCall>& before, const std::vector<BoundedCall>& after,
                              std::size_t maxAreas) {
  // The frames agree on a run at the start and one at the end; what lies between is compared call by
  // call when both have as many, else all of it counts as changed (something appeared or went).
  const std::size_t head = SameHead(before, after);
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t tail = 0;
  while (tail < shorter - head && Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) ++tail;
  std::vector<Rect> areas;
  const std::size_t beforeEnd = before.size() - tail, afterEnd = after.size() - tail;
  if (beforeEnd - head == afterEnd - head) {
    for (std::size_t i = head; i < afterEnd; ++i) {
      if (Same(before[i], after[i])) continue;
      Add(areas, before[i].bounds);
      Add(areas, after[i].bounds);
    }
  } else {
    for (std::size_t i = head; i < beforeEnd; ++i) Add(areas, before[i].bounds);
    for (std::size_t i = head; i < afterEnd; ++i) Add(areas, after[i].bounds);
  }

  // Overlapping rectangles become one (a pixel is drawn once), then the pair whose union adds the
  // least until few enough are left.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
        if (!Overlaps(areas[i], areas[j])) continue;
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
    if (!merged && areas.size() > std::max<std::size_t>(1, maxAreas)) {
      std::size_t bi = 0, bj = 1;
      float best = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
          const float growth = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
          if (growth >= best) continue;
          best = growth;
          bi = i;
          bj = j;
        }
      }
      areas[bi] = Union(areas[bi], areas[bj]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
      merged = true;
    }
  }
  return areas;
}

}  // namespace engine
