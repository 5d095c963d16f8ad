#pragma once

#include "engine/Button.h"

namespace engine {
class Scene;
}

namespace lexitro {

class RateUs;
class ResetProgressPrompt;
class SettingManager;

// "Settings": the settings popup (a SettingManager), resting above the screen; opened by `openButton`.
SettingManager* BuildSettingsPopup(engine::Scene& scene, engine::Button* openButton);
// "ResetProgress": the question before a reset of the player's progress, over the settings; asked by
// `openButton` (the settings' "ResetProgressButton").
ResetProgressPrompt* BuildResetProgress(engine::Scene& scene, engine::Button* openButton);
// "RateUs": the rating prompt, resting above the screen; opened by `openButton`.
RateUs* BuildRateUs(engine::Scene& scene, engine::Button* openButton);

}  // namespace lexitro
