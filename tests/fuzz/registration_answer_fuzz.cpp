// The maker's server's answer to a registration, as it arrives over the network.
#include <cstdint>
#include <string_view>

#include "server/ReportPlayerTask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto player = lexitro::ParseRegistrationAnswer({reinterpret_cast<const char*>(data), size});
  // An accepted answer must be one the game can store: a registered id.
  if (player && player->playerId < 0) __builtin_trap();
  return 0;
}
