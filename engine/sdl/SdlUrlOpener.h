#pragma once

#include <string>

#include "engine/UrlOpener.h"

namespace engine {

// The desktop's opener: web pages in the system browser through SDL; store pages cannot open here.
class SdlUrlOpener final : public UrlOpener {
 protected:
  bool Launch(const std::string& url, AddressKind kind, std::string& why) override;
};

}  // namespace engine
