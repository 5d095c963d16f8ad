/*
 * Keeps one clipboard for the whole process; the pointer is never null, because a MemoryClipboard
 * stands in at the start and for nullptr.
 */
#include "engine/Clipboard.h"

#include <utility>

namespace engine {
namespace {

std::shared_ptr<Clipboard>& Current() {
  static std::shared_ptr<Clipboard> current = std::make_shared<MemoryClipboard>();
  return current;
}

}  // namespace

Clipboard& GetClipboard() { return *Current(); }

void SetClipboard(std::shared_ptr<Clipboard> clipboard) {
  Current() = clipboard ? std::move(clipboard) : std::make_shared<MemoryClipboard>();
}

}  // namespace engine
