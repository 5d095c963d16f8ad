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

void Text::Draw(Renderer& renderer, const DrawContext& context) const {
  if (text_.empty()) return;
  const Color c = FinalColor(context);
  if (c.a == 0) return;
  TextStyle scaled = style_;
  // The rect carries the accumulated scale; the glyphs follow it.
  const float scale =
      context.rect.h > 0 && transform().size().y > 0 ? context.rect.h / transform().size().y : 1;
  scaled.size *= scale;
  renderer.DrawText(text_, context.rect, scaled, c, context.rotation);
}

}  // namespace engine
