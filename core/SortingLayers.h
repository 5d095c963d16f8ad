#pragma once

#include <string_view>

namespace lexitro {

// The named drawing layers of the game's canvases, lowest first: "Default" (0, everything at rest),
// "Tutorial" (20, what a tutorial or a celebration lifts above its dimmed backdrop) and "Overlay" (30,
// the toast, above everything). An unknown name is the default layer, with a warning.
int SortingLayerID(std::string_view name);

}  // namespace lexitro
