/*
 * Feeds hand-made SDL events to a translator and checks the game event it writes to out, or that
 * it reports none produced. The geometry from SetUp turns window points and finger fractions into
 * units of a 1080x1920 reference canvas, centred between two side bars. The translator keeps state
 * between calls, since a finger that is down holds the pointer until it lifts, so the order of
 * calls inside a test matters.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, not as points like the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// A 1000x1000-point window on a 2x screen: 2000x2000 pixels, so the canvas is 1125x2000 pixels
// with 437-pixel bars on each side.
class EventTranslator : public ::testing::Test {
 protected:
  // The window's size in points comes first, then its size in pixels. Mouse positions arrive in
  // points, so they are doubled before the bar is taken off.
  void SetUp() override { translator.SetGeometry(1000, 1000, 2000, 2000); }
  SdlEventTranslator translator;
  InputEvent out;
};

TEST_F(EventTranslator, MousePositionsAreInReferenceUnitsOfTheLetterboxedCanvas) {
  // Point 500 is pixel 1000, and (1000 - 437) * 1920 / 2000 = 540.48, hence the tolerance of 1 on
  // x. There is no bar above, so y is exactly 1000 * 0.96 = 960.
  ASSERT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500), out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerDown);
  EXPECT_NEAR(out.position.x, 540, 1);
  EXPECT_NEAR(out.position.y, 960, 1e-3);
  // The canvas's left edge is at pixel 437, which is window point 218.5.
  ASSERT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 219, 0), out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerUp);
  EXPECT_NEAR(out.position.x, (438 - 437) * 1920.0f / 2000, 1e-3);
  EXPECT_NEAR(out.position.y, 0, 1e-3);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // Pixel 200 gives (200 - 437) * 0.96 = -227.52: the move is still reported, with a negative x
  // rather than one clamped to the edge.
  motion.motion.x = 100;  // in the left bar: outside the canvas, so nothing is hit there
  motion.motion.y = 250;
  ASSERT_TRUE(translator.Translate(motion, out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerMove);
  EXPECT_LT(out.position.x, 0);
  EXPECT_NEAR(out.position.y, 480, 1e-3);
}

TEST_F(EventTranslator, OnlyTheLeftButtonAndRealMiceCount) {
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT), out));
  // SDL also makes mouse events out of touches and marks them with this id. Accepting them would
  // report one tap twice.
  EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out))
      << "touches come through the finger events";
}

TEST_F(EventTranslator, OneFingerActsAsThePointerUntilItLifts) {
  // The fractions are of the whole window, bars included: 0.5 is pixel 1000, so x is again 540.48,
  // and 0.25 is pixel 500, so y is 480.
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerDown);
  EXPECT_NEAR(out.position.x, 540, 1);
  EXPECT_NEAR(out.position.y, 480, 1e-3);
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), out)) << "second finger";
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), out));
  // The lift of the ignored finger must not release the pointer, or the next motion of finger 7
  // would be lost.
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), out));
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerMove);
  EXPECT_NEAR(out.position.y, 960, 1e-3);
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f), out));
  EXPECT_EQ(out.type, InputEvent::Type::PointerUp);
  EXPECT_NEAR(out.position.y, 1920, 1e-3);
  // Finger 8 was refused while 7 was down; the same id is taken now because the pointer was given
  // up at the lift.
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), out)) << "free again";
}

TEST_F(EventTranslator, KeysBecomeGameCodesAndOnlyErasingRepeats) {
  struct Case {
    SDL_Event event;
    bool produced;
    int code;
  };
  // The second argument of Key marks an auto-repeat: held Backspace and Delete go on producing
  // events, a held letter does not. The 0 in the refused rows is a filler that is not compared.
  const Case cases[] = {
      {Key(SDLK_q), true, 'q'},          {Key(SDLK_RETURN), true, 13},        {Key(SDLK_KP_ENTER), true, 13},
      {Key(SDLK_BACKSPACE), true, 8},    {Key(SDLK_BACKSPACE, 1), true, 8},   {Key(SDLK_DELETE, 1), true, 127},
      {Key(SDLK_q, 1), false, 0},        {Key(SDLK_ESCAPE), true, 27},        {Key(SDLK_F5), false, 0},
  };
  for (const Case& c : cases) {
    InputEvent e;
    EXPECT_EQ(translator.Translate(c.event, e), c.produced) << c.event.key.keysym.sym;
    if (c.produced) {
      EXPECT_EQ(e.type, InputEvent::Type::Key);
      EXPECT_EQ(e.keyCode, c.code);
    }
  }
  SDL_Event up = Key(SDLK_q);
  up.type = SDL_KEYUP;
  EXPECT_FALSE(translator.Translate(up, out));
}

TEST_F(EventTranslator, WindowChangesAskForARedrawSendTheAppAwayOrBackAndQuitQuits) {
  struct Case {
    SDL_Event event;
    bool produced;
    InputEvent::Type type;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  // The type in the MOVED row is a filler too, since the type is compared only when an event is
  // produced.
  const Case cases[] = {
      {Window(SDL_WINDOWEVENT_SIZE_CHANGED), true, InputEvent::Type::Resized},
      {Window(SDL_WINDOWEVENT_EXPOSED), true, InputEvent::Type::Exposed},
      {Window(SDL_WINDOWEVENT_RESTORED), true, InputEvent::Type::AppForeground},
      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), true, InputEvent::Type::AppForeground},
      {Window(SDL_WINDOWEVENT_FOCUS_LOST), true, InputEvent::Type::AppBackground},
      {Window(SDL_WINDOWEVENT_MINIMIZED), true, InputEvent::Type::AppBackground},
      {Window(SDL_WINDOWEVENT_MOVED), false, InputEvent::Type::Quit},
      {reset, true, InputEvent::Type::Exposed},
      {quit, true, InputEvent::Type::Quit},
  };
  for (const Case& c : cases) {
    InputEvent e;
    // No row expects Key, so a translator that returned true without setting the type would fail
    // here.
    e.type = InputEvent::Type::Key;
    ASSERT_EQ(translator.Translate(c.event, e), c.produced);
    if (c.produced) {
      EXPECT_EQ(e.type, c.type);
    }
  }
}

}  // namespace
}  // namespace engine
