#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/mediation/LocalAdOverlay.h"
#include "ads/mediation/LocalMediationSettings.h"
#include "ads/mediation/MediationSdk.h"
#include "engine/Handle.h"
#include "engine/RealTimeTimers.h"

namespace lexitro::mediation {

// Our own mediation SDK, for a machine with no ad network: every ad is a house ad of the game,
// drawn in the running scene as a full-screen overlay or a bottom banner. Fill, load times, failures
// and revenue follow LocalMediationSettings. Loads and asynchronous reports run on the run's
// real-time timers, so its events reach the app on the main thread, and none after the run ends.
// Made with std::make_shared (its timers hold it weakly).
class LocalMediationSdk final : public MediationSdk, public std::enable_shared_from_this<LocalMediationSdk> {
 public:
  explicit LocalMediationSdk(std::shared_ptr<LocalMediationSettings> settings);
  ~LocalMediationSdk() override;

  void Init(const std::string& appKey, AdFormat format) override;
  void ShouldTrackNetworkState(bool track) override;
  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void OnApplicationPause(bool paused) override;

  // --- what the driver and the tests see and do
  struct Call {
    std::string call;  // "init", "trackNetwork", "loadInterstitial", "showInterstitial", "showRewarded",
                       // "loadBanner", "displayBanner", "hideBanner", "pause", "resume"
    std::optional<AdFormat> format;
    double time = 0;  // real time of the run, seconds
  };
  const std::vector<Call>& calls() const { return calls_; }
  LocalMediationSettings& settings() { return *settings_; }
  // Call after changing the settings: a rewarded video that can now be found is looked for at once.
  void SettingsChanged();

  // The full-screen ad on screen, or nullptr.
  LocalAdOverlay* overlay() const { return overlay_.Get(); }
  std::optional<AdFormat> overlayFormat() const;
  // The countdown runs out and the ad closes, as for a player who watched to the end; false with no ad.
  bool FinishAd();
  bool bannerShown() const { return bannerStrip_.Alive(); }
  // The height the banner takes at the bottom of the screen (0 while none shows), reference units.
  float BannerHeight() const { return bannerShown() ? kBannerHeight : 0.0f; }

 private:
  enum class Stock { Empty, Loading, Ready };

  void Record(const char* call, std::optional<AdFormat> format);
  Stock& StockOf(AdFormat format);
  void StartLoad(AdFormat format);
  void FinishLoad(AdFormat format, std::optional<AdError> problem);
  std::optional<AdError> LoadProblem(AdFormat format);
  // Runs `work` on the main thread `seconds` of real time from now, while this SDK still exists.
  engine::RealTimeTimers::Id Later(double seconds, std::function<void(LocalMediationSdk&)> work);
  // Why a full-screen ad cannot be shown now, or nothing.
  std::optional<AdError> ShowProblem(AdFormat format);
  // Whether this show is one that reports nothing (the settings' silentNextShow, then cleared).
  bool GoesSilent(AdFormat format);
  void ShowFullScreen(AdFormat format);
  void OverlayClosed(AdFormat format);
  void ReportImpression(AdFormat format);
  void SetBannerStrip(bool shown);
  void SetRewardedStock(Stock stock);

  std::shared_ptr<LocalMediationSettings> settings_;
  std::set<AdFormat> started_;
  std::string appKey_;
  bool trackNetwork_ = false;
  Stock interstitial_ = Stock::Empty;
  Stock rewarded_ = Stock::Empty;
  Stock banner_ = Stock::Empty;
  bool bannerWanted_ = false;
  engine::RealTimeTimers::Id rewardedRetry_ = 0;
  engine::Handle<engine::GameObject> bannerStrip_;
  engine::Handle<LocalAdOverlay> overlay_;
  std::optional<AdFormat> overlayFormat_;
  std::vector<Call> calls_;
};

}  // namespace lexitro::mediation
