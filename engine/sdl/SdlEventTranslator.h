#pragma once

#include <cstdint>

#include "engine/Backend.h"
#include "engine/sdl/Letterbox.h"

union SDL_Event;

namespace engine {

// Turns SDL events into the game's input events: mouse (left button), one touch finger at a time and
// physical keys, in reference units of the letterboxed canvas.
class SdlEventTranslator {
 public:
  // Window size in window coordinates and drawable size in pixels; they differ on high-density screens.
  void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  const Letterbox& Geometry() const { return box_; }

  // False when the event means nothing to the game.
  bool Translate(const SDL_Event& event, InputEvent& out);

 private:
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromNormalised(float x, float y) const;

  Letterbox box_;
  float pixelsPerPointX_ = 1;
  float pixelsPerPointY_ = 1;
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;  // the finger that acts as the pointer while fingerDown_
};

}  // namespace engine
