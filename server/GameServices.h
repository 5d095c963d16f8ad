#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/PlayerDevice.h"

namespace lexitro {

// What the account services ask of the platform; app/ fills it in.
struct AccountPlatform {
  // Asks for the advertising identifier and hands the answer back later, on the main thread.
  // Empty when the platform cannot be asked.
  std::function<void(std::function<void(const std::string&)>)> requestAdvertisingId;
  std::function<PlayerDevice()> device = BasicPlayerDevice;
  // The attribution SDK's own device id, when it has one.
  std::function<std::optional<std::string>()> attributionId;
};

// The maker's account services for one run: registers a new player, or asks for the audience
// settings of a known one. One shared instance, made on first use under a lock.
class GameServices {
 public:
  static GameServices& Instance();
  // A new run: the next Instance() is a fresh object, and nothing of the old one is heard again.
  static void Reset();
  static void SetPlatform(AccountPlatform platform);

  // Returns at once; the network work completes later.
  void Initialize();
  void ReportNewPlayer();

  // The player is known to the server for this run.
  static bool IsInitialized();
  bool IsInitializing() const { return initializing_; }
  bool isReportingPlayer() const { return isReportingPlayer_; }
  bool isFirstOpen() const { return isFirstOpen_; }

 private:
  void SendReport();
  void OnReportFinished(bool success, int playerId, const std::optional<std::string>& deviceId,
                        const std::optional<std::string>& name);
  // A callback of this run's object that does nothing once Reset has replaced it.
  template <class Fn>
  auto WhileCurrent(Fn fn);

  bool initializing_ = false;
  bool isReportingPlayer_ = false;
  bool isFirstOpen_ = false;
  std::weak_ptr<GameServices> self_;
};

}  // namespace lexitro
