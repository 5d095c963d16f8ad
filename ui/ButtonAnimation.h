#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "ui/ButtonWiring.h"

namespace lexitro {

// Press feedback of a button: it shrinks to 0.85 while pressed and grows back to 1 on release, 0.2 s
// each way. Needs a Button on the same object.
class ButtonAnimation : public engine::Component {
 public:
  static constexpr float kPressedScale = 0.85f;
  static constexpr float kDuration = 0.2f;  // seconds

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScaleTo(float scale);

  engine::Handle<engine::Button> button_;
  ButtonWiring wiring_;
  engine::TweenPtr tween_;
};

}  // namespace lexitro
