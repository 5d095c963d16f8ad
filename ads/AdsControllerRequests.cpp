// AdsController: the rewarded and interstitial requests, and the delivery of their outcomes.
#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdLog.h"
#include "ads/AdsController.h"
#include "ads/AppBackChecker.h"
#include "ads/AudienceAdsManager.h"
#include "data/SDKPlayerPrefs.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "services/GameAnalytics.h"
#include "services/StringConstants.h"

namespace lexitro {
namespace {

// A function-local static is built on first use, and the returned reference lets the setter and
// the delivery code share one observer.
std::function<void(const AdDelivery&)>& DeliveryObserver() {
  static std::function<void(const AdDelivery&)> observer;
  return observer;
}

bool Online() { return engine::GetDevice().IsNetworkReachable(); }

}  // namespace

void AdsController::SetDeliveryObserver(std::function<void(const AdDelivery&)> observer) {
  DeliveryObserver() = std::move(observer);
}

// A true result means the report has been queued and the caller must return at once; false means
// it is on the main thread and goes on. The queued work calls the same method again, which then
// gets false and does the real work.
bool AdsController::OnMainThread(std::function<void(AdsController&)> work) {
  if (engine::MainThreadDispatcher::IsMainThread()) return false;
  // A network that reports from its own thread: the whole report moves to the main thread first,
  // so game state and the store are only ever touched there.
  engine::Handle<AdsController> self(this);
  engine::MainThreadDispatcher::Instance().Enqueue([self, work = std::move(work)] {
    // The controller may be destroyed while the work waits in the queue; the report is then
    // dropped.
    if (self) work(*self);
  });
  return true;
}

// The in-memory state is what makes ShowInterstitial drop some places; the stored flag is written
// along with it.
void AdsController::SetAdsInProgress() {
  AppBackChecker::State = AppBackgroundState::Ads;
  SDKPlayerPrefs::SetBoolean(StringConstants::SHOWING_ADS, true);
}

// Looks at both kinds, so a rewarded video on screen also blocks an interstitial and the other way
// round.
bool AdsController::AnAdIsShowing() const {
  return (inFlightInter_ && !inFlightInter_->settled) || (inFlightRewarded_ && !inFlightRewarded_->settled);
}

bool AdsController::TryShow(BaseAds& network, const RequestPtr& request) {
  RequestPtr& slot = request->kind == AdRequest::Kind::Interstitial ? inFlightInter_ : inFlightRewarded_;
  // Bound before asking, so that an outcome reported at once still finds its request.
  slot = request;
  const bool started =
      request->kind == AdRequest::Kind::Interstitial ? network.ShowInterstitial() : network.ShowRewadedVideo();
  if (!started && slot == request) slot.reset();
  if (started) WatchShow(network, request);
  return started;
}

void AdsController::WatchShow(BaseAds& network, const RequestPtr& request) {
  engine::Application* app = engine::Application::Current();
  if (!app || request->settled) return;
  // Real time, as the networks' own: an ad is as late while the game is frozen. The timer runs on
  // the main thread, where every other outcome of the request is settled too.
  engine::Handle<AdsController> self(this);
  engine::Handle<BaseAds> shownOn(&network);
  std::weak_ptr<AdRequest> watched = request;
  request->silenceTimer = app->timers().After(kSilentShowSeconds, [self, shownOn, watched] {
    const RequestPtr waiting = watched.lock();
    if (self && waiting) self->ShowWentSilent(shownOn.Get(), waiting);
  });
}

void AdsController::ShowWentSilent(BaseAds* network, const RequestPtr& request) {
  request->silenceTimer = 0;
  if (request->settled) return;
  const bool rewarded = request->kind == AdRequest::Kind::Rewarded;
  // An ad that opened is the player's to close, however long that takes.
  if (network && (rewarded ? network->isShowRewardedVideo : network->isShowInterstitial)) return;
  const std::string source = network ? network->GetSource() : std::string("a network that is gone");
  engine::Log::Warning("No report from " + source + " on the show at " + request->PlaceName() + " within " +
                       std::to_string(static_cast<int>(kSilentShowSeconds)) + " s; it ends as failed");
  if (network) network->AbandonShow(rewarded);
  if (rewarded) {
    FailRewarded(request, "AdsController_No report from the network");
  } else {
    FailInterstitial(request, "AdsController No report from the network");
  }
}

// --- rewarded videos (never capped)

void AdsController::ShowRewardedVideo(RewardAction rewardedClosedAction, RewardedPositionType rewardedPositionType) {
  // With no failed action the caller hears nothing when a video cannot be shown; Settle skips an
  // empty action.
  ShowRewardedVideo(nullptr, std::move(rewardedClosedAction), rewardedPositionType);
}

void AdsController::ShowRewardedVideo(Action rewardedShowFailedAction, RewardAction rewardedClosedAction,
                                      RewardedPositionType rewardedPositionType) {
  // An ad is in progress from here: coming back from the video is no return to the game.
  SetAdsInProgress();
  // Log the place and remember it.
  engine::Log::Debug(std::string("Show reward at ") + RewardedPositionName(rewardedPositionType) +
                     " adsList: " + std::to_string(NetworkCount()));
  // Kept for the log and for an outcome that arrives with no request waiting, when
  // OnRewardedAdsClose names this place instead.
  currentRewardPosition = rewardedPositionType;
  // The request, holding both outcomes.
  auto request = std::make_shared<AdRequest>();
  // From here the request owns the actions, and shared ownership keeps them alive until the
  // delayed delivery has run.
  request->kind = AdRequest::Kind::Rewarded;
  request->rewardPosition = rewardedPositionType;
  request->onRewaredShowFailed = std::move(rewardedShowFailedAction);
  request->onRewardedClosed = std::move(rewardedClosedAction);
  // Report the request.
  GameAnalytics::LogAdEvent(AdType::videorewarded, AdRequestType::request, SOURCE);
  // Fail at once when offline, without networks, or while another ad shows.
  if (!Online()) {
    engine::Log::Error("Check internet connection!");
    FailRewarded(request, "AdsController_Check internet connection!");
    return;
  }
  // Before the start-up has made the networks there is nothing to ask.
  if (NetworkCount() == 0) {
    FailRewarded(request, "AdsController_No ads networks yet");
    return;
  }
  if (AnAdIsShowing()) {
    // This request never entered a slot, so failing it leaves the request of the ad on screen
    // untouched.
    FailRewarded(request, "AdsController_Another ad is showing");
    return;
  }
  // The first network, if it has a video.
  BaseAds* first = Network(0);
  if (first && TryShow(*first, request)) {
    SetAdsNetworkIndex(0);
    return;
  }
  // Otherwise it loads one; with no second network the request fails.
  if (first) first->LoadRewadedVideo();
  // The load just asked of the first network can only help a later request; with no other network
  // this one ends now.
  if (NetworkCount() == 1) {
    FailRewarded(request, "AdsController_First Network No Ad");
    return;
  }
  // Then the second network.
  BaseAds* second = Network(1);
  // A request asks at most the first two active networks, in list order; a third is not tried.
  if (second && TryShow(*second, request)) {
    SetAdsNetworkIndex(1);
    return;
  }
  // Nor that one: it loads one, and the request fails.
  if (second) second->LoadRewadedVideo();
  FailRewarded(request, "AdsController_Second Network No Ad");
}

// --- interstitials

void AdsController::ShowInterstitial(Action interstitialClosedAction, InterstitialPositionType positionType) {
  // The copy is made in its own statement because argument evaluation order is not fixed: copying
  // and moving the same function within one call could pass on an emptied one.
  Action both = interstitialClosedAction;
  ShowInterstitial(std::move(both), std::move(interstitialClosedAction), positionType);
}

void AdsController::ShowInterstitial(Action interstitialShowFailedAction, Action interstitialClosedAction,
                                     InterstitialPositionType positionType) {
  const std::string place = InterstitialPositionName(positionType);
  // While an ad is in progress these places are dropped, with no action at all.
  const bool droppable = positionType == InterstitialPositionType::ReturnHome ||
                         positionType == InterstitialPositionType::InGame ||
                         positionType == InterstitialPositionType::AppBack;
  // ReturnHome during a rewarded video ends here in silence, while LevelEnd goes on and gets its
  // failed action from one of the checks below.
  if (AppBackChecker::State != AppBackgroundState::None && droppable) {
    engine::Log::Debug("Show inter at " + place + " but " + AppBackgroundStateName(AppBackChecker::State));
    return;
  }
  // Log the place and remember it.
  engine::Log::Debug("Show Inter at " + place + " adsList: " + std::to_string(NetworkCount()));
  // Set before the capping test, so it also names a place that ends up capped.
  currentInterPosition = positionType;
  // The request, holding both outcomes.
  auto request = std::make_shared<AdRequest>();
  request->kind = AdRequest::Kind::Interstitial;
  request->interPosition = positionType;
  request->onInterstitialShowFailed = std::move(interstitialShowFailedAction);
  request->onInterstitialClosed = std::move(interstitialClosedAction);
  // Capping: the configuration's rules or the audience's.
  CappingInput input;
  input.mode = loadConfigMode;
  input.position = positionType;
  input.online = Online();
  // The same clock stamps the last-shown times when an ad closes, so stored and current times can
  // be compared.
  input.now = engine::GetClock().UnbiasedNow();
  // A capped request ends before the request event is logged and so is not counted in analytics.
  // Rewarded requests skip this test and log their event even when offline.
  if (!CanShowInterstitial(input, networkConfig, marks, AudienceAdsManager::Shared())) {
    FailInterstitial(request, "AdsController Not met audience requirement " + place);
    return;
  }
  // Report the request; fail at once without networks or while another ad shows.
  GameAnalytics::LogAdEvent(AdType::inter, AdRequestType::request, SOURCE);
  if (NetworkCount() == 0) {
    FailInterstitial(request, "AdsController No ads networks yet");
    return;
  }
  if (AnAdIsShowing()) {
    FailInterstitial(request, "AdsController Another ad is showing");
    return;
  }
  // The first network, if it has an interstitial.
  BaseAds* first = Network(0);
  if (first && TryShow(*first, request)) {
    SetAdsNetworkIndex(0);
    return;
  }
  // Otherwise an ad counts as in progress from here, and it loads one.
  SetAdsInProgress();
  if (first) first->LoadInterstitial();
  // With no second network the request fails.
  if (NetworkCount() == 1) {
    // The first network has been asked to load for next time, but this request does not wait for
    // that load.
    FailInterstitial(request, "AdsController Has only one ads networks and it is not available");
    return;
  }
  // Then the second network.
  BaseAds* second = Network(1);
  if (second && TryShow(*second, request)) {
    SetAdsNetworkIndex(1);
    return;
  }
  // Nor that one: it loads one, and the request fails.
  if (second) second->LoadInterstitial();
  // Both networks have now been asked to load, and the caller still gets its failed action through
  // the usual delay.
  FailInterstitial(request, "AdsController Seconds Ads not available");
}

// --- outcomes

void AdsController::FailInterstitial(const RequestPtr& request, const std::string& error) {
  // Used both for refusals made here and for failures a network reports. In the second case the
  // request may be null, which Settle handles with a warning.
  engine::Log::Debug("OnInterstitialFail " + error);
  AdLog::ShowMedText(SOURCE, error);
  Settle(request, Outcome::Failed);
}

void AdsController::FailRewarded(const RequestPtr& request, const std::string& error) {
  engine::Log::Debug("OnRewardedAdsFail " + error);
  AdLog::ShowMedText(SOURCE, error);
  Settle(request, Outcome::Failed);
}

void AdsController::Settle(RequestPtr request, Outcome outcome, bool rewarded) {
  if (!request) {
    engine::Log::Warning("An ad outcome came with no request waiting for it; nothing is called");
    return;
  }
  // A network that reports twice must not pay a reward twice.
  if (request->settled) {
    engine::Log::Warning("A second outcome for the request at " + request->PlaceName() + " is ignored");
    return;
  }
  request->settled = true;
  if (request->silenceTimer) {
    if (engine::Application* app = engine::Application::Current()) app->timers().Cancel(request->silenceTimer);
    request->silenceTimer = 0;
  }
  if (inFlightInter_ == request) inFlightInter_.reset();
  if (inFlightRewarded_ == request) inFlightRewarded_.reset();
  InvokeEventLater([request = std::move(request), outcome, rewarded] {
    AdDelivery delivery;
    delivery.kind = request->kind;
    delivery.place = request->PlaceName();
    delivery.closed = outcome == Outcome::Closed;
    delivery.mainThread = engine::MainThreadDispatcher::IsMainThread();
    if (request->kind == AdRequest::Kind::Interstitial) {
      const auto& action = delivery.closed ? request->onInterstitialClosed : request->onInterstitialShowFailed;
      if (action) action();
    } else if (delivery.closed) {
      delivery.reward = rewarded;
      if (request->onRewardedClosed) request->onRewardedClosed(rewarded);
    } else if (request->onRewaredShowFailed) {
      request->onRewaredShowFailed();
    }
    if (const auto& observer = DeliveryObserver()) observer(delivery);
  });
}

void AdsController::InvokeEventLater(std::function<void()> action) {
  // Real time, so the outcome comes also while the game is frozen; the timers hand it to the main thread.
  if (engine::Application* app = engine::Application::Current()) {
    app->timers().After(kDeliveryDelay, std::move(action));
  } else {
    // With no application there are no timers, so the action waits for the dispatcher's queue and
    // not for the 88 ms.
    engine::MainThreadDispatcher::Instance().Enqueue(std::move(action));
  }
}

void AdsController::OnInterstitialSuccess(const std::string& source) {
  if (OnMainThread([source](AdsController& self) { self.OnInterstitialSuccess(source); })) return;
  engine::Log::Debug("OnInterstitialSuccess " + source);
  // A copy of the pointer, since Settle clears the slot; it is null when the network reports with
  // no request in flight.
  const RequestPtr request = inFlightInter_;
  GameAnalytics::LogFirebaseUserProperty(
      "last_ad_show", request ? request->PlaceName() : InterstitialPositionName(currentInterPosition));
  AdLog::ShowMedText(source, source + " Interstitial Close Success");
  // The ad was seen, whether or not a request still waits for it: the interval counts from now.
  const engine::DateTime now = engine::GetClock().UnbiasedNow();
  // Each mode keeps the time in its own place: a stored date for the remote configuration,
  // milliseconds in the shared audience manager otherwise. Writing comes before Settle, so the
  // action that follows already finds the new time.
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    SDKPlayerPrefs::SetDateTime(StringConstants::INTERSTITIAL_LAST_SHOWN, now);
  } else {
    AudienceAdsManager::Shared().lastTimeWatchInterstitial = UnixMilliseconds(now);
  }
  Settle(request, Outcome::Closed);
}

void AdsController::OnInterstitialFail(const std::string& error) {
  if (OnMainThread([error](AdsController& self) { self.OnInterstitialFail(error); })) return;
  // An empty slot is passed on as null and ends as a warning, with no action called.
  FailInterstitial(inFlightInter_, error);
}

void AdsController::OnRewardedAdsClose(const std::string& source, bool gotRewarded) {
  if (OnMainThread([source, gotRewarded](AdsController& self) { self.OnRewardedAdsClose(source, gotRewarded); })) {
    return;
  }
  engine::Log::Debug("OnRewardedAdsClose " + source + " gotRewarded " + (gotRewarded ? "True" : "False"));
  const RequestPtr request = inFlightRewarded_;
  GameAnalytics::LogFirebaseUserProperty(
      "last_ad_show", request ? request->PlaceName() : RewardedPositionName(currentRewardPosition));
  // Set for a video that was closed early too; gotRewarded does not matter here, because the mark
  // records that a video was shown and not that it paid.
  marks.lastAdsShowingWasRewarded = true;
  AdLog::ShowMedText(source, source + " gotRewarded " + (gotRewarded ? "True" : "False"));
  const engine::DateTime now = engine::GetClock().UnbiasedNow();
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    SDKPlayerPrefs::SetDateTime(StringConstants::REWARDED_LAST_SHOWN, now);
  } else {
    AudienceAdsManager::Shared().lastTimeWatchReward = UnixMilliseconds(now);
  }
  // The reward flag travels with the outcome, and a repeated close for the same request is refused
  // before it can pay again.
  Settle(request, Outcome::Closed, gotRewarded);
}

void AdsController::OnRewardedAdsFail(const std::string& error) {
  if (OnMainThread([error](AdsController& self) { self.OnRewardedAdsFail(error); })) return;
  FailRewarded(inFlightRewarded_, error);
}

// A failed load belongs to no request, so there is nothing to settle and it is only logged; the
// same holds for rewarded loads.
void AdsController::OnInterstitialLoadFail(const std::string& source) {
  engine::Log::Debug("OnInterstitialLoadFail " + source);
}

void AdsController::OnRewardedAdsLoadFail(const std::string& source) {
  engine::Log::Debug("OnRewardedAdsLoadFail " + source);
}

// Requests are refused while either slot is busy, so normally only one is filled and the order of
// the two tests does not matter.
std::optional<std::string> AdsController::ShowingPlace() const {
  if (inFlightRewarded_ && !inFlightRewarded_->settled) return inFlightRewarded_->PlaceName();
  if (inFlightInter_ && !inFlightInter_->settled) return inFlightInter_->PlaceName();
  return std::nullopt;
}

}  // namespace lexitro
