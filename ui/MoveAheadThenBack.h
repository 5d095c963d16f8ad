#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace lexitro {

// Glides its object to the middle of the screen (the world origin, where the camera looks) over
// `duration`, at whole units, when the scene starts and on Move.
class MoveAheadThenBack : public engine::Component {
 public:
  float duration = 0.6f;  // seconds

  void Move();

 protected:
  void Start() override { Move(); }

 private:
  engine::TweenPtr tween_;
};

}  // namespace lexitro
