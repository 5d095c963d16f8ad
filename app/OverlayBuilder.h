#pragma once

#include "core/HowToPlayEditor.h"
#include "core/LevelDesignTutorial.h"
#include "core/TutorialHint.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/CollectingEffect.h"

namespace engine {
class Scene;
}

namespace lexitro {

class Letter;

// The full-screen picture behind the play screen ("Background"), with its first picture.
engine::GameObject* BuildBackground(engine::Scene& scene);
const std::vector<std::string>& BackgroundPictureNames();

// The level-1 tutorial's dim over the play screen ("PlayScreen/TutorialBg"), hidden.
engine::GameObject* BuildTutorialBackground(engine::GameObject* playScreen);
// "PlayScreen/TutorialHint", the first two levels' line of words over their dims, hidden.
TutorialHint* BuildTutorialHint(engine::GameObject* playScreen);
// Hand pointers for the typing tutorial: a hand over the key, pointing down at it and tapping.
LevelDesignTutorial::HandPointerFactory KeyHandPointer();

// "HowToPlay": the level-2 hint's dim, the open button on the play screen's top bar, the hint's hand,
// and the panel with its close and continue buttons. The example rows use the board's own cells,
// built with `cellAnimDuration`.
HowToPlaySetup BuildHowToPlay(engine::Scene& scene, float cellAnimDuration, engine::GameObject*& root);

// "PopupBackdrop", the dim behind popups, with its BackGroundForPopups.
engine::GameObject* BuildPopupBackdrop(engine::Scene& scene);

// "CoinFlights": where coin copies fly, with the CollectingEffect at the start point.
CollectingEffect* BuildCoinFlights(engine::Scene& scene);

// "Toast", over everything, hidden; returns its line ("Toast/Text").
engine::Text* BuildToast(engine::Scene& scene);

}  // namespace lexitro
