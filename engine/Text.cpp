/*
 * Holds a string and its style, and draws them into the object's rect at the scale that rect
 * carries. The setters change the stored values, which stay unscaled, and mark the object dirty.
 * Draw works on a copy of the style, so scaling, fitting and shadow fading never feed back into
 * the next frame.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/RectTransform.h"

namespace engine {
namespace {

// The largest size up to the style's at which the text lies inside `box`.
float FittingSize(Renderer& renderer, const std::string& text, TextStyle style, const Rect& box) {
  // A wrapped text's lines change with its size: shrink a few times until it fits.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const Vec2 size = style.wrap ? renderer.MeasureWrappedText(text, style, box.w) : renderer.MeasureText(text, style);
    float k = 1;
    if (size.x > box.w && size.x > 0) k = std::min(k, box.w / size.x);
    if (size.y > box.h && size.y > 0) k = std::min(k, box.h / size.y);
    if (k >= 1) break;
    // The tighter of the two ratios wins, less 1%: size 40 measuring 200 wide in a box of 100
    // becomes 19.8. The size after the fourth cut is returned without being measured again.
    style.size *= k * 0.99f;
  }
  return style.size;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  MarkDirty();
}

void Text::SetFontSize(float size) {
  style_.size = size;
  MarkDirty();
}

void Text::SetBold(bool bold) {
  style_.bold = bold;
  MarkDirty();
}

void Text::SetAlignment(TextAlign align, TextVAlign valign) {
  style_.align = align;
  style_.valign = valign;
  MarkDirty();
}

void Text::SetWrap(bool wrap) {
  style_.wrap = wrap;
  MarkDirty();
}

void Text::SetFit(bool fit) {
  if (fit == style_.fit) return;
  style_.fit = fit;
  MarkDirty();
}

void Text::SetShadow(Color color) {
  if (color == style_.shadowColor) return;
  style_.shadowColor = color;
  MarkDirty();
}

void Text::Draw(Renderer& renderer, const DrawContext& context) const {
  if (text_.empty()) return;
  const Color c = FinalColor(context, ColorRole::Text);
  if (c.a == 0) return;
  TextStyle scaled = style_;
  if (style_.shadowColor.a > 0) {
    Color shadow = FinalColor(style_.shadowColor, context, ColorRole::TextShadow);
    shadow.a = static_cast<std::uint8_t>(shadow.a * (color().a / 255.0f));
    scaled.shadowColor = shadow;
  }
  // The rect carries the accumulated scale; the glyphs follow it.
  const float scale =
      context.rect.h > 0 && transform().size().y > 0 ? context.rect.h / transform().size().y : 1;
  scaled.size *= scale;
  if (style_.fit) scaled.size = FittingSize(renderer, text_, scaled, context.rect);
  // Lets the shadow follow the fitted letters: style size 40 at scale 0.5, fitted to 15, gives
  // 0.75, so an offset of 4 becomes 1.5. A style size of 0 skips the division.
  const float shrink = style_.size * scale > 0 ? scaled.size / (style_.size * scale) : 1;
  scaled.shadowOffset = scaled.shadowOffset * scale * shrink;
  scaled.shadowBlur *= scale * shrink;
  renderer.DrawText(text_, context.rect, scaled, c, context.rotation);
}

}  // namespace engine
