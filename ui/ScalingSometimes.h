#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace lexitro {

// A gentle endless pulse: from the scale it starts with to endScaleValue and back, over
// scaleDuration each way, from the scene's start on.
class ScalingSometimes : public engine::Component {
 public:
  float scaleDuration = 0.7f;  // seconds, one way
  float endScaleValue = 1.2f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::TweenPtr tween_;
};

}  // namespace lexitro
