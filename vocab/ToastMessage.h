#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace lexitro {

// A ShowToast about one row of a board: the toast must leave that row readable. Rectangles are on the
// reference canvas, y down.
struct ToastMessage {
  std::string text;
  engine::Rect row;       // the row the message is about
  float keyboardTop = 0;  // the board's keyboard's top edge, where the toast goes when the row is high
};

// The rectangle around all of `objects` (none: an empty one at the origin).
engine::Rect BoundsOf(const std::vector<const engine::GameObject*>& objects);

// Whether two rectangles share any area.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace lexitro
