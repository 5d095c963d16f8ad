/*
 * Builds tweens that animate scene objects by pairing a getter and a setter on the object with an
 * end value. Tweens::To or Tweens::Punch registers the tween with the current TweenManager, and
 * the chained calls then set its target, by which KillAll finds it, and its owner, which Tick asks
 * whether an ambient tween must wait under a veil. The lambdas hold bare pointers, so the tween
 * must be killed before its object goes.
 */
#include "engine/TweenExtensions.h"

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"

namespace engine {

namespace {
// Components are killed by their Component address (Component::OnDestroy), whatever the derived type.
const void* TargetOf(const Component* component) { return component; }
}  // namespace

TweenPtr DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); }, end,
                    duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

// Interpolates x alone as a float, so the tween carries no y value that could overwrite a
// DOAnchorPosY running beside it.
TweenPtr DOAnchorPosX(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition().x; }, [r](float v) { r->SetAnchoredPositionX(v); },
                    end, duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

TweenPtr DOAnchorPosY(RectTransform& rect, float end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition().y; }, [r](float v) { r->SetAnchoredPositionY(v); },
                    end, duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

TweenPtr DOMove(RectTransform& rect, Vec2 screenEnd, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->position(); }, [r](Vec2 v) { r->SetPosition(v); }, screenEnd, duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

TweenPtr DOScale(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->localScale(); }, [r](Vec2 v) { r->SetLocalScale(v); }, end, duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

// One factor for both axes: 1.5 becomes {1.5, 1.5}, so unequal starting scales end up equal.
TweenPtr DOScale(RectTransform& rect, float end, float duration) {
  return DOScale(rect, Vec2{end, end}, duration);
}

// Degrees are interpolated as plain numbers, with no shortest way round: from 350 to 10 the value
// falls through 180.
TweenPtr DORotate(RectTransform& rect, float endDegrees, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->rotation(); }, [r](float v) { r->SetRotation(v); }, endDegrees, duration)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

// `punch` is an offset, not an end value: from a rest scale of {1, 1}, {0.2, 0.2} swings towards
// {1.2, 1.2}.
TweenPtr DOPunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato, float elasticity) {
  RectTransform* r = &rect;
  return Tweens::Punch([r] { return r->localScale(); }, [r](Vec2 v) { r->SetLocalScale(v); }, punch, duration,
                       vibrato, elasticity)
      ->SetTarget(r)
      ->SetOwner(&r->owner());
}

TweenPtr DOFade(CanvasGroup& group, float end, float duration) {
  CanvasGroup* g = &group;
  // TargetOf converts to Component* before the address becomes a void pointer; a derived address
  // could differ and KillAll would miss the tween.
  return Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, end, duration)
      ->SetTarget(TargetOf(g))
      ->SetOwner(&g->gameObject());
}

TweenPtr DOFade(Graphic& graphic, float end, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, end, duration)
      ->SetTarget(TargetOf(g))
      ->SetOwner(&g->gameObject());
}

// Blends all four channels, alpha included, so a DOFade on the same graphic competes with it for
// alpha.
TweenPtr DOColor(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->color(); }, [g](Color v) { g->SetColor(v); }, end, duration)
      ->SetTarget(TargetOf(g))
      ->SetOwner(&g->gameObject());
}

}  // namespace engine
