#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace engine {
class Scene;
}

namespace lexitro {

class CoinsText;
class ConfettiEffect;
class CongratulationPanelManager;
class CongratulationsWords;
class ScoreText;

// What the play screen's frame hands to the rest of the composition. The board and keyboard
// containers are empty and sized: the cells and keys are built into them afterwards.
struct PlayScreenView {
  engine::GameObject* root = nullptr;      // "PlayScreen"
  engine::GameObject* topBar = nullptr;    // "PlayScreen/TopBar"
  engine::GameObject* board = nullptr;     // "PlayScreen/Board", screen y 200..1190
  engine::GameObject* keyboard = nullptr;  // "PlayScreen/Keyboard", screen y 1380..1880
  engine::Button* submitButton = nullptr;  // its Image and child "Text" carry the looks
  engine::Image* submitImage = nullptr;
  engine::Text* submitText = nullptr;
  engine::Button* backButton = nullptr;
  engine::Text* levelText = nullptr;  // "LEVEL n"; the level flow keeps it up to date
  ScoreText* scoreText = nullptr;
  CoinsText* coinsText = nullptr;
  engine::GameObject* congratsPanel = nullptr;  // inactive until the congratulations
  CongratulationPanelManager* congratPanelManager = nullptr;
  CongratulationsWords* congratsWords = nullptr;
  engine::GameObject* confetti1 = nullptr;  // inactive until the congratulations; from the left
  engine::GameObject* confetti2 = nullptr;  // from the right
};

// The congratulation card's pictures (assets/pictures/<name>.png).
const std::vector<std::string>& CongratsPictureNames();

// Builds "PlayScreen" and everything on it except the cells and the keys.
PlayScreenView BuildPlayScreen(engine::Scene& scene);

}  // namespace lexitro
