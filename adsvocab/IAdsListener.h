#pragma once

#include <string>

namespace lexitro {

// How an ad network reports back to the orchestrator: its source code, or an error text.
class IAdsListener {
 public:
  virtual ~IAdsListener() = default;
  virtual void OnInterstitialLoadFail(const std::string& source) = 0;
  virtual void OnInterstitialSuccess(const std::string& source) = 0;
  virtual void OnInterstitialFail(const std::string& source) = 0;
  virtual void OnRewardedAdsLoadFail(const std::string& source) = 0;
  virtual void OnRewardedAdsClose(const std::string& source, bool gotRewarded) = 0;
  virtual void OnRewardedAdsFail(const std::string& source) = 0;
  virtual void OnBannerLoadFail(const std::string& source) = 0;
  virtual void OnAllSdkInitalized(const std::string& source) = 0;
};

}  // namespace lexitro
