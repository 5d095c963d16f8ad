#include "engine/web/WebServices.h"

#include <emscripten.h>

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
