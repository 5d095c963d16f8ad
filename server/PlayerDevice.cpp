#include "server/PlayerDevice.h"

#include "data/SDKPlayerPrefs.h"
#include "engine/HostName.h"
#include "engine/Random.h"

namespace lexitro {
namespace {
constexpr const char* kInstallIdentifier = "tamber_install_identifier";
}  // namespace

std::string InstallIdentifier() {
  std::string id = SDKPlayerPrefs::GetString(kInstallIdentifier, "");
  if (id.empty()) {
    id = engine::GetRandom().NewGuid().ToString();
    SDKPlayerPrefs::SetString(kInstallIdentifier, id);
  }
  return id;
}

PlayerDevice BasicPlayerDevice() {
  PlayerDevice device;
  device.identifier = InstallIdentifier();
  device.name = engine::HostName();
  return device;
}

}  // namespace lexitro
