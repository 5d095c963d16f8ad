/*
 * Moves a popup's body and fades its group to a given end state, replacing the tweens already
 * running on them. With reduced motion, and both parts present, the slide becomes a jump made
 * before the fade in or after the fade out.
 */
#include "ui/PopupSlide.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/ReducedMotion.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"

namespace lexitro {

void SlidePopup(engine::GameObject* body, engine::CanvasGroup* group, const PopupSlide& slide) {
  if (body && group && engine::ReducedMotion()) {
    // No slide: a popup shows in place and fades; a hidden one goes to its resting place once faded.
    engine::TweenManager::Current().KillAll(&body->transform());
    engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
    // The body may be destroyed before the fade ends, so the completion holds a handle and checks
    // it.
    const engine::Handle<engine::GameObject> handle(body);
    const float y = slide.y;
    // An end alpha above 0 means the popup is being shown, so it must be in place before it fades
    // in. For a hide the move waits for the completion below, or the popup would jump while still
    // visible.
    if (slide.alpha > 0) body->transform().SetAnchoredPositionY(y);
    engine::DOFade(*group, slide.alpha, slide.seconds)->OnComplete([handle, y] {
      if (handle) handle->transform().SetAnchoredPositionY(y);
    });
    return;
  }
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
