/*
 * Keeps preferences in a map and undoes a group by putting back the full copy of the map taken
 * when the group began.
 */
#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

std::optional<PrefValue> MemoryPrefStore::Get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefStore::Set(const std::string& key, const PrefValue& value) {
  values_[key] = value;
  return true;
}

bool MemoryPrefStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  return true;
}

bool MemoryPrefStore::DeleteAll() {
  values_.clear();
  return true;
}

void MemoryPrefStore::BeginGroup() { groups_.push_back(values_); }

// Dropping the newest copy keeps the writes; an enclosing group's older copy can still undo them.
bool MemoryPrefStore::CommitGroup() {
  if (!groups_.empty()) groups_.pop_back();
  return true;
}

void MemoryPrefStore::RollbackGroup() {
  if (groups_.empty()) return;
  values_ = std::move(groups_.back());
  groups_.pop_back();
}

}  // namespace engine
