#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InBack, OutBack };

// The eased progress for a linear progress `t` in [0, 1]. Every ease maps 0 to exactly 0 and 1 to
// exactly 1; the back eases overshoot in between (overshoot 1.70158).
float EaseValue(Ease ease, float t);

}  // namespace engine
