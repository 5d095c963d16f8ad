/*
 * Asks the live singletons on every call and caches nothing. With no GameManager keys are refused,
 * whereas a missing backdrop, answer panel or how-to-play object counts as not covering the board.
 */
#include "ui/ScreenFocus.h"

#include "core/GameManager.h"
#include "core/HowToPlayEditor.h"
#include "ui/BackGroundForPopups.h"
#include "ui/TheWordWasScrpt.h"

namespace lexitro {

bool PlayScreenTakesKeys() {
  const GameManager* game = GameManager::instance();
  if (!game || game->currentScreen() != GameScreen::PlayScreen) return false;
  if (const BackGroundForPopups* backdrop = BackGroundForPopups::instance(); backdrop && backdrop->shown()) return false;
  if (const TheWordWasScrpt* answer = TheWordWasScrpt::instance(); answer && answer->shown()) return false;
  if (const HowToPlayEditor* howToPlay = HowToPlayEditor::instance();
      howToPlay && (howToPlay->panelShown() || howToPlay->hintShown())) {
    return false;
  }
  return true;
}

}  // namespace lexitro
