/*
 * Computes eased progress with one formula per curve. The in-out curves join two halves that meet
 * at 0.5: for InOutQuad, 2 * 0.25 and 1 - 2 * 0.25.
 */
#include "engine/Ease.h"

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;
}

float EaseValue(Ease ease, float t) {
  // Pinned ends, so a finished tween lands on its end value exactly whatever the formula's rounding.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = 1 - t;
      return 1 - 8 * u * u * u * u;
    }
    // The overshoot term takes the value below 0 early on: t = 0.5 gives 0.25 * (1.35 - 1.70),
    // about -0.088. OutBack mirrors this above 1.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
  }
  return t;
}

}  // namespace engine
