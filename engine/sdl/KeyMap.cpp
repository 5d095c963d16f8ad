#include "engine/sdl/KeyMap.h"

#include <SDL.h>

namespace engine {

int GameKeyCode(std::int32_t sdlKeycode) {
  // SDL keycodes for letters are the lower-case characters of the layout; shift only changes text input.
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return static_cast<int>(sdlKeycode);
  switch (sdlKeycode) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_DELETE:
      return 127;
    case SDLK_SPACE:
      return 32;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back button
      return 27;
    default:
      return 0;
  }
}

}  // namespace engine
