#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

std::optional<PrefValue> MemoryPrefStore::Get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryPrefStore::Set(const std::string& key, const PrefValue& value) { values_[key] = value; }

void MemoryPrefStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPrefStore::DeleteAll() { values_.clear(); }

}  // namespace engine
