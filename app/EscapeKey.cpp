/*
 * Turns one press of Escape into at most one click on a close or back button. The layers are asked
 * from the front: ad overlay, shown panel, daily board, play screen. The first one that applies
 * decides alone, even when its button cannot be pressed.
 */
#include "app/EscapeKey.h"

#include <string>

#include "ads/mediation/LocalMediationSdk.h"
#include "app/AdsBuilder.h"
#include "app/FrontPanels.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/DailyGame.h"
#include "ui/ScreenFocus.h"

namespace lexitro {

bool PressLikeAPlayer(engine::Scene& scene, engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  engine::Button* button = object->GetComponent<engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  const engine::GameObject* hit = scene.HitTest(object->transform().ScreenRect().Center());
  // A hit on a child counts too, such as the icon drawn on the button.
  if (!hit || (hit != object && !hit->IsChildOf(*object))) return false;
  button->Click();
  return true;
}

bool PressBackForEscape(engine::Scene& scene) {
  if (const mediation::LocalMediationSdk* sdk = LocalMediation(); sdk && sdk->overlay()) return false;
  const std::vector<const KnownPanel*> shown = ShownPanels(scene);
  if (!shown.empty()) {
    const KnownPanel& front = *shown.front();
    // Ends the press here, so that Escape never reaches a button behind this panel.
    if (front.closePath.empty()) return false;
    return PressLikeAPlayer(scene, scene.Find(front.closePath));
  }
  if (const DailyGame* daily = DailyGame::instance(); daily && daily->inFront()) {
    return PressLikeAPlayer(scene, scene.Find(kDailyBackPath));
  }
  // The same test as for typing: not while a popup comes or goes, nor under the how-to-play hint.
  if (!PlayScreenTakesKeys()) return false;
  return PressLikeAPlayer(scene, scene.Find(kPlayScreenBackPath));
}

}  // namespace lexitro
