/*
 * Fades a CanvasGroup in and out as popup events arrive while the object is enabled. Both events
 * go through FadeTo, which switches input blocking at once and lets only the alpha take time.
 */
#include "ui/BackGroundForPopups.h"

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void BackGroundForPopups::OnAwake() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  // A missing group is added here, because FadeTo does nothing without one.
  if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetBlocksRaycasts(false);
}

void BackGroundForPopups::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::ShowPopup, Listener::Of(this, &BackGroundForPopups::OnShowPopup));
  SingletonObject::Instance().RegisterListener(EventID::HidePopup, Listener::Of(this, &BackGroundForPopups::OnHidePopup));
}

void BackGroundForPopups::OnDisable() {
  SingletonObject::Instance().RemoveListener(EventID::ShowPopup, Listener::Of(this, &BackGroundForPopups::OnShowPopup));
  SingletonObject::Instance().RemoveListener(EventID::HidePopup, Listener::Of(this, &BackGroundForPopups::OnHidePopup));
}

void BackGroundForPopups::OnShowPopup(const std::any&) { FadeTo(1, true); }

void BackGroundForPopups::OnHidePopup(const std::any&) { FadeTo(0, false); }

void BackGroundForPopups::FadeTo(float alpha, bool blocks) {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  shown_ = blocks;
  // Ends a fade still under way, so that a show arriving during a hide does not leave two tweens
  // pulling the same alpha.
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  group->SetBlocksRaycasts(blocks);
  engine::DOFade(*group, alpha, kFade)->SetEase(engine::Ease::Linear);
}

}  // namespace lexitro
