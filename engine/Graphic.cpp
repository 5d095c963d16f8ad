/*
 * Holds a graphic's colour state and works out the colour it is drawn with. Setters ignore an
 * unchanged value, so repeating one requests nothing.
 */
#include "engine/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"

namespace engine {

namespace {

// Clamped before the cast so nothing wraps: 300 gives 255, -4 gives 0, and 127.5 rounds to 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkDirty();
}

void Graphic::SetRaycastTarget(bool value) {
  if (value == raycastTarget_) return;
  raycastTarget_ = value;
  MarkLayoutChanged();
}

void Graphic::SetThemed(bool value) {
  if (value == themed_) return;
  themed_ = value;
  MarkDirty();
}

void Graphic::SetAlpha(float alpha) {
  Color c = color_;
  c.a = Channel(alpha * 255.0f);
  // Compared as bytes there, so a fade step too small to change the rounded alpha marks nothing
  // dirty.
  SetColor(c);
}

Color Graphic::Filtered(Color own, const DrawContext& context, ColorRole role, std::string_view picture) const {
  if (!themed_ || !context.filter || !*context.filter) return own;
  return (*context.filter)(role, own, picture, transform().size());
}

Color Graphic::FinalColor(Color own, const DrawContext& context, ColorRole role, std::string_view picture) const {
  own = Filtered(own, context, role, picture);
  // A tint of 255 leaves a channel as it is; 200 under 128 becomes 100.4, stored as 100.
  const auto mul = [](std::uint8_t a, std::uint8_t b) { return Channel(a * (b / 255.0f)); };
  Color c{mul(own.r, context.tint.r), mul(own.g, context.tint.g), mul(own.b, context.tint.b),
          mul(own.a, context.tint.a)};
  c.a = Channel(c.a * context.alpha);
  return c;
}

Rect Graphic::OpaqueArea(Renderer&, const DrawContext&) const { return {}; }

}  // namespace engine
