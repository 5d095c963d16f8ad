/*
 * Fits the reference canvas into a target by taking the smaller of the two axis ratios, then
 * converts points and rectangles with that one scale and offset.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
  const float w = static_cast<float>(pixelWidth_);
  const float h = static_cast<float>(pixelHeight_);
  // A 1440x1920 target gives ratios 1.33 and 1, so scale_ is 1 and the canvas starts at x =
  // floor(360 / 2) = 180.
  scale_ = std::min(w / kReferenceWidth, h / kReferenceHeight);
  const float canvasW = kReferenceWidth * scale_;
  const float canvasH = kReferenceHeight * scale_;
  canvas_ = {std::floor((w - canvasW) / 2), std::floor((h - canvasH) / 2), canvasW, canvasH};
}

Vec2 Letterbox::ToPixels(Vec2 reference) const {
  return {canvas_.x + reference.x * scale_, canvas_.y + reference.y * scale_};
}

Rect Letterbox::ToPixels(const Rect& reference) const {
  const Vec2 origin = ToPixels(Vec2{reference.x, reference.y});
  return {origin.x, origin.y, reference.w * scale_, reference.h * scale_};
}

Vec2 Letterbox::ToReference(Vec2 pixels) const {
  return {(pixels.x - canvas_.x) / scale_, (pixels.y - canvas_.y) / scale_};
}

}  // namespace engine
