#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Signal.h"

namespace lexitro::mediation {

// The ad formats the SDK serves.
enum class AdFormat { RewardedVideo, Interstitial, Banner };
// "rewarded", "interstitial", "banner".
const char* FormatName(AdFormat format);
std::optional<AdFormat> ParseFormat(const std::string& name);

enum class BannerSize { Adaptive };  // as wide as the screen, as tall as the SDK decides
enum class BannerPosition { Bottom, Top };

// Why a load or a show failed.
struct AdError {
  int code = 0;
  std::string description;
  std::string ToString() const;  // "code 509: No ads to show"
};

// A paid impression as the SDK reports it; the revenue may be missing.
struct ImpressionData {
  std::string instanceId;
  std::string adUnit;
  std::string adNetwork;
  std::string placement;
  std::string country;
  std::optional<double> revenue;
  std::string ToString() const;  // a JSON object of the fields
};

// Everything the SDK tells the app. Listeners run on the main thread, the way this SDK calls them.
struct MediationEvents {
  engine::Signal<> interstitialReady;
  engine::Signal<AdError> interstitialLoadFailed;
  engine::Signal<> interstitialShown;
  engine::Signal<AdError> interstitialShowFailed;
  engine::Signal<> interstitialClosed;
  engine::Signal<> interstitialClicked;

  engine::Signal<> rewardedOpened;
  engine::Signal<> rewardedGranted;  // the reward is earned; comes before the close when it comes
  engine::Signal<AdError> rewardedShowFailed;
  engine::Signal<> rewardedClosed;
  engine::Signal<bool> rewardedAvailabilityChanged;
  engine::Signal<> rewardedClicked;

  engine::Signal<> bannerLoaded;
  engine::Signal<AdError> bannerLoadFailed;
  engine::Signal<> bannerClicked;
  engine::Signal<> bannerScreenPresented;
  engine::Signal<> bannerScreenDismissed;
  engine::Signal<> bannerLeftApplication;

  engine::Signal<ImpressionData> impression;
};

// The ad mediation SDK as the game sees it: start a format with the app key, load and show
// interstitials, show rewarded videos (loaded by the SDK itself), an adaptive banner, and the app's
// pause and return. Outcomes come back as MediationEvents.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  // Starts one format; a format started twice stays started.
  virtual void Init(const std::string& appKey, AdFormat format) = 0;
  // Follow the device's network state: reload what failed for want of a network once it is back.
  virtual void ShouldTrackNetworkState(bool track) = 0;

  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  // Shows the ready interstitial; without one, or when it cannot be shown, interstitialShowFailed.
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;

  // Loads a banner and displays it once loaded, unless hidden meanwhile.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void OnApplicationPause(bool paused) = 0;

  MediationEvents& events() { return events_; }

 private:
  MediationEvents events_;
};

// The SDK of the running game, as a vendor SDK's static agent is reached: nullptr when none is
// installed. The app installs one per run.
MediationSdk* GetMediationSdk();
std::shared_ptr<MediationSdk> SharedMediationSdk();
void SetMediationSdk(std::shared_ptr<MediationSdk> sdk);

}  // namespace lexitro::mediation
