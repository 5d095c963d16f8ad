/*
 * Paints a filled rectangle or a named picture with an optional outline, and reports which part of
 * it surely covers what lies beneath. The setters change the state and mark it dirty; drawing and
 * the two area queries only read it, together with the context's rect, tint, alpha and rotation.
 * The area queries must agree with what Draw paints, and answer an empty rect when unsure.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetPicture(std::string name) {
  if (name == picture_) return;
  picture_ = std::move(name);
  MarkDirty();
}

void Image::SetCornerRadius(float radius) {
  cornerRadius_ = radius;
  MarkDirty();
}

void Image::SetOutline(Color color, float thickness) {
  outlineColor_ = color;
  outlineThickness_ = thickness;
  MarkDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before comparing, so 1.2 on a full image changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkDirty();
}

void Image::Draw(Renderer& renderer, const DrawContext& context) const {
  if (fillAmount_ <= 0) return;
  const Color fill =
      picture_.empty() ? FinalColor(context, ColorRole::Fill) : FinalColor(context, ColorRole::Picture, picture_);
  const bool clipped = fillAmount_ < 1;
  if (clipped) {
    Rect part = context.rect;
    part.w *= fillAmount_;
    // Clipping keeps the shape unsqueezed: a width of 200 at 0.25 shows the left 50. The push
    // needs its PopClip below.
    renderer.PushClip(part);
  }
  if (!picture_.empty()) {
    renderer.DrawPicture(picture_, context.rect, fill, context.rotation);
  } else if (fill.a > 0) {
    renderer.FillRect(context.rect, cornerRadius_, fill, context.rotation);
  }
  if (outlineThickness_ > 0) {
    // The outline takes the theme and the alpha, not the button's tint.
    Color outline = Filtered(outlineColor_, context, ColorRole::Outline);
    outline.a = static_cast<std::uint8_t>(outline.a * context.alpha);
    if (outline.a > 0)
      renderer.StrokeRect(context.rect, cornerRadius_, outlineThickness_, outline, context.rotation);
  }
  if (clipped) renderer.PopClip();
}

Rect Image::OpaqueArea(Renderer& renderer, const DrawContext& context) const {
  // Whole turns such as 360 pass; any other angle no longer fits an axis-aligned rect.
  if (fillAmount_ < 1 || std::fmod(context.rotation.degrees, 360.0f) != 0) return {};
  // A filter keeps alpha (ColorFilter.h), so opacity is known without asking it.
  if (color().a != 255 || context.tint.a != 255 || context.alpha < 1) return {};
  if (!picture_.empty()) return renderer.PictureOpaque(picture_) ? context.rect : Rect{};
  // The corners are see-through; what lies inside them on both axes is not.
  const Rect& r = context.rect;
  // At most half the shorter side, so no size goes negative. A 100 by 60 rect with radius 10
  // leaves 80 by 40.
  const float inset = std::clamp(cornerRadius_, 0.0f, std::min(r.w, r.h) / 2);
  return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

Rect Image::VeilArea(const DrawContext& context) const {
  // A plain fill, shown whole; pictures may be see-through anywhere.
  if (!picture_.empty() || fillAmount_ < 1 || std::fmod(context.rotation.degrees, 360.0f) != 0) return {};
  // Unlike OpaqueArea, accepts a translucent fill: alpha 96 passes, 95 does not.
  if (context.alpha < 1 || context.tint.a != 255 || color().a < kVeilMinAlpha) return {};
  const Rect& r = context.rect;
  const float inset = std::clamp(cornerRadius_, 0.0f, std::min(r.w, r.h) / 2);
  return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
}

}  // namespace engine
