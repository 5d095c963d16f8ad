#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adsvocab/InterstitialPositionType.h"
#include "services/AudienceAnswer.h"

namespace lexitro {

// The per-player ad settings of the maker's server (filled by the audience request), one shared
// instance that lives in memory and starts again with these values at every launch.
struct AudienceAdsManager {
  std::vector<InterstitialPositionType> defaultInterstitialPositons{
      InterstitialPositionType::NoThanks, InterstitialPositionType::ReturnHome, InterstitialPositionType::InGame,
      InterstitialPositionType::LevelEnd, InterstitialPositionType::AppBack};
  std::vector<InterstitialPositionType> cacheInterstitialPositons;  // from the server
  int timeInterval = 25;         // seconds between interstitials; also the absence for AppBack
  int timeIntervalInGame = 0;    // the same for InGame, and the in-game timer's length
  int firstDelay = 60;           // seconds from the first use of the settings
  int timeReward = 20;           // seconds from a rewarded video to the next interstitial
  double lastTimeWatchInterstitial = -1;  // ms on the unbiased clock; -1 unset
  double lastTimeWatchReward = -1;
  double timeInit = -1;
  std::string defaultMediation = "ironsource";
  nlohmann::json mediations;  // network code -> integer weight; null until the server sent some
  bool loadInterstialDataDone = false;

  // The server's list when it has one, else the asset's.
  const std::vector<InterstitialPositionType>& AllowedPositions() const;

  // Applies a readable answer of the maker's server, entry by entry, as AudienceAnswer describes.
  void LoadInterstitialData(const AudienceAnswer& answer);

  static AudienceAdsManager& Shared();
  // Back to the asset's values (a new launch).
  static void ResetShared();
};

}  // namespace lexitro
