#pragma once

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shorthands on scene objects. Each one targets what it animates (the RectTransform or the
// component), so destroying the object kills its tweens; TweenManager::KillAll(&rect) or
// KillAll(static_cast<const Component*>(&component)) stops them by hand.
// Positions are as RectTransform.h defines them: anchored (y up) or screen (DOMove).
TweenPtr DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
TweenPtr DOAnchorPosX(RectTransform& rect, float end, float duration);
TweenPtr DOAnchorPosY(RectTransform& rect, float end, float duration);
TweenPtr DOMove(RectTransform& rect, Vec2 screenEnd, float duration);
TweenPtr DOScale(RectTransform& rect, Vec2 end, float duration);
TweenPtr DOScale(RectTransform& rect, float end, float duration);
TweenPtr DORotate(RectTransform& rect, float endDegrees, float duration);
// Swings the scale by `punch` and back to exactly where it was.
TweenPtr DOPunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
TweenPtr DOFade(CanvasGroup& group, float end, float duration);
// Image and Text: the alpha of their colour.
TweenPtr DOFade(Graphic& graphic, float end, float duration);
TweenPtr DOColor(Graphic& graphic, Color end, float duration);

}  // namespace engine
