#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/prefs/PrefStore.h"

namespace lexitro {

// The store the game writes through: a group whose writes have not begun costs nothing. Every frame
// is a group (Application::SetActionGroup), and most frames write nothing; the file's transaction
// (and the write lock it takes) starts at a group's first write. An equal value (which the store
// would skip) starts none either.
class LazyGroupStore final : public engine::PrefStore {
 public:
  explicit LazyGroupStore(std::shared_ptr<engine::PrefStore> store) : store_(std::move(store)) {}

  // The store underneath, for its counters and held writes.
  engine::PrefStore& Inner() const { return *store_; }

  std::optional<engine::PrefValue> Get(const std::string& key) const override { return store_->Get(key); }
  bool Set(const std::string& key, const engine::PrefValue& value) override {
    if (pending_ > 0 && store_->Get(key) == value) return store_->IsPersistent();
    Begin();
    return store_->Set(key, value);
  }
  bool DeleteKey(const std::string& key) override {
    if (pending_ > 0 && !store_->HasKey(key)) return store_->IsPersistent();
    Begin();
    return store_->DeleteKey(key);
  }
  bool DeleteAll() override {
    Begin();
    return store_->DeleteAll();
  }
  // Groups not begun are the innermost ones: a write begins them all, outermost first.
  void BeginGroup() override { ++pending_; }
  bool CommitGroup() override {
    if (pending_ == 0) return store_->CommitGroup();
    --pending_;
    return store_->IsPersistent();
  }
  void RollbackGroup() override {
    if (pending_ == 0) {
      store_->RollbackGroup();
    } else {
      --pending_;
    }
  }
  std::optional<std::string> TakeNotice() override { return store_->TakeNotice(); }

 private:
  void Begin() {
    for (; pending_ > 0; --pending_) store_->BeginGroup();
  }

  std::shared_ptr<engine::PrefStore> store_;
  int pending_ = 0;
};

}  // namespace lexitro
