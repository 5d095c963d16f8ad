#include "ads/AudienceAdsManager.h"

namespace lexitro {

const std::vector<InterstitialPositionType>& AudienceAdsManager::AllowedPositions() const {
  return cacheInterstitialPositons.empty() ? defaultInterstitialPositons : cacheInterstitialPositons;
}

AudienceAdsManager& AudienceAdsManager::Shared() {
  static AudienceAdsManager shared;
  return shared;
}

void AudienceAdsManager::ResetShared() { Shared() = AudienceAdsManager{}; }

}  // namespace lexitro
