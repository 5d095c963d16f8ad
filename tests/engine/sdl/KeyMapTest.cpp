#include "engine/sdl/KeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyMap, MapsSdlKeycodesToGameCodes) {
  struct Case {
    SDL_Keycode sdl;
    int game;
  };
  const Case cases[] = {
      {SDLK_a, 97},         {SDLK_m, 109},       {SDLK_z, 122},         {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
      {SDLK_BACKSPACE, 8},  {SDLK_DELETE, 127},  {SDLK_ESCAPE, 27},     {SDLK_AC_BACK, 27}, {SDLK_SPACE, 32},
      // keys the game has no use for
      {SDLK_0, 0},          {SDLK_LSHIFT, 0},      {SDLK_F1, 0},      {SDLK_LEFT, 0},
      {SDLK_KP_A, 0},       {SDLK_UNKNOWN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GameKeyCode(c.sdl), c.game) << SDL_GetKeyName(c.sdl);
}

TEST(KeyMap, EveryLetterMapsToItsLowerCaseCode) {
  for (SDL_Keycode k = SDLK_a; k <= SDLK_z; ++k) EXPECT_EQ(GameKeyCode(k), 'a' + (k - SDLK_a));
  // Upper-case character values are not SDL keycodes of letters; shift never changes the keycode.
  EXPECT_EQ(GameKeyCode('A'), 0);
}

}  // namespace
}  // namespace engine
