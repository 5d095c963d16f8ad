#include "app/GameHost.h"

#include "ads/AdsController.h"
#include "ads/AudienceAdsManager.h"
#include "ads/mediation/LocalMediationSdk.h"
#include "app/LazyGroupStore.h"
#include "app/SDKInitializer.h"
#include "app/Scenes.h"
#include "data/SaveRepair.h"
#include "data/TamberPlayerPrefs.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "server/AudienceManager.h"
#include "server/GameServices.h"
#include "server/RestClient.h"
#include "services/BuildSettings.h"
#include "services/FileEventLog.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKDataAssets.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

namespace {

constexpr int kHeldRetryFrames = 30;

// Problems in the JSON are only logged; the settings that come out of the parse are used all the
// same. The one object is shared with each run's mediation SDK, so changes to it carry over.
std::shared_ptr<mediation::LocalMediationSettings> ShippedMediationSettings() {
  std::string problems;
  auto settings = std::make_shared<mediation::LocalMediationSettings>(
      mediation::LocalMediationSettings::FromJson(BuildSettings::Current().localMediation, problems));
  if (!problems.empty()) engine::Log::Warning("settings.json localMediation: " + problems);
  return settings;
}

GameHost::StoreOpener& CurrentStoreOpener() {
  static GameHost::StoreOpener opener;
  return opener;
}

}  // namespace

void GameHost::SetStoreOpener(StoreOpener opener) { CurrentStoreOpener() = std::move(opener); }

GameHost::GameHost(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), mediationSettings_(ShippedMediationSettings()) {
  RegisterScenes();
  OpenStore();
}

// Each global is cleared before the host drops its own reference, so none is left naming a service
// the host has given up. The folder lock is not touched here: it goes with the members, after the
// body has closed the store.
GameHost::~GameHost() {
  app_.reset();
  EndNetwork();
  mediation::SetMediationSdk(nullptr);
  mediationSdk_.reset();
  engine::SetPrefs(nullptr);
  SetEventLog(nullptr);
  store_.reset();
}

void GameHost::OpenStore() {
  engine::CreatePrivateFolder(dataDir_);
  lock_ = std::make_unique<engine::DataFolderLock>(dataDir_);
  alreadyRunning_.reset();
  const engine::DataFolderLock::State state = lock_->state();
  if (state == engine::DataFolderLock::State::HeldElsewhere || state == engine::DataFolderLock::State::Refused) {
    // Two games on one folder would each overwrite the other's coins and levels; so would two that
    // each think they hold a lock that nobody can take.
    std::string text;
    if (state == engine::DataFolderLock::State::Refused) {
      text = "Lexitro cannot start on this data folder: " + lock_->problem();
    } else {
      text = "Lexitro is already running on this data folder (" + dataDir_.string() + ")";
      if (const auto pid = lock_->holder()) text += ", as process " + std::to_string(*pid);
    }
    alreadyRunning_ = text;
    engine::Log::Error(text + ": this one changes nothing there");
    lock_.reset();
    engine::SetPrefs(nullptr);
    return;
  }
  const std::filesystem::path file = dataDir_ / engine::kPrefsFileName;
  if (const StoreOpener& opener = CurrentStoreOpener()) {
    store_ = opener(file);
  } else {
    store_ = std::make_shared<engine::SqlitePrefStore>(file);
  }
  engine::SetPrefs(std::make_shared<LazyGroupStore>(store_));
  // What a damaged file gave is checked before anything of the game reads it.
  ReviewSalvagedSave();
  TamberPlayerPrefs::ResetCache();
  SetEventLog(std::make_shared<FileEventLog>(dataDir_ / FileEventLog::kFileName));
}

void GameHost::Start() {
  if (alreadyRunning_) return;
  // A new process: the outside services start out not ready; the start-up sequence readies them.
  const BuildSettings& settings = BuildSettings::Current();
  GameAnalytics::Reset();
  RemoteConfigManager::Reset();
  RemoteConfigManager::SetOptions({settings.RemoteConfigAddress()});
  RestClient::Configure({settings.serverBaseUrl, settings.packageId});
  GameServices::Reset();
  AudienceManager::Reset();
  AudienceManager::ListenForNewPlayers();
  AudienceManager::SetApplier(
      [](const AudienceAnswer& answer) { AudienceAdsManager::Shared().LoadInterstitialData(answer); });
  engine::HttpOptions http;
  http.connectTimeoutSeconds = settings.httpConnectTimeoutSeconds;
  http.totalTimeoutSeconds = settings.httpTotalTimeoutSeconds;
  http_ = std::make_shared<engine::HttpClient>(httpOptions_.value_or(http));
  engine::SetHttp(http_);
  SetDevPanelEnabled(devPanel_);
  // What lives in memory starts again with a new process.
  AdsController::ResetStatics();
  SDKInitializer::ResetStatics();
  AudienceAdsManager::ResetShared();
  GameSDKSettings::Reset();
  GameAnalytics::SetInternetReachability([] { return engine::GetDevice().IsNetworkReachable(); });
  GameAnalytics::SetLatestAdPlaces([] { return AdsController::currentInterPosition; },
                                   [] { return AdsController::currentRewardPosition; });
  app_ = std::make_unique<engine::Application>(timerMode_);
  // One player action, one stored group: see the note on engine::Application. (This replaces the old
  // rule that a read-modify-write of the store needs no guard: true of threads, as only the main
  // thread writes, but a kill between two writes of one action lost or doubled progress.)
  app_->SetActionGroup([this, frames = 0]() mutable -> std::shared_ptr<void> {
    // Writes held while another program locked the file go in soon after it lets go, not only at the
    // next write (a kill in between would lose them): a try every half second costs no wait.
    auto* file = dynamic_cast<engine::SqlitePrefStore*>(store_.get());
    if (file != nullptr && file->HoldsWrites() && ++frames % kHeldRetryFrames == 0) file->StoreHeld();
    return std::make_shared<engine::PrefTransaction>();
  });
  mediationSdk_ = std::make_shared<mediation::LocalMediationSdk>(mediationSettings_);
  mediation::SetMediationSdk(mediationSdk_);
  app_->LoadScene(BuildSplashScene);
}

void GameHost::Abandon() {
  if (app_) {
    // Told before it is destroyed, so that the application ends as abandoned; the host's
    // destructor leaves this call out.
    app_->Abandon();
    app_.reset();
  }
  EndNetwork();
  mediation::SetMediationSdk(nullptr);
  mediationSdk_.reset();
  // Nothing of the ended run may be heard again: a new process starts with an empty bus.
  SingletonObject::Instance().Clear();
  engine::SetPrefs(nullptr);
  SetEventLog(nullptr);
  store_.reset();
  // Released only after the store is closed, so another process cannot open the folder while this
  // one still has it open.
  lock_.reset();
}

// Shared by the destructor and Abandon, both of which call it after the application is gone.
void GameHost::EndNetwork() {
  engine::SetHttp(nullptr);
  http_.reset();
  AudienceManager::Reset();
}

}  // namespace lexitro
