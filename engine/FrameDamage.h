#pragma once

#include <cstddef>
#include <vector>

#include "engine/DrawCall.h"
#include "engine/Math.h"

namespace engine {

// A recorded call with the pixels it may change: a rectangle holding every one, clip applied; empty
// (w or h 0) for a call that changes none (a clip's push or pop).
struct BoundedCall {
  DrawCall call;
  Rect bounds;
};

// Where two frames' pixels can differ: rectangles outside of which a target that shows `before`
// already holds what drawing `after` from scratch would give. Drawing every call of `after` that meets
// a rectangle, in order and clipped to it, then makes the whole target equal to a full redraw. At
// most maxAreas rectangles (nearby ones merged); none when the frames draw the same.
std::vector<Rect> FrameDamage(const std::vector<BoundedCall>& before, const std::vector<BoundedCall>& after,
                              std::size_t maxAreas = 4);

// How many calls at the start the two frames share.
std::size_t SameHead(const std::vector<BoundedCall>& before, const std::vector<BoundedCall>& after);

bool Overlaps(const Rect& a, const Rect& b);
float Area(const Rect& r);

}  // namespace engine
