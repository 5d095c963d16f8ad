#pragma once

#include "app/ThemeColors.h"

namespace engine {
class Scene;
}

namespace lexitro {

// The look stored in the player's settings.
ThemeSettings StoredTheme();
// The look the running scenes are drawn in.
ThemeSettings AppliedTheme();
// Draws `scene` in `theme` from its next frame, whatever it holds now or gets later: its colour filter
// (none for the default look) maps every colour as it is drawn, the window's bars included.
void ApplyTheme(engine::Scene& scene, ThemeSettings theme);

// What the settings switches call ("Dark theme", "High contrast colours"): the setting is stored and
// the running scene is redrawn in it at once.
void SetDarkTheme(bool on);
void SetHighContrast(bool on);

}  // namespace lexitro
