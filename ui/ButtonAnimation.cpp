#include "ui/ButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/ReducedMotion.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void ButtonAnimation::Awake() { button_ = GetComponent<engine::Button>(); }

void ButtonAnimation::OnEnable() {
  wiring_.Add(button_.Get(), &engine::Button::onPointerDown, [this] { ScaleTo(kPressedScale); });
  wiring_.Add(button_.Get(), &engine::Button::onPointerUp, [this] { ScaleTo(1); });
}

void ButtonAnimation::OnDisable() {
  wiring_.RemoveAll();
  // A button hidden while pressed comes back at its full size.
  if (tween_) tween_->Kill();
  tween_.reset();
  transform().SetLocalScale(1);
}

void ButtonAnimation::ScaleTo(float scale) {
  // Only our own tween: others may move the same object.
  if (tween_) tween_->Kill();
  tween_.reset();
  // With less motion asked for, the button's tint alone shows the press.
  if (engine::ReducedMotion()) {
    transform().SetLocalScale(1);
    return;
  }
  tween_ = engine::DOScale(transform(), scale, kDuration);
}

}  // namespace lexitro
