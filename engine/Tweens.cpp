/*
 * Creates tweens and registers them with the manager that is current at the time of the call.
 * Nothing is read or drawn yet: the getter runs once the manager advances the tween past its
 * delay, so the caller can still chain settings on the returned pointer.
 */
#include "engine/Tweens.h"

#include <memory>
#include <utility>

#include "engine/TweenManager.h"
#include "engine/TweenPunch.h"
#include "engine/TweenValue.h"

namespace engine {

namespace {
template <typename T>
TweenPtr Play(std::shared_ptr<T> tween) {
  // The manager keeps its own reference, so the tween plays on even if the caller drops the
  // result.
  TweenManager::Current().Add(tween);
  return tween;
}
}  // namespace

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
  return Play(std::make_shared<TweenValue<float>>(std::move(getter), std::move(setter), end, duration));
}

TweenPtr Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                    float duration) {
  return Play(std::make_shared<TweenValue<Vec2>>(std::move(getter), std::move(setter), end, duration));
}

TweenPtr Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration) {
  return Play(std::make_shared<TweenValue<Color>>(std::move(getter), std::move(setter), end, duration));
}

TweenPtr Tweens::Punch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch,
                       float duration, int vibrato, float elasticity) {
  return Play(std::make_shared<TweenPunch>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                           elasticity));
}

// Does not go through Play, which returns a TweenPtr and would lose the Sequence type the caller
// needs.
SequencePtr Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Current().Add(sequence);
  return sequence;
}

}  // namespace engine
