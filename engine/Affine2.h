#pragma once

#include <cmath>

#include "engine/Math.h"

namespace engine {

// A 2D affine map p' = M p + t, used to place nested rect transforms (scale and rotation around pivots).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: x' = a x + c y, y' = b x + d y
  Vec2 t{};

  static Affine2 Translate(Vec2 v) { return {1, 0, 0, 1, v}; }
  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, {}}; }
  // Counter-clockwise in a y-up space.
  static Affine2 Rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, {}};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
  Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

  friend Affine2 operator*(const Affine2& m, const Affine2& n) {  // m after n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d, m.b * n.c + m.d * n.d,
            m.Apply(n.t)};
  }

  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, {}};
    const Affine2 inv{d / det, -b / det, -c / det, a / det, {}};
    const Vec2 it = inv.ApplyLinear(t);
    return {inv.a, inv.b, inv.c, inv.d, {-it.x, -it.y}};
  }

  // Lengths of the mapped unit axes and the angle of the mapped x axis (degrees, counter-clockwise).
  Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
  float AngleDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace engine
