// The remote "ads_config" text: whatever parses writes a text that parses to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adsvocab/AdsNetworksConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto config = lexitro::AdsNetworksConfig::FromJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!config) return 0;
  const auto again = lexitro::AdsNetworksConfig::FromJsonText(config->ToJsonText(), error);
  if (!again || again->ToJsonText() != config->ToJsonText()) std::abort();
  return 0;
}
