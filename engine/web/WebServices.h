#pragma once

#include <functional>
#include <string>

#include "engine/Clipboard.h"
#include "engine/ShareDialog.h"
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

// The browser's share dialog (navigator.share), where it takes text. The browser opens it only in
// answer to the player's tap or key, which the frame that handles it still is; without one it refuses,
// and the game's own sheet shows.
class WebShareDialog final : public ShareDialog {
 public:
  bool CanShare(const std::string& text) const override;
  void Share(const std::string& title, const std::string& text,
             std::function<void(ShareOutcome)> done) override;
};

}  // namespace engine
