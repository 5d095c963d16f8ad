#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/BaseAds.h"
#include "ads/InterstitialCapping.h"
#include "adsvocab/AdsNetworksConfig.h"
#include "adsvocab/IAdsListener.h"
#include "adsvocab/InterstitialPositionType.h"
#include "adsvocab/RewardedPositionType.h"
#include "engine/Application.h"
#include "engine/Handle.h"
#include "engine/RealTimeTimers.h"
#include "engine/Routine.h"
#include "services/AnalyticsTypes.h"
#include "services/SDKDataAssets.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// One request for an ad and its two actions. Exactly one of them runs, once, later, on the main
// thread; a request dropped while an ad is in progress gets neither. A show that its network never
// reports on (neither opened nor failed) ends as failed after AdsController::kSilentShowSeconds.
struct AdRequest {
  enum class Kind { Interstitial, Rewarded };
  Kind kind = Kind::Interstitial;
  InterstitialPositionType interPosition = InterstitialPositionType::None;
  RewardedPositionType rewardPosition = RewardedPositionType::None;
  std::function<void()> onInterstitialClosed;
  std::function<void()> onInterstitialShowFailed;
  std::function<void(bool)> onRewardedClosed;  // true: the reward was earned
  std::function<void()> onRewaredShowFailed;
  bool settled = false;  // its outcome is known (and on its way)
  engine::RealTimeTimers::Id silenceTimer = 0;  // ends a show its network is silent on

  std::string PlaceName() const;
};

// An action that ran for a request, as the driver and the tests see it.
struct AdDelivery {
  AdRequest::Kind kind = AdRequest::Kind::Interstitial;
  std::string place;
  bool closed = false;          // the closed action (else the failed one)
  std::optional<bool> reward;   // a rewarded request's closed action: whether the reward was earned
  bool mainThread = false;
};

// The one place where the game asks for ads: rewarded videos and interstitials at named places,
// capped by the rules of InterstitialCapping, tried on the active networks in order, with every
// outcome handed back 88 ms later on the main thread. Starts the banner once the networks are up.
class AdsController : public SceneSingleton<AdsController>, public IAdsListener {
 public:
  using Action = std::function<void()>;
  using RewardAction = std::function<void(bool)>;

  static constexpr const char* SOURCE = "AdsController";
  static constexpr double kDeliveryDelay = 0.088;  // seconds of real time before an outcome is handed back
  // Seconds of real time a network may take to say that a show opened or failed. One that says
  // neither would otherwise hold "an ad is showing", and refuse every later ad, for the whole run.
  static constexpr double kSilentShowSeconds = 60.0;

  // --- scene data
  SDKDataAssets dataSettingId;
  GettingConfigMethod loadConfigMode = GettingConfigMethod::REMOTE_CONFIG;
  std::vector<engine::Handle<BaseAds>> baseadsList;  // candidates, in the order they are taken
  bool ShowBannerAfterInit = true;

  // --- state
  static inline InterstitialPositionType currentInterPosition = InterstitialPositionType::None;
  static inline RewardedPositionType currentRewardPosition = RewardedPositionType::None;
  AdsNetworksConfig networkConfig;
  std::vector<engine::Handle<BaseAds>> adsNetworkslList;  // the active networks, in the order tried
  CappingMarks marks;  // lastAdsShowingWasRewarded, returnFromPauseGame
  bool hasCallsdkInitialized = false;
  bool recallBanner = false;

  static AdsController* Instances() { return instance(); }

  // --- requests (main thread)
  void ShowRewardedVideo(Action rewardedShowFailedAction, RewardAction rewardedClosedAction,
                         RewardedPositionType rewardedPositionType);
  void ShowRewardedVideo(RewardAction rewardedClosedAction, RewardedPositionType rewardedPositionType);
  void ShowInterstitial(Action interstitialShowFailedAction, Action interstitialClosedAction,
                        InterstitialPositionType positionType);
  // One action for both outcomes.
  void ShowInterstitial(Action interstitialClosedAction, InterstitialPositionType positionType);
  bool IsRewardedVideoAvailable() const;
  bool IsInterstitialAvailable() const;
  void ShowBanner(bool visible);
  void TurnOffBanner();
  bool IsShowBanner() const;
  // Clears the ad state 5 s of real time from now, as a return from an ad does (nothing calls it).
  static void TurnOffAdsShowing();

  // --- start-up
  void InitAllAdsNetwork();
  // The "ads_config" record of a text, logging as start-up does; the defaults for an empty or bad text.
  static AdsNetworksConfig ParseNetworkConfig(const std::string& text);
  // Read by start-up instead of the remote "ads_config" when set (the driver's `ads config`), until
  // the remote configuration can be fetched.
  static inline std::optional<std::string> adsConfigOverride;
  void GenerateAdsNetWorkOrders(const std::vector<std::string>& codes);

  // --- IAdsListener
  void OnInterstitialLoadFail(const std::string& source) override;
  void OnInterstitialSuccess(const std::string& source) override;
  void OnInterstitialFail(const std::string& error) override;
  void OnRewardedAdsLoadFail(const std::string& source) override;
  void OnRewardedAdsClose(const std::string& source, bool gotRewarded) override;
  void OnRewardedAdsFail(const std::string& error) override;
  void OnBannerLoadFail(const std::string& source) override;
  void OnAllSdkInitalized(const std::string& source) override;

  // --- network index (no rule of the game reads it)
  int adsNetworkIndex() const { return adsNetworkIndex_; }
  void SetAdsNetworkIndex(int value);
  void GetNewAdsIndex();

  // --- timing utilities, each a routine the caller starts on its own object
  static engine::Routine StartAction(Action action, float timeDelay);
  static engine::Routine StartAction(Action action, std::function<bool()> condition);
  static engine::Routine StartActionAtEndOfFrame(Action action);
  static engine::Routine DelayInvokeAction(Action action, float s);
  static std::string getLogPositon(AdType adType);

  // The place of the request whose ad is on screen now, if any.
  std::optional<std::string> ShowingPlace() const;
  // The networks' codes in the order tried.
  std::vector<std::string> ActiveNetworkCodes() const;

  // Hears every action run for a request (the driver's `adresults`); empty to remove.
  static void SetDeliveryObserver(std::function<void(const AdDelivery&)> observer);
  // The launch state of the statics: places None, ad state None.
  static void ResetStatics();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Outcome { Closed, Failed };
  using RequestPtr = std::shared_ptr<AdRequest>;

  // Runs `work` on the main thread: at once when already there, else at the next frame.
  bool OnMainThread(std::function<void(AdsController&)> work);
  bool TryShow(BaseAds& network, const RequestPtr& request);
  // Fails the request when, kSilentShowSeconds after its show started, nothing was heard of it.
  void WatchShow(BaseAds& network, const RequestPtr& request);
  void ShowWentSilent(BaseAds* network, const RequestPtr& request);
  void FailInterstitial(const RequestPtr& request, const std::string& error);
  void FailRewarded(const RequestPtr& request, const std::string& error);
  // Binds the outcome to the request and hands its action back later; a second outcome is ignored.
  // By value: the caller may pass the in-flight slot that this clears.
  void Settle(RequestPtr request, Outcome outcome, bool rewarded = false);
  void InvokeEventLater(std::function<void()> action);
  void CallBanner(const std::string& code);
  bool AnAdIsShowing() const;
  void SetAdsInProgress();
  BaseAds* Network(std::size_t index) const;
  std::size_t NetworkCount() const { return adsNetworkslList.size(); }

  RequestPtr inFlightInter_;     // the interstitial request whose ad a network is showing
  RequestPtr inFlightRewarded_;  // the same for a rewarded video
  engine::Handle<BaseAds> backup_;  // the network added as a backup, not named by the configuration
  int adsNetworkIndex_ = 0;
  int pauseListener_ = 0;
};

}  // namespace lexitro
