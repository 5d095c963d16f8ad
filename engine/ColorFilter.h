#pragma once

#include <functional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// What a colour is used for when it is drawn, so a filter can treat a card's fill and a label differently.
// Picture: the tint of a named picture; Tint: a colour that multiplies a graphic's own drawing.
enum class ColorRole { Background, Fill, Outline, Picture, Tint, Text, TextShadow };

// A colour change applied at draw time to everything a scene shows (a theme): the objects keep their
// own colours, so taking the filter away gives back exactly what was there. `picture` is the
// picture's name for ColorRole::Picture (the colour is then its tint), else empty; `size` is the
// drawn rect's in reference units (zero for the background), so a thin stroke can be told from a card.
// A filter changes colours, never their alpha: what is opaque stays opaque, and the scene's renderer
// skips what an opaque graphic covers without asking the filter.
using ColorFilter = std::function<Color(ColorRole role, Color color, std::string_view picture, Vec2 size)>;

}  // namespace engine
