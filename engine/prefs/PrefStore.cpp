/*
 * Builds typed reads on a store's Get, holds the process-wide store, and ties a group of writes to
 * a scope. A PrefTransaction shares ownership of its store, so the group begins and ends on the
 * same one even if SetPrefs installs another in between. The first of Commit, Rollback or the
 * destructor ends the group, and later calls do nothing.
 */
#include "engine/prefs/PrefStore.h"

#include <exception>
#include <utility>

#include "engine/prefs/MemoryPrefStore.h"

namespace engine {
namespace {

// Nothing is converted: an integer 3 read through GetFloat gives the fallback.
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

std::shared_ptr<PrefStore> InstalledPrefs() { return Installed(); }

void SetPrefs(std::shared_ptr<PrefStore> store) {
  Installed() = store ? std::move(store) : std::make_shared<MemoryPrefStore>();
}

PrefTransaction::PrefTransaction(std::shared_ptr<PrefStore> store)
    : store_(std::move(store)), uncaught_(std::uncaught_exceptions()) {
  store_->BeginGroup();
}

PrefTransaction::~PrefTransaction() {
  if (!open_) return;
  // Compared with the count at construction, not with 0, so a transaction begun while an exception
  // is already unwinding still commits when its own scope ends normally.
  if (std::uncaught_exceptions() > uncaught_) {
    Rollback();
  } else {
    Commit();
  }
}

bool PrefTransaction::Commit() {
  if (!open_) return false;
  open_ = false;
  return store_->CommitGroup();
}

void PrefTransaction::Rollback() {
  if (!open_) return;
  open_ = false;
  store_->RollbackGroup();
}

}  // namespace engine
