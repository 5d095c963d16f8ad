#include "engine/web/WebPrefStore.h"

#include <emscripten.h>

#include "engine/prefs/SqlitePrefStore.h"

namespace engine {

// One sync at a time; a request made while one runs starts another when it ends, so the last write
// always gets a sync that began after it.
EM_JS(void, lexitro_flush_storage, (), {
  // IndexedDB is written in several asynchronous steps, which a reload right after a win can cut off:
  // the page first keeps the committed file in localStorage, at once (pre.js prefers it when newer).
  if (Module.lexitroJournal) Module.lexitroJournal();
  var state = Module.lexitroSync || (Module.lexitroSync = {running: false, again: false});
  if (state.running) {
    state.again = true;
    return;
  }
  state.running = true;
  FS.syncfs(false, function(error) {
    state.running = false;
    if (error) console.warn("lexitro: the save could not be written to IndexedDB: " + error);
    if (state.again) {
      state.again = false;
      _lexitro_flush_storage_again();
    }
  });
});

extern "C" EMSCRIPTEN_KEEPALIVE void lexitro_flush_storage_again() { lexitro_flush_storage(); }

void FlushWebStorage() { lexitro_flush_storage(); }

WebPrefStore::WebPrefStore(const std::filesystem::path& file) {
  SqlitePrefStore::Options options;
  options.journal = SqlitePrefStore::Journal::RollbackFull;
  options.checkpointOnWorker = false;
  store_ = std::make_shared<SqlitePrefStore>(file, options);
  // Opening may have made the file or moved a damaged one aside.
  FlushWebStorage();
}

WebPrefStore::~WebPrefStore() {
  store_.reset();
  FlushWebStorage();
}

bool WebPrefStore::Written(bool stored) {
  if (depth_ == 0) FlushWebStorage();
  return stored;
}

std::optional<PrefValue> WebPrefStore::Get(const std::string& key) const { return store_->Get(key); }

bool WebPrefStore::Set(const std::string& key, const PrefValue& value) { return Written(store_->Set(key, value)); }

bool WebPrefStore::DeleteKey(const std::string& key) { return Written(store_->DeleteKey(key)); }

bool WebPrefStore::DeleteAll() { return Written(store_->DeleteAll()); }

void WebPrefStore::BeginGroup() {
  ++depth_;
  store_->BeginGroup();
}

bool WebPrefStore::CommitGroup() {
  if (depth_ > 0) --depth_;
  return Written(store_->CommitGroup());
}

void WebPrefStore::RollbackGroup() {
  if (depth_ > 0) --depth_;
  store_->RollbackGroup();
}

std::optional<std::string> WebPrefStore::TakeNotice() { return store_->TakeNotice(); }

}  // namespace engine
