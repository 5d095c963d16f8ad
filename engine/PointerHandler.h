#pragma once

#include "engine/Math.h"

namespace engine {

// Implemented by components that take pointer presses (Button, Slider). A press that hits a graphic
// goes to the nearest handler on the hit object or its ancestors. Positions are screen points.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // False: the press is swallowed (still blocked) but nothing happens.
  virtual bool IsInteractable() const = 0;
  virtual void OnPointerDown(Vec2 position) = 0;
  virtual void OnPointerDrag(Vec2 position) { (void)position; }
  // `inside`: released over the same handler it was pressed on.
  virtual void OnPointerUp(Vec2 position, bool inside) = 0;
};

}  // namespace engine
