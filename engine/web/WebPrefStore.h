#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace engine {

// The page's store: SQLite with its rollback journal (no checkpoint worker: a page has no threads) in
// the folder the page keeps in IndexedDB. Every write that reaches the file outside a group, and
// every outermost group committed, is handed to IndexedDB at once, so a tab closed right after a win
// keeps the win.
class WebPrefStore final : public PrefStore {
 public:
  explicit WebPrefStore(const std::filesystem::path& file);
  ~WebPrefStore() override;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool Set(const std::string& key, const PrefValue& value) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  void BeginGroup() override;
  bool CommitGroup() override;
  void RollbackGroup() override;
  std::optional<std::string> TakeNotice() override;

 private:
  bool Written(bool stored);

  std::shared_ptr<PrefStore> store_;
  int depth_ = 0;
};

// Hands what the page's files hold to IndexedDB now (the page does it again at pagehide).
void FlushWebStorage();

}  // namespace engine
