// The saved JSON records (the tracking record of the level) as the store holds them.
#include <cstdint>
#include <memory>
#include <string>

#include "data/SaveHelper.h"
#include "data/UserParam.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = [] {
    engine::Log::SetEnabled(false);
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    return true;
  }();
  (void)installed;
  lexitro::SDKPlayerPrefs::SetString("record", std::string(reinterpret_cast<const char*>(data), size));
  const auto param = lexitro::SaveHelper::Load<lexitro::UserParam>("record");
  lexitro::SaveHelper::Save(param, "record");
  (void)lexitro::SaveHelper::Load<lexitro::UserParam>("record");
  return 0;
}
