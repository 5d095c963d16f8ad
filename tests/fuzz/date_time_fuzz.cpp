// A stored date-time (decimal text of its binary form) read through the store, then used the way
// the game uses one.
#include <cstdint>
#include <memory>
#include <string>

#include "data/SDKPlayerPrefs.h"
#include "engine/DateTime.h"
#include "engine/prefs/MemoryPrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = [] {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    return true;
  }();
  (void)installed;
  const std::string text(reinterpret_cast<const char*>(data), size);
  lexitro::SDKPlayerPrefs::SetString("when", text);
  const engine::DateTime fallback = engine::DateTime::FromCivil(2024, 1, 1);
  const engine::DateTime when = lexitro::SDKPlayerPrefs::GetDateTime("when", fallback);
  (void)when.ToIsoString();
  (void)when.Date();
  (void)when.ToLocalTime().ToUniversalTime();
  (void)when.TryAddSeconds(86'400.0);
  (void)when.ToUnixSeconds();
  return 0;
}
