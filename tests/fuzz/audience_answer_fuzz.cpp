// The audience settings the maker's server sends after registration.
#include <cstdint>
#include <string_view>

#include "services/AudienceAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = lexitro::ParseAudienceAnswer({reinterpret_cast<const char*>(data), size});
  if (!answer.readable && !answer.interstitials.empty()) __builtin_trap();
  return 0;
}
