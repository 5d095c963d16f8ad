/*
 * Tweens its own position to half the reference width and height, rounding both coordinates at
 * each step.
 */
#include "ui/MoveAheadThenBack.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace lexitro {

void MoveAheadThenBack::Move() {
  // A Move during a glide replaces it; two tweens would both write the position.
  if (tween_) tween_->Kill();
  engine::RectTransform* rect = &transform();
  const engine::Vec2 origin{engine::kReferenceWidth / 2, engine::kReferenceHeight / 2};
  tween_ = engine::Tweens::To([rect] { return rect->position(); },
                              [rect](engine::Vec2 p) { rect->SetPosition({std::round(p.x), std::round(p.y)}); },
                              origin, duration)
               ->SetEase(engine::Ease::OutQuart)
               ->SetTarget(rect);
}

}  // namespace lexitro
