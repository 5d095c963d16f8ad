#pragma once

#include "engine/Component.h"

namespace engine {

// Clips the drawing of its object's subtree to its screen rect (rotation ignored); presses outside
// the rect do not reach the subtree either.
class RectMask : public Component {
 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
};

}  // namespace engine
