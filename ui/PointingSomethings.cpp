/*
 * Runs a fade on the canvas group and an endless back-and-forth move on the anchored position.
 * StartMove restarts both from the rest position, while StopMove lets the move go on until the
 * fade-out completes. The rest position is read once in Awake, so the object must be in place
 * before it wakes.
 */
#include "ui/PointingSomethings.h"

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void PointingSomethings::Awake() {
  group_ = GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
  group_->SetBlocksRaycasts(false);  // a pointer never takes the tap meant for what it points at
  group_->SetAlpha(0);
  rest_ = transform().anchoredPosition();
}

void PointingSomethings::OnEnable() { StartMove(); }

void PointingSomethings::OnDisable() { StopMove(); }

void PointingSomethings::KillTweens() {
  if (fade_) fade_->Kill();
  if (move_) move_->Kill();
  fade_.reset();
  move_.reset();
}

void PointingSomethings::StartMove() {
  // A fade-out may still be running, and its completion callback would kill the new move.
  KillTweens();
  moving_ = true;
  transform().SetAnchoredPosition(rest_);
  if (engine::CanvasGroup* group = group_.Get()) fade_ = engine::DOFade(*group, 1, kFade)->SetEase(engine::Ease::Linear);
  move_ = engine::DOAnchorPos(transform(), endValue, duration)
              ->SetEase(engine::Ease::InOutQuad)
              ->SetLoops(-1, engine::LoopType::Yoyo)
              ->SetAmbient();
}

void PointingSomethings::StopMove() {
  // A second stop, such as StopMove followed by OnDisable, must not start the fade-out over.
  if (!moving_) return;
  moving_ = false;
  if (fade_) fade_->Kill();
  engine::CanvasGroup* group = group_.Get();
  if (!group) return;
  // Once faded the move stops too, so a hidden pointer costs no frames.
  fade_ = engine::DOFade(*group, 0, kFade)->SetEase(engine::Ease::Linear)->OnComplete([this] {
    if (move_) move_->Kill();
    move_.reset();
  });
}

}  // namespace lexitro
