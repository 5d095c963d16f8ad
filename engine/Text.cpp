/*
 * Holds a string with its style and hands both to the renderer. The setters store a change and
 * mark the object dirty; Draw then works on a copy of the style, so the stored sizes stay in
 * reference units however large the text appears.
 */
#include "engine/Text.h"

#include "engine/RectTransform.h"

namespace engine {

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
    // The shadow fades with the text: a shadow alpha of 200 under a text alpha of 128 becomes 100.
    shadow.a = static_cast<std::uint8_t>(shadow.a * (color().a / 255.0f));
    scaled.shadowColor = shadow;
  }
  // The rect carries the accumulated scale; the glyphs follow it.
  const float scale =
      context.rect.h > 0 && transform().size().y > 0 ? context.rect.h / transform().size().y : 1;
  // A rect drawn 60 high for a size of 30 gives a scale of 2, so size 24 is drawn at 48. Shadow
  // offset and blur grow alike to keep the look.
  scaled.size *= scale;
  scaled.shadowOffset = scaled.shadowOffset * scale;
  scaled.shadowBlur *= scale;
  renderer.DrawText(text_, context.rect, scaled, c, context.rotation);
}

}  // namespace engine
