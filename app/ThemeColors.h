#pragma once

#include <string_view>

#include "engine/ColorFilter.h"
#include "engine/Math.h"

namespace lexitro {

// The looks a player can choose: a dark theme, and the colour-blind mark palette.
struct ThemeSettings {
  bool dark = false;
  bool highContrast = false;
  friend constexpr bool operator==(ThemeSettings, ThemeSettings) = default;
};

// The three mark colours as a palette draws them.
struct MarkColors {
  engine::Color correct;        // right letter, right place
  engine::Color wrongLocation;  // in the word elsewhere
  engine::Color incorrect;      // not in the word
};
MarkColors MarkPalette(ThemeSettings theme);

// The colour drawn for `color` of the default light look, used as `role`, in `theme`. The scene keeps
// the light colours; this maps them at draw time through one table per step: the colour-blind marks
// first, then the dark theme. Translucent light fills (glass over coloured or dark screens) and
// shadows are left alone. A colour between two of the table's (a colour tween on its way) is mapped
// in proportion, so a tween between two themed colours stays themed all the way.
// A white fill thinner than kStrokeWidth (a cross's arms, an icon's lines) or smaller than
// kSmallShape each way (a switch's knob, a dot) is drawn white in every theme: it is a mark on
// something, not a surface. Cards, cells and item faces are larger.
inline constexpr float kStrokeWidth = 20;  // reference units, the rect's shorter side
inline constexpr float kSmallShape = 96;   // reference units, the rect's longer side
engine::Color ThemedColor(ThemeSettings theme, engine::ColorRole role, engine::Color color,
                          std::string_view picture = {}, engine::Vec2 size = {});

// ThemedColor as a scene's filter, remembering the colours it has mapped; empty for the default look.
engine::ColorFilter ThemeFilter(ThemeSettings theme);

}  // namespace lexitro
