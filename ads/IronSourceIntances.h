#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "ads/BaseAds.h"
#include "ads/mediation/MediationSdk.h"
#include "engine/Application.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace lexitro {

// The working network: all three formats over the ad mediation SDK, with loads retried on a
// doubling back-off, every step reported to analytics and paid impressions reported with revenue.
class IronSourceIntances : public BaseAds {
 public:
  static constexpr const char* SOURCE = "ironsource";

  int retryInterAttempt = 0;
  int retryRewardedAttemp = 0;  // never changed
  int retryBannerAttemp = 0;

  ~IronSourceIntances() override;

  bool IsInterstitialAvailable() override;
  bool IsRewardedVideoAvailable() override;
  void InitAdsNetWork(IAdsListener* listener) override;
  void InitBanner(bool forceShow) override;
  void InitInterstitial() override;
  void InitRewadedVideo() override;
  void LoadInterstitial() override;
  bool ShowRewadedVideo() override;
  bool ShowInterstitial() override;
  void AbandonShow(bool rewarded) override;
  void ShowBanner(bool visible) override;
  std::string GetSource() const override { return SOURCE; }
  bool ValidateNetwork(const std::string& sourceCode) const override { return SameNetworkCode(sourceCode, SOURCE); }

  // Seconds of game time before the retry of the given attempt: 2^min(6, attempt).
  static float RetryDelay(int attempt);
  // Whether a retry of the format is waiting (at most one each).
  bool interstitialRetryPending() const;
  bool bannerRetryPending() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  mediation::MediationSdk* Sdk() const { return sdk_.lock().get(); }
  // Adds a listener to one of the SDK's events, removed again when this object goes.
  template <class... Args>
  void Listen(engine::Signal<Args...> mediation::MediationEvents::*event,
              std::type_identity_t<std::function<void(Args...)>> handler);
  void SubscribeRewarded();
  void SubscribeInterstitial();
  void SubscribeBanner();
  void OnImpression(const mediation::ImpressionData& data);
  void ScheduleInterstitialRetry();
  // True, logged, for a report of a show given up on; `last` (a close or a failure) ends that show.
  bool DropsAbandoned(bool& abandoned, const char* report, bool last);
  void OnApplicationPause(bool paused, engine::PauseCause cause);
  engine::Routine StartFormats();
  engine::Routine LoadInterstitialAfter(float seconds);
  engine::Routine ReloadBannerAfter(float seconds);

  std::weak_ptr<mediation::MediationSdk> sdk_;
  std::vector<std::function<void()>> unsubscribe_;
  bool rewardedSubscribed_ = false;
  bool interstitialSubscribed_ = false;
  bool bannerSubscribed_ = false;
  bool impressionsSubscribed_ = false;
  // The show of each format that was given up on: its reports are dropped until the last one of
  // them (a close or a failure) or until the next show, whose reports they would be taken for.
  bool abandonedInter_ = false;
  bool abandonedRewarded_ = false;
  engine::RoutineHandle interstitialRetry_;
  engine::RoutineHandle bannerRetry_;
  int pauseListener_ = 0;
};

}  // namespace lexitro
