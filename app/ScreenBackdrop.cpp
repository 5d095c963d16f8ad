/*
 * Checks the current screen on each update and falls back to the paper colour while there is no
 * GameManager.
 */
#include "app/ScreenBackdrop.h"

#include "app/UiFactory.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace lexitro {

void ScreenBackdrop::Update() {
  const GameManager* game = GameManager::instance();
  const bool home = game && game->currentScreen() == GameScreen::MainScreen;
  const engine::Color color = home ? Palette::Night : Palette::Paper;
  engine::Scene& scene = gameObject().scene();
  // Without this exit the scene would be marked dirty on every update.
  if (scene.clearColor == color) return;
  scene.clearColor = color;
  scene.MarkDirty();
}

}  // namespace lexitro
