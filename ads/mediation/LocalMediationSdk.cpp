/*
 * Acts as an ad mediation SDK inside the app: it simulates loads with timers, shows house ads and
 * a banner strip, and answers through the event signals. A format's Stock goes from Empty to
 * Loading in StartLoad and to Ready or back to Empty in FinishLoad; showing a full-screen ad
 * empties it again. Init has to come before a format's loads are accepted. From then on rewarded
 * videos load themselves, while interstitials and banners wait for a call. Both full-screen
 * formats share one overlay, so a second show is refused while it is up. The shared settings
 * decide delays, fill and forced failures.
 */
#include "ads/mediation/LocalMediationSdk.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace lexitro::mediation {
namespace {

// Error codes of this SDK's reports.
constexpr int kNoFill = 509;
constexpr int kNoConnection = 520;
constexpr int kLoadRefused = 510;
// Load and show problems share numbers: 509 and 520 occur in both groups, so a code has to be read
// together with the event that carries it.
constexpr int kNotReady = 509;
constexpr int kShowRefused = 520;
// The show methods compare against this code to decide whether a refusal spends the ad, so it has
// to differ from the other show codes.
constexpr int kAlreadyShowing = 526;

const char* PlacementOf(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return "DefaultRewardedVideo";
    case AdFormat::Interstitial: return "DefaultInterstitial";
    case AdFormat::Banner: return "DefaultBanner";
  }
  return "Default";
}

engine::Application* App() { return engine::Application::Current(); }

}  // namespace

// A null argument is replaced by default settings, so the rest of the class uses the pointer
// unchecked. The object is shared, and changes its owner makes later count from the next time a
// value is read.
LocalMediationSdk::LocalMediationSdk(std::shared_ptr<LocalMediationSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<LocalMediationSettings>()) {}

LocalMediationSdk::~LocalMediationSdk() = default;

// Callers record before their own checks, so refused and repeated calls are listed too. Without a
// running app the time is 0.
void LocalMediationSdk::Record(const char* call, std::optional<AdFormat> format) {
  calls_.push_back(Call{call, format, App() ? App()->time().realtimeSinceStartup : 0.0});
}

LocalMediationSdk::Stock& LocalMediationSdk::StockOf(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return rewarded_;
    case AdFormat::Interstitial: return interstitial_;
    case AdFormat::Banner: return banner_;
  }
  return interstitial_;
}

// The timer holds a weak pointer, so a waiting report does not keep the SDK alive and is skipped
// once it is gone. This needs the SDK to be owned by a shared_ptr; otherwise the weak pointer is
// empty and the work does not run. An id of 0 means no timer.
engine::RealTimeTimers::Id LocalMediationSdk::Later(double seconds, std::function<void(LocalMediationSdk&)> work) {
  engine::Application* app = App();
  if (!app) {
    engine::Log::Warning("local mediation: no running app, a report is dropped");
    return 0;
  }
  std::weak_ptr<LocalMediationSdk> self = weak_from_this();
  return app->timers().After(seconds, [self, work = std::move(work)] {
    if (auto sdk = self.lock()) work(*sdk);
  });
}

// --- starting

void LocalMediationSdk::Init(const std::string& appKey, AdFormat format) {
  Record("init", format);
  appKey_ = appKey;
  // The set remembers started formats: a repeated Init is recorded and replaces the key but starts
  // no second load.
  if (!started_.insert(format).second) return;
  engine::Log::Debug(std::string("local mediation: started ") + FormatName(format));
  // Rewarded videos are the SDK's own to load.
  if (format == AdFormat::RewardedVideo) StartLoad(AdFormat::RewardedVideo);
}

void LocalMediationSdk::ShouldTrackNetworkState(bool track) {
  Record("trackNetwork", std::nullopt);
  trackNetwork_ = track;
}

void LocalMediationSdk::OnApplicationPause(bool paused) { Record(paused ? "pause" : "resume", std::nullopt); }

void LocalMediationSdk::SettingsChanged() {
  // New fill is tried at once instead of waiting for the retry timer, which StartLoad cancels. A
  // load already under way needs no help, as it reads the fill setting when it ends.
  if (started_.count(AdFormat::RewardedVideo) && rewarded_ == Stock::Empty && settings_->rewarded.fill) {
    StartLoad(AdFormat::RewardedVideo);
  }
}

// --- loading

std::optional<AdError> LocalMediationSdk::LoadProblem(AdFormat format) {
  // A call can use up a forced failure, so it is made once per load, at its end. The connection is
  // tested first, so an offline load spends none: with failLoads at 2, the next two online loads
  // fail and the third depends on `fill`.
  LocalFormatSettings& of = settings_->Of(format);
  if (!engine::GetDevice().IsNetworkReachable()) return AdError{kNoConnection, "No internet connection"};
  if (of.failLoads > 0) {
    --of.failLoads;
    return AdError{kLoadRefused, "Load failed"};
  }
  if (!of.fill) return AdError{kNoFill, "No fill"};
  return std::nullopt;
}

void LocalMediationSdk::StartLoad(AdFormat format) {
  Stock& stock = StockOf(format);
  // A request while Loading or Ready is ignored: no second timer, no second event.
  if (stock != Stock::Empty) return;
  if (format == AdFormat::RewardedVideo && rewardedRetry_) {
    if (engine::Application* app = App()) app->timers().Cancel(rewardedRetry_);
    rewardedRetry_ = 0;
  }
  // Set before the timer is made, because FinishLoad drops a result whose stock is not Loading.
  stock = Stock::Loading;
  // A device that follows the network knows at once that there is none.
  if (trackNetwork_ && !engine::GetDevice().IsNetworkReachable()) {
    // The result still goes through the timers, and the problem is worked out when the timer
    // fires, so a connection that is back by then lets the load succeed.
    Later(0, [format](LocalMediationSdk& sdk) { sdk.FinishLoad(format, sdk.LoadProblem(format)); });
    return;
  }
  Later(settings_->Of(format).loadDelay,
        [format](LocalMediationSdk& sdk) { sdk.FinishLoad(format, sdk.LoadProblem(format)); });
}

void LocalMediationSdk::FinishLoad(AdFormat format, std::optional<AdError> problem) {
  Stock& stock = StockOf(format);
  if (stock != Stock::Loading) return;
  // The stock changes before listeners are told, so one that loads again from a failure event
  // finds it Empty and really starts a load.
  stock = problem ? Stock::Empty : Stock::Ready;
  MediationEvents& on = events();
  switch (format) {
    case AdFormat::Interstitial:
      if (problem) {
        on.interstitialLoadFailed.Invoke(*problem);
      } else {
        on.interstitialReady.Invoke();
      }
      break;
    case AdFormat::RewardedVideo:
      if (problem) {
        // The SDK keeps looking for a rewarded video on its own.
        rewardedRetry_ = Later(settings_->rewardedRetrySeconds, [](LocalMediationSdk& sdk) {
          // Cleared first, or StartLoad would take this timer, already running, for a waiting one
          // and cancel it.
          sdk.rewardedRetry_ = 0;
          sdk.StartLoad(AdFormat::RewardedVideo);
        });
      } else {
        on.rewardedAvailabilityChanged.Invoke(true);
      }
      break;
    case AdFormat::Banner:
      if (problem) {
        on.bannerLoadFailed.Invoke(*problem);
      } else {
        on.bannerLoaded.Invoke();
        // Asked after the event, so a HideBanner made during the load or by a listener is
        // respected: the ad stays Ready, off screen.
        if (bannerWanted_) SetBannerStrip(true);
      }
      break;
  }
}

// Listeners hear of a change only when readiness flips: Ready to Empty reports false, Empty to
// Loading reports nothing.
void LocalMediationSdk::SetRewardedStock(Stock stock) {
  const bool was = rewarded_ == Stock::Ready;
  rewarded_ = stock;
  if (was != (stock == Stock::Ready)) events().rewardedAvailabilityChanged.Invoke(stock == Stock::Ready);
}

// --- interstitials and rewarded videos

bool LocalMediationSdk::IsInterstitialReady() { return interstitial_ == Stock::Ready; }

void LocalMediationSdk::LoadInterstitial() {
  Record("loadInterstitial", AdFormat::Interstitial);
  if (!started_.count(AdFormat::Interstitial)) {
    engine::Log::Warning("local mediation: interstitial load before the format was started");
    return;
  }
  StartLoad(AdFormat::Interstitial);
}

bool LocalMediationSdk::IsRewardedVideoAvailable() { return rewarded_ == Stock::Ready; }

// The forced failure is tested last, so a show refused for another reason does not use it up.
std::optional<AdError> LocalMediationSdk::ShowProblem(AdFormat format) {
  if (overlay_) return AdError{kAlreadyShowing, "An ad is already showing"};
  if (StockOf(format) != Stock::Ready) return AdError{kNotReady, "No ads to show"};
  LocalFormatSettings& of = settings_->Of(format);
  if (of.failNextShow) {
    of.failNextShow = false;
    return AdError{kShowRefused, "Show failed"};
  }
  return std::nullopt;
}

// Reads and clears the one-shot flag. It is asked after ShowProblem has passed, so a refused show
// leaves the flag for the next one.
bool LocalMediationSdk::GoesSilent(AdFormat format) {
  LocalFormatSettings& of = settings_->Of(format);
  if (!of.silentNextShow) return false;
  of.silentNextShow = false;
  engine::Log::Debug(std::string("local mediation: this show of ") + FormatName(format) + " reports nothing");
  return true;
}

void LocalMediationSdk::ShowInterstitial() {
  Record("showInterstitial", AdFormat::Interstitial);
  if (const auto problem = ShowProblem(AdFormat::Interstitial)) {
    // A refused show spends a ready ad, as a vendor's would.
    if (problem->code != kAlreadyShowing && interstitial_ == Stock::Ready) interstitial_ = Stock::Empty;
    // The error is copied into the work, since `problem` is gone by the time the timer runs.
    Later(0, [error = *problem](LocalMediationSdk& sdk) { sdk.events().interstitialShowFailed.Invoke(error); });
    return;
  }
  interstitial_ = Stock::Empty;
  // A network that lost the show: the ad is gone and neither its opening nor a failure is told.
  if (GoesSilent(AdFormat::Interstitial)) return;
  ShowFullScreen(AdFormat::Interstitial);
}

void LocalMediationSdk::ShowRewardedVideo() {
  Record("showRewarded", AdFormat::RewardedVideo);
  if (const auto problem = ShowProblem(AdFormat::RewardedVideo)) {
    if (problem->code != kAlreadyShowing && rewarded_ == Stock::Ready) {
      // The stock has to be emptied before StartLoad, which ignores a format that is not Empty.
      SetRewardedStock(Stock::Empty);
      StartLoad(AdFormat::RewardedVideo);
    }
    Later(0, [error = *problem](LocalMediationSdk& sdk) { sdk.events().rewardedShowFailed.Invoke(error); });
    return;
  }
  SetRewardedStock(Stock::Empty);
  if (GoesSilent(AdFormat::RewardedVideo)) {
    // The SDK itself goes on: it looks for the next rewarded video as after any show.
    StartLoad(AdFormat::RewardedVideo);
    return;
  }
  ShowFullScreen(AdFormat::RewardedVideo);
}

void LocalMediationSdk::ShowFullScreen(AdFormat format) {
  engine::Application* app = App();
  engine::Scene* scene = app ? app->scene() : nullptr;
  if (!scene) {
    Later(0, [format](LocalMediationSdk& sdk) {
      const AdError error{kShowRefused, "Nothing to show the ad on"};
      if (format == AdFormat::Interstitial) {
        sdk.events().interstitialShowFailed.Invoke(error);
      } else {
        sdk.events().rewardedShowFailed.Invoke(error);
      }
    });
    return;
  }
  const bool rewarded = format == AdFormat::RewardedVideo;
  std::weak_ptr<LocalMediationSdk> self = weak_from_this();
  LocalAdOverlay::Callbacks callbacks;
  // The overlay calls this at the end of either kind's countdown; for an interstitial it reports
  // nothing.
  callbacks.completed = [self, rewarded] {
    if (auto sdk = self.lock(); sdk && rewarded) sdk->events().rewardedGranted.Invoke();
  };
  callbacks.closed = [self, format] {
    if (auto sdk = self.lock()) sdk->OverlayClosed(format);
  };
  callbacks.clicked = [self, rewarded] {
    if (auto sdk = self.lock()) {
      if (rewarded) {
        sdk->events().rewardedClicked.Invoke();
      } else {
        sdk->events().interstitialClicked.Invoke();
      }
    }
  };
  // Stored before the opening events, so listeners already find the ad showing.
  overlay_ = BuildAdOverlay(*scene, rewarded ? LocalAdOverlay::Kind::Rewarded : LocalAdOverlay::Kind::Interstitial,
                            settings_->Of(format).adSeconds, std::move(callbacks));
  overlayFormat_ = format;
  // As a phone's full-screen ad, the overlay takes the app out of the front until it closes.
  app->SetCoveredByOverlay(true);
  if (rewarded) {
    events().rewardedOpened.Invoke();
  } else {
    events().interstitialShown.Invoke();
  }
  ReportImpression(format);
}

void LocalMediationSdk::OverlayClosed(AdFormat format) {
  // Emptied before the close event, so a show requested by a listener is not refused as already
  // showing.
  overlay_.Reset();
  overlayFormat_.reset();
  if (format == AdFormat::RewardedVideo) {
    events().rewardedClosed.Invoke();
  } else {
    events().interstitialClosed.Invoke();
  }
  if (engine::Application* app = App()) app->SetCoveredByOverlay(false);
  if (format == AdFormat::RewardedVideo) StartLoad(AdFormat::RewardedVideo);
}

std::optional<AdFormat> LocalMediationSdk::overlayFormat() const {
  // Tests the overlay as well, so a format left behind by an overlay that vanished without its
  // close callback is not reported.
  return overlay_ ? overlayFormat_ : std::nullopt;
}

// Finishing first gives a rewarded ad the usual order, granted and then closed. The overlay is
// fetched again in between because a listener of the grant may have closed it. False means no ad
// was up.
bool LocalMediationSdk::FinishAd() {
  LocalAdOverlay* ad = overlay_.Get();
  if (!ad) return false;
  ad->Finish();
  if (LocalAdOverlay* still = overlay_.Get()) still->Close();
  return true;
}

void LocalMediationSdk::ReportImpression(AdFormat format) {
  const LocalFormatSettings& of = settings_->Of(format);
  ImpressionData data;
  data.instanceId = settings_->network + "_" + FormatName(format);
  data.adUnit = of.adUnit;
  data.adNetwork = settings_->network;
  data.placement = PlacementOf(format);
  data.country = settings_->country;
  data.revenue = settings_->revenue;
  events().impression.Invoke(data);
}

// --- banner

void LocalMediationSdk::LoadBanner(BannerSize, BannerPosition position) {
  Record("loadBanner", AdFormat::Banner);
  if (!started_.count(AdFormat::Banner)) {
    engine::Log::Warning("local mediation: banner load before the format was started");
    return;
  }
  if (position != BannerPosition::Bottom) engine::Log::Warning("local mediation: banners sit at the bottom only");
  // Set before the load starts, since FinishLoad puts the strip up only if it is wanted. A banner
  // that is already Ready goes up at once, without another loaded event.
  bannerWanted_ = true;
  if (banner_ == Stock::Ready) {
    SetBannerStrip(true);
    return;
  }
  StartLoad(AdFormat::Banner);
}

void LocalMediationSdk::DisplayBanner() {
  Record("displayBanner", AdFormat::Banner);
  // Starts no load: without a ready banner the wish is kept, and the strip appears when a load
  // succeeds.
  bannerWanted_ = true;
  if (banner_ == Stock::Ready) SetBannerStrip(true);
}

void LocalMediationSdk::HideBanner() {
  Record("hideBanner", AdFormat::Banner);
  // The stock stays Ready, so a later DisplayBanner rebuilds the strip without a load.
  bannerWanted_ = false;
  SetBannerStrip(false);
}

void LocalMediationSdk::SetBannerStrip(bool shown) {
  // Repeated calls stop here, so a strip that is already up is not built twice and reports no
  // second impression; showing it again after a hide does report one.
  if (shown == bannerShown()) return;
  if (!shown) {
    if (engine::GameObject* strip = bannerStrip_.Get()) strip->Destroy();
    bannerStrip_.Reset();
    return;
  }
  engine::Application* app = App();
  if (!app || !app->scene()) return;
  std::weak_ptr<LocalMediationSdk> self = weak_from_this();
  bannerStrip_ = BuildAdBanner(*app->scene(), [self] {
    if (auto sdk = self.lock()) sdk->events().bannerClicked.Invoke();
  });
  ReportImpression(AdFormat::Banner);
}

}  // namespace lexitro::mediation
