#pragma once

#include <string>

#include "engine/Graphic.h"

namespace engine {

// A filled rectangle (rounded corners, optional outline) or a picture by name, tinted by color().
// fillAmount < 1 shows only the left part of it (horizontal fill, as a loading bar does).
class Image : public Graphic {
 public:
  const std::string& picture() const { return picture_; }
  void SetPicture(std::string name);
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  // An outline of `thickness` reference units drawn inside the rect; 0 draws none.
  void SetOutline(Color color, float thickness);
  Color outlineColor() const { return outlineColor_; }
  float outlineThickness() const { return outlineThickness_; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void Draw(Renderer& renderer, const DrawContext& context) const override;
  Rect OpaqueArea(Renderer& renderer, const DrawContext& context) const override;
  Rect VeilArea(const DrawContext& context) const override;

 private:
  // Fainter fills (a barely tinted layer, an invisible catcher of presses) leave what is under them in view.
  static constexpr int kVeilMinAlpha = 96;

  std::string picture_;
  float cornerRadius_ = 0;
  Color outlineColor_ = Color::Black();
  float outlineThickness_ = 0;
  float fillAmount_ = 1;
};

}  // namespace engine
