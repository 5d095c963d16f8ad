#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace engine {

bool SdlUrlOpener::Launch(const std::string& url, AddressKind kind, std::string& why) {
  // The system would hand market: to a browser that shows an error of its own, or to nothing.
  if (kind == AddressKind::Store) {
    why = kNoStoreApp;
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    why = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
