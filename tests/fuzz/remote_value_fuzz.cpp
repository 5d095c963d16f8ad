// Remote configuration values, which arrive as text and are read in every type.
#include <cstdint>
#include <string>

#include "services/RemoteValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const lexitro::RemoteValue value = std::string(reinterpret_cast<const char*>(data), size);
  (void)lexitro::RemoteValueAsLong(value);
  (void)lexitro::RemoteValueAsBool(value);
  const double number = lexitro::RemoteValueAsDouble(value);
  (void)lexitro::RemoteValueAsLong(lexitro::RemoteValue(number));
  (void)lexitro::RemoteValueAsString(lexitro::RemoteValue(number));
  return 0;
}
