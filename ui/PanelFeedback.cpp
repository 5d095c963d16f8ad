/*
 * Passes the item sound to the running GameManager, if there is one, and the no-video message to
 * whoever listens for ShowToast.
 */
#include "ui/PanelFeedback.h"

#include <string>

#include "core/GameManager.h"
#include "ui/GetFreeCoins.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void PlayItemSound() {
  if (GameManager* game = GameManager::instance()) game->PlayItemSound();
}

void ToastVideoNotAvailable() {
  // Sent as a std::string, one of the types MainMenu::OnShowToast accepts.
  SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kVideoNotAvailable));
}

}  // namespace lexitro
