#pragma once

#include "engine/Math.h"

namespace engine {

// Maps the 1080x1920 reference canvas onto a target of any pixel size: uniform scale, centred, with
// bars on the sides or top and bottom. Offsets are whole pixels so edges stay sharp.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(int pixelWidth, int pixelHeight);

  float Scale() const { return scale_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // The canvas inside the target, in pixels (the area outside is the bars).
  Rect CanvasPixels() const { return canvas_; }

  Vec2 ToPixels(Vec2 reference) const;
  Rect ToPixels(const Rect& reference) const;
  float ToPixels(float referenceLength) const { return referenceLength * scale_; }
  Vec2 ToReference(Vec2 pixels) const;

 private:
  int pixelWidth_ = static_cast<int>(kReferenceWidth);
  int pixelHeight_ = static_cast<int>(kReferenceHeight);
  float scale_ = 1;
  Rect canvas_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace engine
