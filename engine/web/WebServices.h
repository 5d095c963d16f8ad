#pragma once

#include <string>

#include "engine/Clipboard.h"
#include "engine/UrlOpener.h"

namespace engine {

// The clipboard through the page's clipboard API. Reads answer what this page copied last: the
// browser lets a page read the clipboard only after asking the player.
class WebClipboard final : public Clipboard {
 public:
  void SetText(const std::string& utf8) override;
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

// Web addresses open in a new tab; a browser has no store app for a store address.
class WebUrlOpener final : public UrlOpener {
 protected:
  bool Launch(const std::string& url, AddressKind kind, std::string& why) override;
};

}  // namespace engine
