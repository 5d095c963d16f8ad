/*
 * Plays a damped swing around a rest value. OnStart reads the rest value and lays out a table of
 * offsets; Render finds the two neighbouring offsets for the eased time, blends them and sets the
 * sum.
 */
#include "engine/TweenPunch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

TweenPunch::TweenPunch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                       float duration, int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      duration_(std::max(duration, 0.0f)),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void TweenPunch::OnStart() {
  if (getter_) rest_ = getter_();
  // Rest, then `swings` swings shrinking linearly, then rest again; every other one goes the other way.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * duration_));
  offsets_.assign(1, Vec2{});
  for (int i = 0; i < swings - 1; ++i) {
    const float size = 1 - static_cast<float>(i) / static_cast<float>(swings);
    const float side = i % 2 == 0 ? 1 : -elasticity_;
    offsets_.push_back(punch_ * (size * side));
  }
  offsets_.push_back(Vec2{});
}

void TweenPunch::Render(double position, bool, bool) {
  if (!setter_) return;
  if (duration_ <= 0 || position >= duration_) {
    setter_(rest_);  // the rest value itself, not rest + a rounded zero
    return;
  }
  // Clamped because an overshooting ease would point outside the table.
  const float t = std::clamp(EaseValue(GetEase(), static_cast<float>(position / duration_)), 0.0f, 1.0f);
  const float segments = static_cast<float>(offsets_.size() - 1);
  // At t = 1 the cap picks the last segment, so index + 1 stays valid. With 5 segments, t = 0.5
  // gives index 2 and within 0.5.
  const auto index = std::min(static_cast<std::size_t>(t * segments), offsets_.size() - 2);
  const float within = t * segments - static_cast<float>(index);
  const Vec2 offset = offsets_[index] + (offsets_[index + 1] - offsets_[index]) * within;
  setter_(rest_ + offset);
}

}  // namespace engine
