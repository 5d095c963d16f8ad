#pragma once

#include "core/CurrentProvider.h"

namespace lexitro {

// What a level's end asks of the services above the puzzle core: its interstitial and the report of
// the coins it paid. The scene provides them (app/LevelEndServiceLinks); without a provider a level
// still ends, with nothing shown or reported.
class LevelEndServices : public CurrentProvider<LevelEndServices> {
 public:
  virtual ~LevelEndServices() = default;
  // The flow never waits for the ad.
  virtual void RequestLevelEndInterstitial() = 0;
  virtual void ReportLevelEndCoins(int amount, int level) = 0;
};

}  // namespace lexitro
