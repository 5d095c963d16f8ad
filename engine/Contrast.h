#pragma once

#include "engine/Math.h"

namespace engine {

// Colour measures of the web's accessibility guidelines, on sRGB colours (alpha ignored).
// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Color c);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 (same) to 21 (black on white).
double ContrastRatio(Color a, Color b);
// CIE lightness L*, 0 to 100: how light a colour looks, whatever its hue.
double Lightness(Color c);

}  // namespace engine
