/*
 * Gives the congratulation card a random picture from congratPanelSpriteList each time ShowCongrat
 * is posted, listening from OnEnable until OnDisable. The event's value is ignored, and without an
 * Image nothing happens.
 */
#include "ui/CongratulationPanelManager.h"

#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void CongratulationPanelManager::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::ShowCongrat,
                                               Listener::Of(this, &CongratulationPanelManager::OnShowCongrat));
}

void CongratulationPanelManager::OnDisable() {
  // Built from the same object and method as in OnEnable, so that it names the listener registered
  // there.
  SingletonObject::Instance().RemoveListener(EventID::ShowCongrat,
                                             Listener::Of(this, &CongratulationPanelManager::OnShowCongrat));
}

void CongratulationPanelManager::OnShowCongrat(const std::any&) {
  engine::Image* image = img.Get();
  if (!image) return;
  // An empty list keeps the card's current picture rather than failing the whole post.
  if (congratPanelSpriteList.empty()) {
    engine::Log::Warning("CongratulationPanelManager: no pictures to choose from");
    return;
  }
  image->SetPicture(PickRandom(congratPanelSpriteList));
}

}  // namespace lexitro
