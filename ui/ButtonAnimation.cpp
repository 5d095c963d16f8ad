#include "ui/ButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void ButtonAnimation::Awake() { button_ = GetComponent<engine::Button>(); }

void ButtonAnimation::OnEnable() {
  if (engine::Button* button = button_.Get()) {
    downId_ = button->onPointerDown.AddListener([this] { ScaleTo(kPressedScale); });
    upId_ = button->onPointerUp.AddListener([this] { ScaleTo(1); });
  }
}

void ButtonAnimation::OnDisable() {
  if (engine::Button* button = button_.Get()) {
    button->onPointerDown.RemoveListener(downId_);
    button->onPointerUp.RemoveListener(upId_);
  }
  downId_ = upId_ = 0;
  // A button hidden while pressed comes back at its full size.
  if (tween_) tween_->Kill();
  tween_.reset();
  transform().SetLocalScale(1);
}

void ButtonAnimation::ScaleTo(float scale) {
  // Only our own tween: others may move the same object.
  if (tween_) tween_->Kill();
  tween_ = engine::DOScale(transform(), scale, kDuration);
}

}  // namespace lexitro
