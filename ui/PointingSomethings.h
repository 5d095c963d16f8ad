#pragma once

#include "core/PointerMotion.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace lexitro {

// A hand pointer: while running it fades in over 0.3 s and moves from where it rests to endValue
// (anchored position) over `duration` and back, endlessly; stopping fades it out over 0.3 s, after
// which it stands still. Becoming active starts it, becoming inactive stops it.
class PointingSomethings : public engine::Component, public PointerMotion {
 public:
  static constexpr float kFade = 0.3f;  // seconds

  PointingSomethings() = default;
  PointingSomethings(engine::Vec2 end, float seconds) : endValue(end), duration(seconds) {}

  engine::Vec2 endValue{};  // anchored position at the far end of the move
  float duration = 0.5f;    // seconds, one way

  void StartMove() override;
  void StopMove() override;
  bool moving() const { return moving_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillTweens();

  engine::Handle<engine::CanvasGroup> group_;
  engine::Vec2 rest_{};
  engine::TweenPtr fade_, move_;
  bool moving_ = false;
};

}  // namespace lexitro
