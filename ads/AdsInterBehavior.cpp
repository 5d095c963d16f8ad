/*
 * Sends a button press to the ads controller and turns either outcome into closeEvent, with
 * handles guarding callbacks that may outlive this component.
 */
#include "ads/AdsInterBehavior.h"

#include "ads/AdsController.h"
#include "engine/GameObject.h"

namespace lexitro {

void AdsInterBehavior::Start() {
  if (!button) button = GetComponent<engine::Button>();
  engine::Button* target = button.Get();
  if (!target) return;
  // The press does this and nothing else.
  target->onClick.RemoveAllListeners();
  engine::Handle<AdsInterBehavior> self(this);
  listener_ = target->onClick.AddListener([self] {
    if (self) self->ShowInter();
  });
}

void AdsInterBehavior::ShowInter() {
  engine::Handle<AdsInterBehavior> self(this);
  const auto close = [self] {
    if (self) self->closeEvent.Invoke();
  };
  if (AdsController* ads = AdsController::instance()) {
    ads->ShowInterstitial(close, positionType);
  } else {
    // With no controller in the scene the event is raised at once, so whatever waits for it still
    // goes on.
    close();
  }
}

void AdsInterBehavior::OnDestroy() {
  if (engine::Button* target = button.Get(); target && listener_) target->onClick.RemoveListener(listener_);
}

}  // namespace lexitro
