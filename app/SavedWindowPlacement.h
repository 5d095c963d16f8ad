#pragma once

#include <optional>

#include "engine/WindowPlacement.h"

namespace lexitro {

// The desktop window's place and size between runs, in the preference store beside the player's
// data (the game keeps no file of its own). Nullopt until a run has saved one.
std::optional<engine::WindowPlacement> LoadWindowPlacement();
void SaveWindowPlacement(const engine::WindowPlacement& placement);

}  // namespace lexitro
