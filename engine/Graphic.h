#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

// Where and how a graphic is drawn this frame, worked out by the SceneRenderer.
struct DrawContext {
  Rect rect;                    // screen rect, scale applied
  Rotation rotation;            // around the rect's centre
  float alpha = 1;              // product of the CanvasGroups above
  Color tint = Color::White();  // a Button's press or disabled tint, multiplied in
};

// Something visible on an object (Image, Text). With raycastTarget it also catches pointer presses
// over its rect (see HitTest.h), whatever its alpha.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a / 255.0f; }
  void SetAlpha(float alpha);

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);

  virtual void Draw(Renderer& renderer, const DrawContext& context) const = 0;

 protected:
  // The colour to draw with: own colour times tint, alpha times the context's alpha.
  Color FinalColor(const DrawContext& context) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
