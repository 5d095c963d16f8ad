#pragma once

#include <cstdint>

#include "engine/Affine2.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// Where an object sits, in the layout model of the reference canvas (1080x1920), as the scene data
// writes it: anchors (fractions of the parent's rect, y up), pivot (fraction of the own rect, y up),
// anchoredPosition (reference units, y up, from the anchor reference point to the pivot), sizeDelta
// (size beyond the anchors' span), localScale and rotation (degrees counter-clockwise) around the pivot.
// "A popup rests at vertical 2500" means anchoredPosition().y == 2500.
//
// Computed values are on screen: reference units, origin top left, y down (like engine::Rect and
// pointer positions). Every setter marks the scene for a redraw.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}
  GameObject& owner() const { return owner_; }
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 localScale() const { return localScale_; }
  float rotation() const { return rotation_; }

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v);
  void SetLocalScale(float uniform) { SetLocalScale(Vec2{uniform, uniform}); }
  void SetRotation(float degrees);

  // Shorthands for the two usual layouts. Place: anchors and pivot at `anchor`, a fixed size, an offset.
  void Place(Vec2 anchor, Vec2 size, Vec2 position = {});
  // Stretch: fill the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);

  // Size of the own rect before any scale, reference units.
  Vec2 size() const;
  // The rect on screen with the scale of this object and its ancestors applied, before rotation
  // (rotation() is drawn around the rect's centre). For the root: the whole canvas.
  Rect ScreenRect() const;
  // Screen position of the pivot ("world position"); setting it moves anchoredPosition.
  Vec2 position() const;
  void SetPosition(Vec2 screenPoint);
  // Accumulated rotation on screen, degrees clockwise (the renderer's sense).
  float ScreenRotation() const;
  // Whether a screen point falls inside the rect, rotation and scale included.
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Maps this object's local space (origin at the pivot, y up) to canvas space (origin bottom left, y up).
  Affine2 LocalToCanvas() const;

 private:
  const RectTransform* Parent() const;
  // The rect in local space: min corner and size.
  Vec2 LocalMin() const;
  void Changed();

  // What the parents' chain gives this transform, kept until the scene's transforms change.
  struct Placement {
    std::uint64_t version = 0;  // Scene::transformVersion it was worked out at; 0: never
    Vec2 size{};
    Vec2 localMin{};
    Affine2 toCanvas{};
    Affine2 fromCanvas{};  // toCanvas inverted, for hit tests
  };
  const Placement& Placed() const;

  GameObject& owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 localScale_{1, 1};
  float rotation_ = 0;
  mutable Placement placement_;
};

}  // namespace engine
