#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

// Swings a value away from its rest value by `punch` and back, `vibrato` swings per second, each
// smaller than the last; the opposite swings are `elasticity` times as far (0: it swings only between
// rest and the punch). After the last frame the value is the rest value exactly.
class TweenPunch final : public Tween {
 public:
  TweenPunch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch, float duration,
             int vibrato, float elasticity);

  double LoopDuration() const override { return duration_; }

 protected:
  void OnStart() override;
  void Render(double position, bool forward, bool fire) override;

 private:
  std::function<Vec2()> getter_;
  std::function<void(Vec2)> setter_;
  Vec2 punch_;
  float duration_;
  int vibrato_;
  float elasticity_;
  Vec2 rest_;
  std::vector<Vec2> offsets_;  // from rest; starts and ends at zero
};

}  // namespace engine
