#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace lexitro {

// Turns its object about its own z axis at `speed` degrees a second, counter-clockwise for a positive
// speed, for as long as it is active. Ambient: it costs frames only while it can be seen.
class RotateAroundZRay : public engine::Component {
 public:
  RotateAroundZRay() = default;
  explicit RotateAroundZRay(float degreesPerSecond) : speed(degreesPerSecond) {}

  float speed = 30;  // degrees per second

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenPtr tween_;
};

}  // namespace lexitro
