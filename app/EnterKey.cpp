#include "app/EnterKey.h"

#include <vector>

#include "app/EscapeKey.h"
#include "app/FrontPanels.h"
#include "core/GameManager.h"
#include "core/Key.h"
#include "engine/Scene.h"

namespace lexitro {

bool PressForEnterOrSpace(engine::Scene& scene, int code) {
  const std::vector<const KnownPanel*> shown = ShownPanels(scene);
  if (!shown.empty()) {
    const KnownPanel& front = *shown.front();
    // The daily's result takes its Enter from the daily board; every other panel keeps it from the
    // board behind, pressed or not.
    if (front.name == "DailyResult") return false;
    if (code == kKeyEnter && !front.enterPath.empty()) {
      PressLikeAPlayer(scene, scene.Find(front.enterPath));
    }
    return true;
  }
  const GameManager* game = GameManager::instance();
  if (game && game->currentScreen() == GameScreen::MainScreen) {
    PressLikeAPlayer(scene, scene.Find(kHomePlayPath));
    return true;
  }
  // Space is no key of a board.
  return code == kKeySpace;
}

}  // namespace lexitro
