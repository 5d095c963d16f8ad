/*
 * Maps layer names to drawing order by exact match, so "overlay" in lower case warns and gives 0.
 */
#include "core/SortingLayers.h"

#include <string>

#include "engine/Log.h"

namespace lexitro {

int SortingLayerID(std::string_view name) {
  if (name == "Default") return 0;
  if (name == "Tutorial") return 20;
  if (name == "Overlay") return 30;
  engine::Log::Warning("Unknown sorting layer " + std::string(name) + ": the default layer is used");
  return 0;
}

}  // namespace lexitro
