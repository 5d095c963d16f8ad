#pragma once

#include <string>

#include "adsvocab/IAdsListener.h"
#include "engine/Component.h"

namespace lexitro {

// One ad network as the orchestrator sees it. The base behaviour is that of a network without an
// implementation: it never starts and never has an ad.
class BaseAds : public engine::Component {
 public:
  IAdsListener* adsListener = nullptr;  // where outcomes go; set by InitAdsNetWork
  bool sdkInitialized = false;
  bool validated = false;  // in the active list (set by the orchestrator)
  bool isShownBanner = false;
  bool isBannerLoaded = false;
  bool loadBannerCalled = false;
  bool isInterstitialInitialized = false;
  bool isRewardedVideoInitialized = false;
  bool isInterstitialLoaded = false;
  bool isRewardedVideoLoaded = false;
  bool isInterstitialLoading = false;
  bool isRewardedvideoLoading = false;  // no network sets it
  bool isShowInterstitial = false;
  bool isShowRewardedVideo = false;
  bool gotRewarded = false;
  bool isUniqueBaseAds = false;

  bool HasAdsShowing() const { return isShowInterstitial || isShowRewardedVideo; }

  virtual bool IsInterstitialAvailable() { return isInterstitialLoaded; }
  virtual bool IsRewardedVideoAvailable() { return isRewardedVideoLoaded; }
  // Stores the listener and clears every flag but `validated`.
  virtual void InitAdsNetWork(IAdsListener* listener);
  virtual void InitBanner(bool forceShow) { (void)forceShow; }
  virtual void InitInterstitial() {}
  virtual void InitRewadedVideo() {}
  virtual void LoadRewadedVideo() {}
  virtual void LoadInterstitial() {}
  virtual bool ShowRewadedVideo() { return false; }
  virtual bool ShowInterstitial() { return false; }
  virtual void ShowBanner(bool visible) { (void)visible; }
  // The orchestrator gave up on the show it asked for: in time it heard neither that the ad opened
  // (isShowInterstitial, isShowRewardedVideo) nor that it failed, and has failed the request. Any
  // report of that show that comes later is the network's to drop, so that it cannot end another
  // request.
  virtual void AbandonShow(bool rewarded) { (void)rewarded; }
  virtual void OnInterstitialLoaded() {}
  virtual void OnInterstitialLoadFail() {}
  virtual std::string GetSource() const { return "BaseAds"; }
  virtual bool ValidateNetwork(const std::string& sourceCode) const {
    (void)sourceCode;
    return false;
  }
  // Logs "{source} is unique ads {flag}" and stores the flag.
  virtual void SetUniqueAds(bool unique);

  // Clears every flag but the listener, `validated` and `isUniqueBaseAds`.
  void ResetParams();
};

// Whether two network codes are the same, ignoring case.
bool SameNetworkCode(const std::string& a, const std::string& b);

}  // namespace lexitro
