#pragma once

#include "adsvocab/InterstitialPositionType.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace lexitro {

// A button that asks for an interstitial at a place chosen in the scene, then raises closeEvent
// when the request ends (shown or not; never when the request is dropped).
class AdsInterBehavior : public engine::Component {
 public:
  InterstitialPositionType positionType = InterstitialPositionType::NoThanks;
  engine::Signal<> closeEvent;
  engine::Handle<engine::Button> button;  // empty: the button on this object

  void ShowInter();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace lexitro
