// AdsController: start-up and the active network list, the banner, the network index, the timing
// utilities. The requests and their outcomes are in AdsControllerRequests.cpp.
#include "ads/AdsController.h"

#include <algorithm>

#include "ads/AdLog.h"
#include "ads/AppBackChecker.h"
#include "ads/AudienceAdsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Random.h"
#include "services/RemoteConfigManager.h"
#include "services/StringConstants.h"
#include "vocab/CommonFunctions.h"

namespace lexitro {

// Reads only the position that matches kind; the other one keeps its default of None.
std::string AdRequest::PlaceName() const {
  return kind == Kind::Interstitial ? InterstitialPositionName(interPosition) : RewardedPositionName(rewardPosition);
}

// Statics outlive the controller object. An ad state left at Ads, for instance, would make
// ShowInterstitial drop the ReturnHome, InGame and AppBack places without running either action.
void AdsController::ResetStatics() {
  currentInterPosition = InterstitialPositionType::None;
  currentRewardPosition = RewardedPositionType::None;
  AppBackChecker::State = AppBackgroundState::None;
}

void AdsController::OnEnable() {
  // Going to the background sets the pause mark; a full-screen ad of our own does not.
  if (engine::Application* app = engine::Application::Current()) {
    // The listener holds a handle and tests it, so a pause that arrives after the component is
    // gone does nothing.
    engine::Handle<AdsController> self(this);
    pauseListener_ = app->onApplicationPause.AddListener([self](bool paused, engine::PauseCause cause) {
      if (self && paused && cause == engine::PauseCause::Background) self->marks.returnFromPauseGame = true;
    });
  }
}

// OnEnable adds a new listener each time, so the old one has to go here, or a re-enabled
// controller would have two. An id of 0 means none is registered.
void AdsController::OnDisable() {
  if (engine::Application* app = engine::Application::Current(); app && pauseListener_) {
    app->onApplicationPause.RemoveListener(pauseListener_);
  }
  pauseListener_ = 0;
}

// --- start-up

void AdsController::InitAllAdsNetwork() {
  // The SDK keys, on every call.
  dataSettingId.ParseData();
  // The networks are made once.
  if (hasCallsdkInitialized) return;
  // Set before the networks are made: GenerateAdsNetWorkOrders appends to adsNetworkslList without
  // clearing it, so a second pass would add to the networks already there.
  hasCallsdkInitialized = true;
  // The network codes: from the remote configuration, or drawn from the audience's mediations.
  std::vector<std::string> codes;
  if (loadConfigMode == GettingConfigMethod::REMOTE_CONFIG) {
    const std::string text = adsConfigOverride ? *adsConfigOverride
                                               : RemoteConfigManager::GetString(StringConstants::ADS_CONFIG,
                                                                                AdsNetworksConfig{}.ToJsonText());
    networkConfig = ParseNetworkConfig(text);
    codes = networkConfig.adNetworks;
  } else {
    codes = InitMediation(AudienceAdsManager::Shared(), engine::GetRandom());
  }
  // Make the networks in order.
  GenerateAdsNetWorkOrders(codes);
  engine::Log::Debug("InitAllAdsNetwork " + std::to_string(adsNetworkslList.size()));
}

AdsNetworksConfig AdsController::ParseNetworkConfig(const std::string& text) {
  if (Trim(text).empty()) {
    engine::Log::Debug("Get networkConfig from remote null ");
    return AdsNetworksConfig{};
  }
  std::string error;
  auto parsed = AdsNetworksConfig::FromJsonText(text, error);
  // A text that does not parse is dropped as a whole; the defaults stand in for the entire record,
  // not just for the bad field.
  if (!parsed) {
    engine::Log::Warning("Get networkConfig from remote fail " + error);
    return AdsNetworksConfig{};
  }
  engine::Log::Debug("Get networkConfig from remote: " + text);
  return std::move(*parsed);
}

// Splits the candidates into active and left over, then adds one backup. With candidates A, B, C
// and codes C, A, the active list becomes A, C and then B as the backup. Requests try only the
// first two entries, so a backup is asked for ads only when at most one candidate was named.
void AdsController::GenerateAdsNetWorkOrders(const std::vector<std::string>& codes) {
  // Candidate order decides the active order, not the order of the codes.
  std::vector<engine::Handle<BaseAds>> left;
  bool anyValidated = false;
  for (const engine::Handle<BaseAds>& candidate : baseadsList) {
    BaseAds* network = candidate.Get();
    if (!network) continue;
    // Each candidate is tested once against all the codes, so a code given twice does not add its
    // network twice.
    const bool valid =
        std::any_of(codes.begin(), codes.end(), [network](const std::string& code) { return network->ValidateNetwork(code); });
    if (valid) {
      network->validated = true;
      adsNetworkslList.push_back(candidate);
      anyValidated = true;
    } else {
      left.push_back(candidate);
    }
  }
  baseadsList = left;
  // A backup after them: the first candidate left, or a placeholder when there is none at all.
  if (!anyValidated && baseadsList.empty()) {
    engine::GameObject* empty = gameObject().CreateChild("emptyads");
    auto* placeholder = empty->AddComponent<BaseAds>();
    placeholder->validated = true;
    adsNetworkslList.push_back(placeholder);
  } else if (!baseadsList.empty()) {
    // Needs no null test, because only candidates that were alive in the loop above went into the
    // list. When every live candidate was named, neither branch runs and there is no backup.
    BaseAds* backup = baseadsList.front().Get();
    baseadsList.erase(baseadsList.begin());
    backup->validated = true;
    adsNetworkslList.push_back(backup);
    // Remembered so that OnAllSdkInitalized does not wait for this network.
    backup_ = backup;
  }
  // Start each active network in order.
  for (std::size_t i = 0; i < adsNetworkslList.size(); ++i) {
    if (BaseAds* network = adsNetworkslList[i].Get()) {
      // The active list is complete and backup_ is set before the first network starts, so one
      // that reports back during this call is already judged against all the others.
      network->InitAdsNetWork(this);
      AdLog::ActivateAdList(network->GetSource(), static_cast<int>(i));
    }
  }
  // A lone network knows it is the only one.
  if (adsNetworkslList.size() == 1) {
    // The count includes a backup or placeholder: one candidate that no code names still ends up
    // as the lone network.
    if (BaseAds* only = adsNetworkslList.front().Get()) only->SetUniqueAds(true);
  }
}

// Null means either an index past the end or a network that is gone. NetworkCount counts entries,
// not live networks, so callers test the result even for an index within the count.
BaseAds* AdsController::Network(std::size_t index) const {
  return index < adsNetworkslList.size() ? adsNetworkslList[index].Get() : nullptr;
}

std::vector<std::string> AdsController::ActiveNetworkCodes() const {
  std::vector<std::string> codes;
  for (const auto& network : adsNetworkslList) {
    if (network) codes.push_back(network->GetSource());
  }
  return codes;
}

// --- banner

void AdsController::OnAllSdkInitalized(const std::string& source) {
  // On another thread this queues the same call and returns true; on the main thread it returns
  // false and the body runs. The later listener methods that use OnMainThread follow the same
  // pattern.
  if (OnMainThread([source](AdsController& self) { self.OnAllSdkInitalized(source); })) return;
  engine::Log::Debug("OnAllSdkInitalized " + source);
  // A network that never starts holds the banner back, unless it is only the backup that the
  // configuration did not name.
  const bool allStarted = std::all_of(adsNetworkslList.begin(), adsNetworkslList.end(), [this](const auto& network) {
    // An entry whose network is gone counts as not started. With A, C and backup B, the report
    // from A alone does nothing; once C has started too, the banner of A is called, whether or not
    // B is up.
    return network && (network->sdkInitialized || network == backup_);
  });
  if (allStarted && !adsNetworkslList.empty()) {
    if (BaseAds* first = Network(0)) CallBanner(first->GetSource());
  }
}

void AdsController::OnBannerLoadFail(const std::string& source) {
  if (OnMainThread([source](AdsController& self) { self.OnBannerLoadFail(source); })) return;
  engine::Log::Debug("OnBannerLoadFail " + source);
  if (recallBanner) return;
  // Allows a single fallback: if the second network's banner fails as well, the test above ends
  // the matter. The mark is set even when there is no second network.
  recallBanner = true;
  if (NetworkCount() >= 2) {
    if (BaseAds* second = Network(1)) CallBanner(second->GetSource());
  }
}

void AdsController::CallBanner(const std::string& code) {
  for (const auto& network : adsNetworkslList) {
    // The first network in the active order that accepts the code gets the call; when none does,
    // nothing happens.
    if (network && network->ValidateNetwork(code)) {
      network->InitBanner(ShowBannerAfterInit);
      return;
    }
  }
}

void AdsController::ShowBanner(bool visible) {
  for (const auto& network : adsNetworkslList) {
    if (network) network->ShowBanner(visible);
  }
}

void AdsController::TurnOffBanner() {
  if (IsShowBanner()) ShowBanner(false);
}

bool AdsController::IsShowBanner() const {
  // Asks whether a banner is loaded, not whether it is visible at the moment.
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const auto& network) { return network && network->isBannerLoaded; });
}

void AdsController::TurnOffAdsShowing() { AppBackChecker::ClearStateLater(); }

bool AdsController::IsRewardedVideoAvailable() const {
  // Asks all the active networks, whereas a request tries only the first two.
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const auto& network) { return network && network->IsRewardedVideoAvailable(); });
}

bool AdsController::IsInterstitialAvailable() const {
  return std::any_of(adsNetworkslList.begin(), adsNetworkslList.end(),
                     [](const auto& network) { return network && network->IsInterstitialAvailable(); });
}

// --- network index

void AdsController::SetAdsNetworkIndex(int value) {
  // Setting the current index again moves on by one. With two networks and index 0, setting 0
  // gives 1; setting 1 then gives 2, which is out of range and becomes 0. With no networks the
  // result is 0.
  if (value == adsNetworkIndex_) value = adsNetworkIndex_ + 1;
  if (value < 0 || value >= static_cast<int>(NetworkCount())) value = 0;
  adsNetworkIndex_ = value;
}

void AdsController::GetNewAdsIndex() {
  if (networkConfig.indexType == AdsNetworkIndexType::RANDOM) {
    // The draw spans the configured names, whose number can differ from that of the active
    // networks; SetAdsNetworkIndex turns an index that is too large into 0.
    SetAdsNetworkIndex(engine::GetRandom().Range(0, static_cast<int>(networkConfig.adNetworks.size())));
  } else {
    SetAdsNetworkIndex(adsNetworkIndex_ + 1);
  }
  engine::Log::Debug("GetNewAdsIndex " + std::to_string(adsNetworkIndex_));
}

// --- timing utilities

engine::Routine AdsController::StartAction(Action action, float timeDelay) {
  // The action is taken by value, so the suspended routine owns its copy and the caller's may be
  // gone when the wait ends.
  co_await engine::Wait(timeDelay);
  if (action) action();
}

engine::Routine AdsController::StartAction(Action action, std::function<bool()> condition) {
  co_await engine::Until(std::move(condition));
  if (action) action();
}

engine::Routine AdsController::StartActionAtEndOfFrame(Action action) {
  co_await engine::EndOfFrame();
  if (action) action();
}

engine::Routine AdsController::DelayInvokeAction(Action action, float s) {
  co_await engine::Wait(s);
  // Queued on the dispatcher instead of being called inside the routine as StartAction does.
  engine::MainThreadDispatcher::Instance().Enqueue(std::move(action));
}

// Gives the place of the last remembered request of that type, even if it failed; ShowingPlace
// tells which ad is in progress.
std::string AdsController::getLogPositon(AdType adType) {
  switch (adType) {
    case AdType::inter: return InterstitialPositionName(currentInterPosition);
    case AdType::videorewarded: return RewardedPositionName(currentRewardPosition);
    default: return "others";
  }
}

}  // namespace lexitro
