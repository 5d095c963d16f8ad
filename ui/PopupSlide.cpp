#include "ui/PopupSlide.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"

namespace lexitro {

void SlidePopup(engine::GameObject* body, engine::CanvasGroup* group, const PopupSlide& slide) {
  if (body) {
    engine::TweenManager::Current().KillAll(&body->transform());
    engine::DOAnchorPosY(body->transform(), slide.y, slide.seconds);
  }
  if (group) {
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
    engine::DOFade(*group, slide.alpha, slide.seconds);
  }
}

}  // namespace lexitro
