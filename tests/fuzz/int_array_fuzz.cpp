// The stored integer arrays ("1|2|3|"): whatever is decoded encodes and decodes to itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/SDKPlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto values = lexitro::DecodeIntArray(text);
  if (lexitro::DecodeIntArray(lexitro::EncodeIntArray(values)) != values) std::abort();
  return 0;
}
