/*
 * Runs banners, interstitials and rewarded videos through a shared mediation SDK and passes their
 * outcomes to the orchestrator's listener. InitAdsNetWork takes the SDK, then starts each
 * full-screen format: subscribe to its events, call Init, and for interstitials begin loading. A
 * show call only asks the SDK; the result comes back later through the event handlers, which
 * update the BaseAds flags, call adsListener and log analytics. Failed interstitial loads and
 * shows feed one delayed retry. After AbandonShow, the abandoned flags keep late reports of that
 * show from the listener.
 */
#include "ads/IronSourceIntances.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Log.h"
#include "services/GameAnalytics.h"
#include "services/SDKDataAssets.h"

namespace lexitro {
namespace {

using mediation::AdError;
using mediation::AdFormat;
using mediation::MediationEvents;

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and char may be signed, so each
  // byte goes through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void Report(AdType type, AdRequestType request) { GameAnalytics::LogAdEvent(type, request, IronSourceIntances::SOURCE); }

// Case is ignored, so "TOP" and "Top" both give Top; a setting that is not "top" gives Bottom.
mediation::BannerPosition BannerPlace() {
  return Lower(GameSDKSettings::bannerPosition) == "top" ? mediation::BannerPosition::Top
                                                         : mediation::BannerPosition::Bottom;
}

}  // namespace

IronSourceIntances::~IronSourceIntances() {
  // The SDK outlives a scene: its events must not reach an instance that is gone.
  if (sdk_.lock()) {
    // Each stored function locks its own weak pointer to the SDK before removing its listener.
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
  }
}

// Args is taken from the event; type_identity_t keeps the handler out of deduction, so a plain
// lambda converts to the matching std::function. Handlers capture a raw this, so each subscription
// leaves an entry in unsubscribe_ for the destructor to run.
template <class... Args>
void IronSourceIntances::Listen(engine::Signal<Args...> MediationEvents::*event,
                                std::type_identity_t<std::function<void(Args...)>> handler) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  engine::Signal<Args...>& signal = sdk->events().*event;
  const int id = signal.AddListener(std::move(handler));
  std::weak_ptr<mediation::MediationSdk> weak = sdk;
  // Only a weak pointer is captured, so the list of unsubscribers does not keep the SDK alive.
  unsubscribe_.push_back([weak, event, id] {
    if (auto alive = weak.lock()) (alive->events().*event).RemoveListener(id);
  });
}

void IronSourceIntances::OnEnable() {
  if (engine::Application* app = engine::Application::Current()) {
    // The listener holds a handle rather than this, so a pause that arrives after the component is
    // gone does nothing.
    engine::Handle<IronSourceIntances> self(this);
    pauseListener_ = app->onApplicationPause.AddListener([self](bool paused, engine::PauseCause cause) {
      if (self) self->OnApplicationPause(paused, cause);
    });
  }
}

void IronSourceIntances::OnDisable() {
  if (engine::Application* app = engine::Application::Current(); app && pauseListener_) {
    app->onApplicationPause.RemoveListener(pauseListener_);
  }
  // 0 stands for no listener, so a repeated OnDisable removes nothing.
  pauseListener_ = 0;
}

void IronSourceIntances::OnApplicationPause(bool paused, engine::PauseCause cause) {
  // The SDK knows of its own ads; it hears only of the app's real absences.
  if (cause != engine::PauseCause::Background) return;
  if (mediation::MediationSdk* sdk = Sdk()) sdk->OnApplicationPause(paused);
}

// --- starting

void IronSourceIntances::InitAdsNetWork(IAdsListener* listener) {
  // Take the listener and the SDK.
  BaseAds::InitAdsNetWork(listener);
  sdk_ = mediation::SharedMediationSdk();
  mediation::MediationSdk* sdk = Sdk();
  // On this path sdkInitialized stays false and the listener is not told of a start.
  if (!sdk) {
    engine::Log::Error("ironsource: no mediation SDK is installed; this network never has an ad");
    return;
  }
  sdkInitialized = true;
  // Paid impressions, subscribed once; the SDK watches the network.
  if (!impressionsSubscribed_) {
    // The base call above clears the Initialized flags, so a second InitAdsNetWork runs the
    // formats' Init again. The Subscribed flags are not reset, which keeps handlers from being
    // added twice and outcomes from being reported twice.
    impressionsSubscribed_ = true;
    Listen<mediation::ImpressionData>(&MediationEvents::impression,
                                      [this](mediation::ImpressionData data) { OnImpression(data); });
  }
  sdk->ShouldTrackNetworkState(true);
  // The rewarded format starts at once, the interstitial one 0.2 s later.
  StartRoutine(StartFormats());
  // Tell the controller this network is started.
  if (adsListener) adsListener->OnAllSdkInitalized(SOURCE);
}

engine::Routine IronSourceIntances::StartFormats() {
  InitRewadedVideo();
  co_await engine::Wait(0.2f);
  InitInterstitial();
}

// --- rewarded videos

void IronSourceIntances::SubscribeRewarded() {
  if (rewardedSubscribed_) return;
  rewardedSubscribed_ = true;
  Listen<>(&MediationEvents::rewardedOpened, [this] {
    // An open is not the last report of a show, so the flag stays set for the close that follows.
    if (DropsAbandoned(abandonedRewarded_, "rewarded open", false)) return;
    isShowRewardedVideo = true;
    Report(AdType::videorewarded, AdRequestType::show);
  });
  Listen<>(&MediationEvents::rewardedGranted, [this] {
    // A late grant is ignored without clearing the flag; the close or the show failure does that.
    if (!abandonedRewarded_) gotRewarded = true;
  });
  Listen<>(&MediationEvents::rewardedClosed, [this] {
    if (DropsAbandoned(abandonedRewarded_, "rewarded close", true)) return;
    isShowRewardedVideo = false;
    // gotRewarded tells the listener whether the video earned its reward: true only if a grant
    // came between the show request and this close.
    if (adsListener) adsListener->OnRewardedAdsClose(SOURCE, gotRewarded);
    Report(AdType::videorewarded, AdRequestType::canreachreward);
  });
  Listen<AdError>(&MediationEvents::rewardedShowFailed, [this](AdError error) {
    engine::Log::Debug("RewardedVideoAdShowFailed " + error.ToString());
    if (DropsAbandoned(abandonedRewarded_, "rewarded show failure", true)) return;
    isShowRewardedVideo = false;
    if (adsListener) adsListener->OnRewardedAdsFail("ironsource_RewardedVideoAdShowFailed");
  });
  Listen<bool>(&MediationEvents::rewardedAvailabilityChanged, [this](bool available) {
    if (available) Report(AdType::videorewarded, AdRequestType::loadsuccess);
    // This is a cached value; IsRewardedVideoAvailable overwrites it with the SDK's current
    // answer.
    isRewardedVideoLoaded = available;
    engine::Log::Debug(std::string("RewardedVideoAvailabilityChanged ") + (available ? "True" : "False"));
  });
  Listen<>(&MediationEvents::rewardedClicked, [] { Report(AdType::videorewarded, AdRequestType::clickad); });
}

void IronSourceIntances::InitRewadedVideo() {
  if (isRewardedVideoInitialized) return;
  mediation::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  engine::Log::Debug("Init Rewards ironsource");
  // Subscribed before Init, so that a report raised during Init already has its handler.
  SubscribeRewarded();
  sdk->Init(GameSDKSettings::ironSourceKey, AdFormat::RewardedVideo);
  isRewardedVideoInitialized = true;
}

bool IronSourceIntances::IsRewardedVideoAvailable() {
  mediation::MediationSdk* sdk = Sdk();
  isRewardedVideoLoaded = sdk && sdk->IsRewardedVideoAvailable();
  return isRewardedVideoLoaded;
}

bool IronSourceIntances::ShowRewadedVideo() {
  engine::Log::Debug("ShowRewadedVideo ironsource");
  // Cleared for each request, or a reward from an earlier video would count for this one.
  gotRewarded = false;
  if (IsRewardedVideoAvailable()) {
    // Cleared before the SDK call, so that reports raised inside it belong to the new show. True
    // as the result means only that the show was requested; the handlers bring the outcome.
    abandonedRewarded_ = false;
    Sdk()->ShowRewardedVideo();
    return true;
  }
  engine::Log::Debug("RewadedVideo Not Ready ironsource");
  return false;
}

// --- interstitials

void IronSourceIntances::SubscribeInterstitial() {
  if (interstitialSubscribed_) return;
  interstitialSubscribed_ = true;
  Listen<>(&MediationEvents::interstitialReady, [this] {
    isInterstitialLoading = false;
    Report(AdType::inter, AdRequestType::loadsuccess);
    // A successful load resets the backoff, so the next failure waits 2 s again.
    retryInterAttempt = 0;
  });
  Listen<AdError>(&MediationEvents::interstitialLoadFailed, [this](AdError error) {
    engine::Log::Debug("InterstitialAdLoadFailed " + error.ToString());
    // Cleared before the retry is scheduled, because LoadInterstitial refuses while this flag is
    // set.
    isInterstitialLoading = false;
    Report(AdType::inter, AdRequestType::loadfail);
    ScheduleInterstitialRetry();
  });
  Listen<>(&MediationEvents::interstitialShown, [this] {
    if (DropsAbandoned(abandonedInter_, "interstitial open", false)) return;
    isShowInterstitial = true;
    Report(AdType::inter, AdRequestType::show);
  });
  Listen<AdError>(&MediationEvents::interstitialShowFailed, [this](AdError error) {
    engine::Log::Debug("InterstitialAdShowFailed " + error.ToString());
    if (DropsAbandoned(abandonedInter_, "interstitial show failure", true)) return;
    isShowInterstitial = false;
    if (adsListener) adsListener->OnInterstitialFail("ironsource InterstitialAdShowFailed");
    ScheduleInterstitialRetry();
  });
  Listen<>(&MediationEvents::interstitialClosed, [this] {
    if (DropsAbandoned(abandonedInter_, "interstitial close", true)) {
      // The listener hears nothing, but the next ad is still loaded. AbandonShow has also asked
      // for a retry; whichever comes second finds an ad loading or ready and LoadInterstitial
      // returns.
      StartRoutine(LoadInterstitialAfter(0.2f));
      return;
    }
    // Cleared before the listener is called, so HasAdsShowing no longer counts this ad, and before
    // the reload, which is refused while one shows.
    isShowInterstitial = false;
    if (adsListener) adsListener->OnInterstitialSuccess(SOURCE);
    StartRoutine(LoadInterstitialAfter(0.2f));
  });
  Listen<>(&MediationEvents::interstitialClicked, [] { Report(AdType::inter, AdRequestType::clickad); });
}

void IronSourceIntances::InitInterstitial() {
  if (isInterstitialInitialized) return;
  mediation::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  engine::Log::Debug("Init Inter ironsource");
  SubscribeInterstitial();
  sdk->Init(GameSDKSettings::ironSourceKey, AdFormat::Interstitial);
  // Must be set before LoadInterstitial, which calls back into this method while the flag is
  // false; the two would otherwise recurse without end.
  isInterstitialInitialized = true;
  LoadInterstitial();
}

void IronSourceIntances::LoadInterstitial() {
  // Not started yet: start, which loads.
  if (!isInterstitialInitialized) {
    InitInterstitial();
    return;
  }
  // Not while one shows, is loading or is ready.
  if (isShowInterstitial) {
    engine::Log::Debug("LoadInterstitial Fail isShowInterstitial");
    return;
  }
  if (isInterstitialLoading) {
    engine::Log::Debug("LoadInterstitial Fail isInterstitialLoading");
    return;
  }
  if (IsInterstitialAvailable()) {
    engine::Log::Debug("LoadInterstitial Fail IsInterstitialAvailable");
    return;
  }
  // Load, and report the request.
  mediation::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  engine::Log::Debug("LoadInterstitial ironsource");
  // Set before the SDK call, so that an answer raised inside it clears the flag and is not
  // overwritten.
  isInterstitialLoading = true;
  sdk->LoadInterstitial();
  Report(AdType::inter, AdRequestType::load);
}

bool IronSourceIntances::IsInterstitialAvailable() {
  mediation::MediationSdk* sdk = Sdk();
  // The SDK is asked every time and the flag only keeps its last answer; with no SDK the answer is
  // false.
  isInterstitialLoaded = sdk && sdk->IsInterstitialReady();
  return isInterstitialLoaded;
}

bool IronSourceIntances::ShowInterstitial() {
  engine::Log::Debug("ShowInterstitial ironsource");
  if (IsInterstitialAvailable()) {
    abandonedInter_ = false;
    Sdk()->ShowInterstitial();
    return true;
  }
  engine::Log::Debug("Do Load Inter in Not Ready ironsource");
  return false;
}

void IronSourceIntances::AbandonShow(bool rewarded) {
  engine::Log::Debug(std::string("ironsource: the ") + (rewarded ? "rewarded video" : "interstitial") +
                     " show was given up on; its late reports are dropped");
  if (rewarded) {
    abandonedRewarded_ = true;
    isShowRewardedVideo = false;
    return;
  }
  abandonedInter_ = true;
  // No close will be accepted for this show, so the flag is cleared here; left set, it would make
  // LoadInterstitial refuse the retry.
  isShowInterstitial = false;
  // As after a failed show: the ad it had is spent, so the next one is loaded.
  ScheduleInterstitialRetry();
}

// Returns true when the caller must ignore the report. Pass last as true for a report that ends a
// show (close or show failure): a late open is dropped and the flag stays, then the late close is
// dropped and clears it, and the next report passes.
bool IronSourceIntances::DropsAbandoned(bool& abandoned, const char* report, bool last) {
  if (!abandoned) return false;
  engine::Log::Warning(std::string("ironsource: a late ") + report + " of a show given up on is dropped");
  if (last) abandoned = false;
  return true;
}

// Doubles per attempt and stops growing at 64 s: attempt 1 gives 2 s, 3 gives 8 s, 6 and above
// give 64 s. Zero or a negative attempt gives 1 s.
float IronSourceIntances::RetryDelay(int attempt) {
  return static_cast<float>(std::pow(2.0, std::min(6, std::max(attempt, 0))));
}

bool IronSourceIntances::interstitialRetryPending() const {
  return engine::RoutineRunner::Current().IsRunning(interstitialRetry_);
}

bool IronSourceIntances::bannerRetryPending() const { return engine::RoutineRunner::Current().IsRunning(bannerRetry_); }

void IronSourceIntances::ScheduleInterstitialRetry() {
  // A failure while a retry already waits is covered by that retry.
  if (interstitialRetryPending()) {
    engine::Log::Debug("LoadInterstitial retry already pending");
    return;
  }
  // Counted before the delay is computed, so failures in a row wait 2, 4, 8 s and so on. A failure
  // covered by a waiting retry does not raise the count.
  ++retryInterAttempt;
  interstitialRetry_ = StartRoutine(LoadInterstitialAfter(RetryDelay(retryInterAttempt)));
}

engine::Routine IronSourceIntances::LoadInterstitialAfter(float seconds) {
  // The wait runs on game time, so it stands still while timeScale is 0, as during an app-return
  // interstitial.
  co_await engine::Wait(seconds);
  LoadInterstitial();
}

// --- banner

void IronSourceIntances::SubscribeBanner() {
  if (bannerSubscribed_) return;
  bannerSubscribed_ = true;
  Listen<>(&MediationEvents::bannerLoaded, [this] {
    engine::Log::Debug("IS BannerAdLoadedEvent");
    isBannerLoaded = true;
    retryBannerAttemp = 0;
  });
  Listen<AdError>(&MediationEvents::bannerLoadFailed, [this](AdError error) {
    engine::Log::Debug("IS BannerAdLoadFailedEvent " + error.ToString());
    if (adsListener) adsListener->OnBannerLoadFail(SOURCE);
    // The banner is retried here only when this is the unique network; otherwise the listener's
    // call above is all that happens. A retry already waiting covers further failures.
    if (!isUniqueBaseAds || engine::RoutineRunner::Current().IsRunning(bannerRetry_)) return;
    ++retryBannerAttemp;
    bannerRetry_ = StartRoutine(ReloadBannerAfter(RetryDelay(retryBannerAttemp)));
  });
  Listen<>(&MediationEvents::bannerClicked, [] { engine::Log::Debug("IS BannerAdClickedEvent"); });
  Listen<>(&MediationEvents::bannerScreenPresented, [] { engine::Log::Debug("IS BannerAdScreenPresentedEvent"); });
  Listen<>(&MediationEvents::bannerScreenDismissed, [] { engine::Log::Debug("IS BannerAdScreenDismissedEvent"); });
  Listen<>(&MediationEvents::bannerLeftApplication, [] { engine::Log::Debug("IS BannerAdLeftApplicationEvent"); });
}

void IronSourceIntances::InitBanner(bool forceShow) {
  (void)forceShow;  // the banner is always requested
  mediation::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  engine::Log::Debug("Init Banner ironsource");
  SubscribeBanner();
  sdk->Init(GameSDKSettings::ironSourceKey, AdFormat::Banner);
  // Cleared so that ShowBanner requests a new banner and does not just display the earlier one.
  loadBannerCalled = false;
  ShowBanner(true);
}

// The first visible call loads a banner and later ones only display it, until loadBannerCalled is
// cleared. isShownBanner records what was asked for, even when there is no SDK.
void IronSourceIntances::ShowBanner(bool visible) {
  isShownBanner = visible;
  mediation::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  if (!visible) {
    sdk->HideBanner();
    return;
  }
  if (loadBannerCalled) {
    sdk->DisplayBanner();
    return;
  }
  loadBannerCalled = true;
  sdk->LoadBanner(mediation::BannerSize::Adaptive, BannerPlace());
  Report(AdType::banner, AdRequestType::show);
}

engine::Routine IronSourceIntances::ReloadBannerAfter(float seconds) {
  co_await engine::Wait(seconds);
  // Without this, ShowBanner would try to display the banner that failed to load.
  loadBannerCalled = false;
  ShowBanner(true);
}

// --- paid impressions

void IronSourceIntances::OnImpression(const mediation::ImpressionData& data) {
  // The impression, for the log.
  engine::Log::Debug("ad_network " + data.ToString());
  // A banner unit counts as a banner even when its name also says rewarded.
  const std::string unit = Lower(data.adUnit);
  // A unit naming neither kind counts as an interstitial. "Rewarded_Video" becomes videorewarded,
  // while "rewarded_banner" matches the banner test first.
  AdType type = AdType::inter;
  if (unit.find("banner") != std::string::npos) {
    type = AdType::banner;
  } else if (unit.find("rewarded") != std::string::npos) {
    type = AdType::videorewarded;
  }
  // Report the revenue (none given counts as 0), in dollars.
  const double revenue = data.revenue.value_or(0.0);
  GameAnalytics::LogAdRevenue(data.instanceId, SOURCE, data.adNetwork, type,
                              AdRequestTypeName(AdRequestType::impression), revenue, data.placement, data.country,
                              "USD");
}

}  // namespace lexitro
