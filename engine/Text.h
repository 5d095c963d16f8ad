#pragma once

#include <string>

#include "engine/Graphic.h"
#include "engine/Renderer.h"

namespace engine {

// A text in the object's rect, in color(). Size is the line height in reference units.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  float fontSize() const { return style_.size; }
  void SetFontSize(float size);
  bool bold() const { return style_.bold; }
  void SetBold(bool bold);
  void SetAlignment(TextAlign align, TextVAlign valign = TextVAlign::Middle);
  void SetWrap(bool wrap);
  // Letters shrink, as they are drawn, so that the text stays inside its rect.
  void SetFit(bool fit);
  // A soft shadow under the letters (Color::Clear() for none), faded with the text's own alpha.
  void SetShadow(Color color);
  Color shadowColor() const { return style_.shadowColor; }

  void Draw(Renderer& renderer, const DrawContext& context) const override;
  bool StaysInRect() const override { return false; }

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
