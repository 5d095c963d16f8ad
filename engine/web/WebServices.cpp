#include "engine/web/WebServices.h"

#include <emscripten.h>

#include <map>
#include <utility>

#include "engine/MainThreadDispatcher.h"

namespace engine {

EM_JS(void, lexitro_copy_text, (const char* text), {
  var value = UTF8ToString(text);
  Module.lexitroClipboard = value;
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(value).catch(function() {});
  }
});

EM_JS(int, lexitro_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
  (Module.lexitroUrls = Module.lexitroUrls || []).push(UTF8ToString(url));
  // With noopener the browser answers null even when the tab opened; only a thrown error is a refusal.
  return 1;
});

EM_JS(int, lexitro_can_share, (const char* text), {
  try {
    return typeof navigator.share === "function" && typeof navigator.canShare === "function" &&
        navigator.canShare({text: UTF8ToString(text)}) ? 1 : 0;
  } catch (error) {
    return 0;
  }
});

// Outcomes as ShareOutcome numbers: 0 shared, 1 dismissed (AbortError), 2 failed.
EM_JS(void, lexitro_share, (int id, const char* title, const char* text), {
  var settle = function(outcome) { _lexitro_share_done(id, outcome); };
  try {
    navigator.share({title: UTF8ToString(title), text: UTF8ToString(text)}).then(function() { settle(0); },
        function(error) { settle(error && error.name === "AbortError" ? 1 : 2); });
  } catch (error) {
    // Thrown rather than rejected: still answered after this call returns, as a rejection would be.
    Promise.resolve().then(function() { settle(2); });
  }
});

namespace {

std::map<int, std::function<void(ShareOutcome)>>& PendingShares() {
  static std::map<int, std::function<void(ShareOutcome)>> pending;
  return pending;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lexitro_share_done(int id, int outcome) {
  auto& pending = PendingShares();
  const auto found = pending.find(id);
  if (found == pending.end()) return;
  std::function<void(ShareOutcome)> done = std::move(found->second);
  pending.erase(found);
  const ShareOutcome result = outcome == 0 ? ShareOutcome::Shared
                              : outcome == 1 ? ShareOutcome::Dismissed
                                             : ShareOutcome::Failed;
  // The promise settles between frames: the outcome reaches the game in the next frame's group.
  MainThreadDispatcher::Instance().Enqueue([done = std::move(done), result] {
    if (done) done(result);
  });
}

bool WebShareDialog::CanShare(const std::string& text) const { return lexitro_can_share(text.c_str()) != 0; }

void WebShareDialog::Share(const std::string& title, const std::string& text,
                           std::function<void(ShareOutcome)> done) {
  static int nextId = 1;
  const int id = nextId++;
  PendingShares()[id] = std::move(done);
  lexitro_share(id, title.c_str(), text.c_str());
}

void WebClipboard::SetText(const std::string& utf8) {
  text_ = utf8;
  lexitro_copy_text(utf8.c_str());
}

bool WebUrlOpener::Launch(const std::string& url, AddressKind kind, std::string& why) {
  if (kind == AddressKind::Store) {
    why = kNoStoreApp;
    return false;
  }
  return lexitro_open_tab(url.c_str()) != 0;
}

}  // namespace engine
