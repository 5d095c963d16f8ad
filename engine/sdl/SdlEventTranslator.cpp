/*
 * Sorts SDL events by type into input events: Translate fills out and returns true, or returns
 * false and leaves out as it was. Mouse and touch positions are first brought to drawable pixels,
 * then through box_ to reference units, so SetGeometry has to be given the current sizes before
 * positions are right. A size change is only reported as Resized; the geometry stays as it is
 * until SetGeometry is called again. The finger state lasts between calls, which ties a touch's
 * moves and lift to its press.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/KeyMap.h"

namespace engine {
namespace {

InputEvent Pointer(InputEvent::Type type, Vec2 position) {
  InputEvent e;
  e.type = type;
  e.position = position;
  return e;
}

InputEvent Simple(InputEvent::Type type) {
  InputEvent e;
  e.type = type;
  return e;
}

}  // namespace

void SdlEventTranslator::SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  box_ = Letterbox(pixelWidth, pixelHeight);
  // Mouse positions come in window coordinates, so a window 400 wide with an 800-pixel drawable
  // gives 2, and x = 100 becomes pixel 200. The lower bound of 1 avoids dividing by a window size
  // of zero.
  pixelsPerPointX_ = static_cast<float>(box_.PixelWidth()) / static_cast<float>(std::max(windowWidth, 1));
  pixelsPerPointY_ = static_cast<float>(box_.PixelHeight()) / static_cast<float>(std::max(windowHeight, 1));
}

Vec2 SdlEventTranslator::FromWindow(float x, float y) const {
  return box_.ToReference({x * pixelsPerPointX_, y * pixelsPerPointY_});
}

Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
  // Touch positions are fractions of the whole window, so they scale by the full target, bars
  // included, and not by the canvas.
  return box_.ToReference({x * static_cast<float>(box_.PixelWidth()), y * static_cast<float>(box_.PixelHeight())});
}

bool SdlEventTranslator::Translate(const SDL_Event& event, InputEvent& out) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out = Simple(InputEvent::Type::Quit);
      return true;

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out = Simple(InputEvent::Type::Resized);
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          out = Simple(InputEvent::Type::Exposed);
          return true;
        // A window out of focus or minimised is an app in the background (a return redraws too).
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          out = Simple(InputEvent::Type::AppBackground);
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          out = Simple(InputEvent::Type::AppForeground);
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      out = Simple(InputEvent::Type::AppBackground);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      out = Simple(InputEvent::Type::AppForeground);
      return true;
    // The renderer has lost texture contents here, so what is on screen has to be drawn again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      out = Simple(InputEvent::Type::Exposed);
      return true;

    // Touches also arrive as synthesised mouse events; the finger events below stand for them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      out = Pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                    FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    // Moves are passed on whether or not a button is held, so a PointerMove can come without a
    // PointerDown.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      out = Pointer(InputEvent::Type::PointerMove,
                    FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;

    // A second finger on the screen is ignored until the first one lifts.
    case SDL_FINGERDOWN:
      if (fingerDown_) return false;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      out = Pointer(InputEvent::Type::PointerDown, FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      // finger_ keeps its last id after a lift, so the id alone does not show that a touch is in
      // progress; fingerDown_ must be checked too.
      if (!fingerDown_ || event.tfinger.fingerId != finger_) return false;
      out = Pointer(InputEvent::Type::PointerMove, FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) return false;
      fingerDown_ = false;
      out = Pointer(InputEvent::Type::PointerUp, FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;

    case SDL_KEYDOWN: {
      // GameKeyCode gives 0 for keys without a use, and 8 and 127 for Backspace and Delete.
      // Holding Enter therefore sends one Key event, while holding Backspace sends one per repeat.
      const int code = GameKeyCode(event.key.keysym.sym);
      // Held keys repeat only for erasing; a held letter would fill the row by accident.
      if (code == 0 || (event.key.repeat != 0 && code != 8 && code != 127)) return false;
      out = Simple(InputEvent::Type::Key);
      out.keyCode = code;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
