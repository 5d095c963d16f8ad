#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"

namespace lexitro {

// One gift of the gift box panel: its picture, tinted to show which gift is chosen, and its button.
class GiftButton : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Button> button;

  void SetColor(engine::Color color);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace lexitro
