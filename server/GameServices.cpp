#include "server/GameServices.h"

#include <mutex>

#include "data/TamberPlayerPrefs.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/AudienceManager.h"
#include "server/ReportPlayerTask.h"
#include "services/GameAnalytics.h"
#include "services/ServerAnalytics.h"

namespace lexitro {
namespace {

std::mutex g_instanceLock;
std::shared_ptr<GameServices> g_instance;
bool g_initialized = false;
AccountPlatform g_platform;

}  // namespace

GameServices& GameServices::Instance() {
  std::lock_guard lock(g_instanceLock);
  if (!g_instance) {
    g_instance = std::make_shared<GameServices>();
    // Held weakly, because a shared reference to itself would keep the object alive after Reset
    // lets go of it.
    g_instance->self_ = g_instance;
  }
  return *g_instance;
}

void GameServices::Reset() {
  std::lock_guard lock(g_instanceLock);
  g_instance.reset();
  // The flag lives outside the object; left set, it would make Initialize on the fresh instance
  // return at once.
  g_initialized = false;
}

void GameServices::SetPlatform(AccountPlatform platform) { g_platform = std::move(platform); }

bool GameServices::IsInitialized() { return g_initialized; }

template <class Fn>
auto GameServices::WhileCurrent(Fn fn) {
  // Locking keeps the object alive for the length of the call. After Reset the lock gives null,
  // and a late answer is dropped before it can store a player or set a flag.
  return [self = self_, fn = std::move(fn)](auto&&... args) {
    if (const auto alive = self.lock()) fn(*alive, std::forward<decltype(args)>(args)...);
  };
}

void GameServices::Initialize() {
  // Once only, and not while a start is under way.
  if (g_initialized || initializing_) return;
  // The first launch records its first-open time.
  if (TamberPlayerPrefs::FirstOpen() == engine::DateTime{}) {
    isFirstOpen_ = true;
    TamberPlayerPrefs::SetFirstOpen(engine::GetClock().UnbiasedNow());
  }
  // A second call while this one runs does nothing.
  initializing_ = true;
  // A player without an id is reported first; the report's answer finishes the start.
  if (TamberPlayerPrefs::PlayerId() == -1) {
    // initializing_ stays true across this return; OnReportFinished clears it when the report has
    // ended.
    ReportNewPlayer();
    return;
  }
  // A known player: the audience data, and the services are ready.
  AudienceManager::LoadAudienceDataFromServer();
  ServerAnalytics::isGameServicesInitialized = true;
  initializing_ = false;
  g_initialized = true;
}

void GameServices::ReportNewPlayer() {
  if (isReportingPlayer_) return;
  isReportingPlayer_ = true;
  if (!g_platform.requestAdvertisingId) {
    SendReport();
    return;
  }
  g_platform.requestAdvertisingId(WhileCurrent([](GameServices& services, const std::string& advertisingId) {
    TamberPlayerPrefs::SetAdvertisingId(advertisingId);
    services.SendReport();
  }));
}

void GameServices::SendReport() {
  const PlayerDevice device = g_platform.device ? g_platform.device() : BasicPlayerDevice();
  const std::optional<std::string> afid =
      g_platform.attributionId ? g_platform.attributionId() : std::nullopt;
  ReportPlayerTask task(
      device, afid.value_or("default"),
      WhileCurrent([](GameServices& services, bool success, int playerId,
                      const std::optional<std::string>& deviceId, const std::optional<std::string>& name) {
        services.OnReportFinished(success, playerId, deviceId, name);
      }));
  task.Report(TamberPlayerPrefs::AdvertisingId());
}

void GameServices::OnReportFinished(bool success, int playerId, const std::optional<std::string>& deviceId,
                                    const std::optional<std::string>& name) {
  // The outcome, for the log.
  engine::Log::Debug(std::string("success ") + (success ? "True" : "False") + "name " + name.value_or(""));
  // A success stores the player's identity and marks the services ready.
  if (success) {
    engine::Log::Debug("PlayerID " + std::to_string(playerId));
    TamberPlayerPrefs::SetPlayerId(playerId);
    TamberPlayerPrefs::SetDeviceId(deviceId.value_or(""));
    TamberPlayerPrefs::SetPlayerName(name.value_or(""));
    ServerAnalytics::isGameServicesInitialized = true;
    g_initialized = true;
    if (TamberPlayerPrefs::PlayerId() != -1)
      GameAnalytics::SetUserID(std::to_string(TamberPlayerPrefs::PlayerId()));
  }
  // Either way the report is over; after a failure the next start tries again.
  initializing_ = false;
  isReportingPlayer_ = false;
}

}  // namespace lexitro
