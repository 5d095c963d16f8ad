#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"

namespace engine {
class Scene;
}

namespace lexitro {

// What the home screen hands to the rest of the composition.
struct HomeScreenView {
  engine::GameObject* root = nullptr;        // "MainScreen", with its CanvasGroup
  engine::Button* playButton = nullptr;      // "MainScreen/PlayButton"
  engine::GameObject* coinText = nullptr;    // "MainScreen/CoinText", a CoinsText
  engine::Button* shopButton = nullptr;      // wired by the shop
  engine::Button* profileButton = nullptr;   // wired by the profile
  engine::Button* settingsButton = nullptr;  // wired by the settings
  engine::Button* rateButton = nullptr;      // wired by the rating prompt
  engine::Button* dailyButton = nullptr;     // "MainScreen/DailyButton", wired by the daily
};

// Builds "MainScreen" over everything built before it: title, level, coins, the play button with its
// pulse and a slowly turning burst behind it, and the buttons of the other screens.
HomeScreenView BuildHomeScreen(engine::Scene& scene);

}  // namespace lexitro
