/*
 * Eases an applied height towards the reserved one each frame and lays the screen out from it.
 * Start records the resting positions and the fitted height, and later layouts are computed from
 * those, so repeated moves do not add up.
 */
#include "app/BannerRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace lexitro {

void BannerRoom::Start() {
  for (const auto& object : shifted) {
    // An empty handle still gets an entry, which keeps both lists matched by index.
    restPositions_.push_back(object ? object->transform().anchoredPosition() : engine::Vec2{});
  }
  if (fitted) fittedHeight_ = fitted->transform().size().y;
}

void BannerRoom::Update() {
  const float target = reservedHeight ? std::max(0.0f, reservedHeight()) : 0.0f;
  if (target == applied_) return;
  // Real time, so the room is made also while the game is frozen.
  const float rate = seconds > 0 ? std::max(target, applied_) / seconds : 1e9f;
  const float step = rate * engine::Time::Current().unscaledDeltaTime;
  // The clamp stops a long frame from overshooting the target.
  const float next = target > applied_ ? std::min(target, applied_ + step) : std::max(target, applied_ - step);
  Apply(next);
}

void BannerRoom::Apply(float height) {
  applied_ = height;
  for (std::size_t i = 0; i < shifted.size() && i < restPositions_.size(); ++i) {
    if (engine::GameObject* object = shifted[i].Get()) {
      object->transform().SetAnchoredPosition({restPositions_[i].x, restPositions_[i].y + height});
    }
  }
  // The height test avoids dividing by zero. A fitted height of 800 with 100 reserved gives a
  // scale of 0.875; the floor of 0.1 keeps the object from vanishing or flipping.
  if (engine::GameObject* object = fitted.Get(); object && fittedHeight_ > 0) {
    object->transform().SetLocalScale(std::max(0.1f, (fittedHeight_ - height) / fittedHeight_));
  }
}

}  // namespace lexitro
