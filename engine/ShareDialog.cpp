/*
 * Keeps the one current share dialog in a function-local static, empty until set; setting another
 * drops the previous reference.
 */
#include "engine/ShareDialog.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<ShareDialog>& Current() {
  static std::shared_ptr<ShareDialog> current;
  return current;
}

}  // namespace

ShareDialog* GetShareDialog() { return Current().get(); }

void SetShareDialog(std::shared_ptr<ShareDialog> dialog) { Current() = std::move(dialog); }

}  // namespace engine
