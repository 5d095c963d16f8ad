/*
 * Provides the state handling shared by the ad networks: starting one stores its listener and
 * resets its flags, and network codes are compared without regard to case.
 */
#include "ads/BaseAds.h"

#include <cctype>

#include "engine/Log.h"

namespace lexitro {

void BaseAds::InitAdsNetWork(IAdsListener* listener) {
  adsListener = listener;
  const bool keepValidated = validated;
  ResetParams();
  // Cleared separately because ResetParams leaves this flag alone.
  isUniqueBaseAds = false;
  validated = keepValidated;
}

void BaseAds::SetUniqueAds(bool unique) {
  engine::Log::Debug(GetSource() + " is unique ads " + (unique ? "True" : "False"));
  isUniqueBaseAds = unique;
}

void BaseAds::ResetParams() {
  sdkInitialized = false;
  isShownBanner = false;
  isBannerLoaded = false;
  loadBannerCalled = false;
  isInterstitialInitialized = false;
  isRewardedVideoInitialized = false;
  isInterstitialLoaded = false;
  isRewardedVideoLoaded = false;
  isInterstitialLoading = false;
  isRewardedvideoLoading = false;
  isShowInterstitial = false;
  isShowRewardedVideo = false;
  gotRewarded = false;
}

bool SameNetworkCode(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // The size check above keeps i inside both strings.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace lexitro
