#pragma once

#include <map>

#include "engine/prefs/PrefStore.h"

namespace engine {

// A preference store that lives only as long as the object: for unit tests and as the fallback.
class MemoryPrefStore final : public PrefStore {
 public:
  std::optional<PrefValue> Get(const std::string& key) const override;
  void Set(const std::string& key, const PrefValue& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  std::size_t Size() const { return values_.size(); }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
