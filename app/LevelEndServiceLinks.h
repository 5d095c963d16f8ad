#pragma once

#include "core/LevelEndServices.h"
#include "engine/Component.h"

namespace lexitro {

// Links the level flow's end to the ads and the analytics, for as long as the main scene lives.
class LevelEndServiceLinks : public engine::Component, public LevelEndServices {
 public:
  void RequestLevelEndInterstitial() override;
  void ReportLevelEndCoins(int amount, int level) override;

 protected:
  void Awake() override { BecomeCurrent(); }
};

}  // namespace lexitro
