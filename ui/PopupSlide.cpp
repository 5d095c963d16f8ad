/*
 * Ends the tweens already running on the body's transform and on the group before starting new
 * ones, so that opposite slides do not both write the same position or alpha.
 */
#include "ui/PopupSlide.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"

namespace lexitro {

void SlidePopup(engine::GameObject* body, engine::CanvasGroup* group, float y, float alpha, float seconds) {
  if (body) {
    engine::TweenManager::Current().KillAll(&body->transform());
    engine::DOAnchorPosY(body->transform(), y, seconds);
  }
  if (group) {
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
    engine::DOFade(*group, alpha, seconds);
  }
}

}  // namespace lexitro
