// A fetched remote configuration; its values are then read in every type.
#include <cstdint>
#include <string_view>

#include "services/RemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto values = lexitro::ParseRemoteConfigAnswer({reinterpret_cast<const char*>(data), size});
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    (void)lexitro::RemoteValueAsLong(value);
    (void)lexitro::RemoteValueAsDouble(value);
    (void)lexitro::RemoteValueAsString(value);
  }
  return 0;
}
