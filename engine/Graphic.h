#pragma once

#include "engine/ColorFilter.h"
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
  const ColorFilter* filter = nullptr;  // the scene's theme, applied to own colours before the tint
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
  // False: the scene's filter leaves this graphic's colours alone (a brand's own logo in every look).
  bool themed() const { return themed_; }
  void SetThemed(bool value);

  virtual void Draw(Renderer& renderer, const DrawContext& context) const = 0;
  // A rectangle (screen, reference units) that Draw surely covers with opaque pixels, so nothing under
  // it needs drawing; empty (the default) when there is none.
  virtual Rect OpaqueArea(Renderer& renderer, const DrawContext& context) const;
  // A rectangle (screen, reference units) that Draw covers evenly with a see-through colour dense enough
  // to dim what is under it, at its full strength (no group above it fading); empty (the default) when
  // there is none. Decoration under such a veil over the whole canvas pauses (SceneRenderer.h).
  virtual Rect VeilArea(const DrawContext& /*context*/) const { return {}; }
  // Whether everything Draw puts down stays inside the context's rect (text can spill out of its box).
  virtual bool StaysInRect() const { return true; }

 protected:
  // The colour to draw with: own colour through the context's filter, times tint, alpha times the
  // context's alpha.
  Color FinalColor(const DrawContext& context, ColorRole role, std::string_view picture = {}) const {
    return FinalColor(color_, context, role, picture);
  }
  // The same for another colour of this graphic (an outline, a shadow).
  Color FinalColor(Color own, const DrawContext& context, ColorRole role, std::string_view picture = {}) const;
  // Own colour through the context's filter only. The filter is told the rect's own size, not the
  // drawn one, so a shape squashed by an animation is still the same shape to a theme.
  Color Filtered(Color own, const DrawContext& context, ColorRole role, std::string_view picture = {}) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  bool themed_ = true;
};

}  // namespace engine
