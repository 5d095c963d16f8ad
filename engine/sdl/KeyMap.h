#pragma once

#include <cstdint>

namespace engine {

// The game's key code for an SDL keycode (SDL_Keycode): 'a'..'z' as 97..122 whatever the shift state,
// Enter 13, Backspace 8, Delete 127, Escape 27, Space 32; 0 for keys the game does not use.
int GameKeyCode(std::int32_t sdlKeycode);

}  // namespace engine
