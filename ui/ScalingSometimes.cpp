/*
 * Runs one endless tween from Start to OnDestroy, which has to kill it because -1 loops never
 * complete by themselves.
 */
#include "ui/ScalingSometimes.h"

#include "engine/GameObject.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void ScalingSometimes::Start() {
  tween_ = engine::DOScale(transform(), endScaleValue, scaleDuration)
               ->SetEase(engine::Ease::InOutQuad)
               ->SetLoops(-1, engine::LoopType::Yoyo)
               ->SetAmbient();
}

void ScalingSometimes::OnDestroy() {
  if (tween_) tween_->Kill();
}

}  // namespace lexitro
