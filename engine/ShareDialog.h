#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// How a share through the device's own dialog ended. Dismissed is the player's choice, not a fault.
enum class ShareOutcome { Shared, Dismissed, Failed };

// The device's own share dialog, where it has one (a phone's browser); the game draws its own sheet
// where it has none.
class ShareDialog {
 public:
  virtual ~ShareDialog() = default;
  // Whether the dialog can take this text now.
  virtual bool CanShare(const std::string& text) const = 0;
  // `done` runs once, at the start of a frame, with how the share ended.
  virtual void Share(const std::string& title, const std::string& text,
                     std::function<void(ShareOutcome)> done) = 0;
};

// The device's dialog; nullptr where it has none (the desktop, the driver, the tests).
ShareDialog* GetShareDialog();
void SetShareDialog(std::shared_ptr<ShareDialog> dialog);

}  // namespace engine
