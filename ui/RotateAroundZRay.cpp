#include "ui/RotateAroundZRay.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void RotateAroundZRay::OnEnable() {
  if (speed == 0) return;
  // A full turn at constant speed, over and over: after t seconds it has turned speed x t degrees, as
  // adding speed x the frame's duration every frame would.
  const float start = transform().rotation();
  const float turn = speed > 0 ? 360.0f : -360.0f;
  tween_ = engine::DORotate(transform(), start + turn, 360.0f / std::fabs(speed))
               ->SetEase(engine::Ease::Linear)
               ->SetLoops(-1, engine::LoopType::Restart)
               ->SetAmbient();
}

void RotateAroundZRay::OnDisable() {
  if (tween_) tween_->Kill();
  tween_.reset();
}

}  // namespace lexitro
