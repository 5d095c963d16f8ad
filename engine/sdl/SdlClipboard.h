#pragma once

#include "engine/Clipboard.h"

namespace engine {

// The desktop's clipboard, through SDL; needs SDL's video to be initialised (a window exists).
class SdlClipboard final : public Clipboard {
 public:
  void SetText(const std::string& utf8) override;
  std::string Text() const override;
};

}  // namespace engine
