#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

void SdlClipboard::SetText(const std::string& utf8) {
  if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::Text() const {
  char* text = SDL_GetClipboardText();  // an empty string, never null, on failure
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace engine
