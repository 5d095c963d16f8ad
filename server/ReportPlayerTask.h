#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/PlayerDevice.h"

namespace lexitro {

// The three members of a registration answer that the game keeps.
struct RegisteredPlayer {
  int playerId = -1;
  std::string deviceId;
  std::string name;
};

// A registration answer of the documented shape: an object with "playerId" a whole number from 0 up,
// and "deviceId" and "name" texts. Anything else is nullopt.
std::optional<RegisteredPlayer> ParseRegistrationAnswer(std::string_view body);

// The registration request's body: its ten members in their fixed order.
std::string RegistrationBody(const std::optional<std::string>& advertisingId,
                             const std::optional<std::string>& name, const PlayerDevice& device,
                             const std::string& afid);

// One registration request: Report sends it, and the finished callback hears the outcome once, on
// the main thread.
class ReportPlayerTask {
 public:
  using Finished = std::function<void(bool success, int playerId, const std::optional<std::string>& deviceId,
                                      const std::optional<std::string>& name)>;

  ReportPlayerTask(PlayerDevice device, std::string afid, Finished finished);
  void Report(const std::optional<std::string>& advertisingId);

 private:
  PlayerDevice device_;
  std::string afid_;
  Finished finished_;
};

}  // namespace lexitro
