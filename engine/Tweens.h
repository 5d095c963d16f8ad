#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

// Makes tweens and hands them to TweenManager::Current(), which plays them from its next Tick.
struct Tweens {
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration);
  static TweenPtr To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                     float duration);
  static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration);
  static TweenPtr Punch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                        float duration, int vibrato = 10, float elasticity = 1);
  static SequencePtr NewSequence();
};

}  // namespace engine
