/*
 * Stores the window placement as four separate integers, written as one group and accepted on
 * loading as a complete set.
 */
#include "app/SavedWindowPlacement.h"

#include "engine/prefs/PrefStore.h"

namespace lexitro {
namespace {

constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";

}  // namespace

std::optional<engine::WindowPlacement> LoadWindowPlacement() {
  const engine::PrefStore& prefs = engine::GetPrefs();
  for (const char* key : {kX, kY, kWidth, kHeight}) {
    const auto value = prefs.Get(key);
    // One missing key, or one holding another type, discards the whole placement, so a saved
    // position is not joined to a default size.
    if (!value || !std::holds_alternative<std::int32_t>(*value)) return std::nullopt;
  }
  return engine::WindowPlacement{prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kWidth),
                                 prefs.GetInt(kHeight)};
}

void SaveWindowPlacement(const engine::WindowPlacement& placement) {
  // All four or none: a half-saved place would pair an old position with a new size.
  engine::PrefTransaction group;
  // The transaction object lives until the function returns; the four writes have to stay within
  // its scope.
  engine::PrefStore& prefs = engine::GetPrefs();
  prefs.SetInt(kX, placement.x);
  prefs.SetInt(kY, placement.y);
  prefs.SetInt(kWidth, placement.width);
  prefs.SetInt(kHeight, placement.height);
}

}  // namespace lexitro
