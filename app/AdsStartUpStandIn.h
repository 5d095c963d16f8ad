#pragma once

#include "engine/Component.h"

namespace lexitro {

// Starts the ad networks 1.2 s of game time after the main scene starts, where the start-up
// sequence will start them; that sequence replaces it.
class AdsStartUpStandIn : public engine::Component {
 public:
  static constexpr float kDelay = 1.2f;

 protected:
  void Start() override;

 private:
  engine::Routine StartAds();
};

}  // namespace lexitro
