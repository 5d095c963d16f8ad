#include "engine/prefs/PrefStore.h"

#include <utility>

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {
namespace {

template <class T>
T Typed(const PrefStore& store, const std::string& key, const T& fallback) {
  const std::optional<PrefValue> value = store.Get(key);
  if (!value) return fallback;
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  return fallback;
}

std::shared_ptr<PrefStore>& Installed() {
  static std::shared_ptr<PrefStore> store = std::make_shared<MemoryPrefStore>();
  return store;
}

}  // namespace

std::int32_t PrefStore::GetInt(const std::string& key, std::int32_t fallback) const {
  return Typed(*this, key, fallback);
}

float PrefStore::GetFloat(const std::string& key, float fallback) const {
  return Typed(*this, key, fallback);
}

std::string PrefStore::GetString(const std::string& key, const std::string& fallback) const {
  return Typed(*this, key, fallback);
}

PrefStore& GetPrefs() { return *Installed(); }

void SetPrefs(std::shared_ptr<PrefStore> store) {
  Installed() = store ? std::move(store) : std::make_shared<MemoryPrefStore>();
}

}  // namespace engine
