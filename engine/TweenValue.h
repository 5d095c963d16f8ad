#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

// Written as a*(1-t) + b*t so that t = 0 gives a and t = 1 gives b exactly.
inline float TweenLerp(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)}; }
inline Color TweenLerp(Color a, Color b, float t) {
  auto channel = [t](std::uint8_t from, std::uint8_t to) {
    const float v = std::round(TweenLerp(from, to, t));
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));  // back eases overshoot
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Animates a value through a getter and a setter, from the value it has when the tween starts
// (after its delay) to `end`. T is float, Vec2 or Color.
template <typename T>
class TweenValue final : public Tween {
 public:
  TweenValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end),
        duration_(std::max(duration, 0.0f)) {}

  double LoopDuration() const override { return duration_; }
  T StartValue() const { return start_; }
  T EndValue() const { return end_; }

 protected:
  void OnStart() override {
    if (getter_) start_ = getter_();
  }
  void Render(double position, bool, bool) override {
    const float t = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    if (setter_) setter_(TweenLerp(start_, end_, EaseValue(GetEase(), t)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  float duration_;
};

}  // namespace engine
