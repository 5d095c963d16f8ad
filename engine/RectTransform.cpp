/*
 * Turns anchors, pivot, offset, scale and rotation into a size and a pair of matrices between
 * local and canvas space. Placed does this work, recursing up to the root, and caches the result
 * under the scene's transform version; the screen queries read from it. Setters store their values
 * and call Changed, which makes the cached placements stale, so the next query recomputes them.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
// Mirroring y is its own inverse, so both directions share a formula: with a height of 1920, y 100
// becomes 1820 and back.
Vec2 CanvasToScreen(Vec2 p) { return {p.x, kReferenceHeight - p.y}; }
Vec2 ScreenToCanvas(Vec2 p) { return {p.x, kReferenceHeight - p.y}; }

}  // namespace

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}
void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  Changed();
}
void RectTransform::SetLocalScale(Vec2 v) {
  localScale_ = v;
  Changed();
}
void RectTransform::SetRotation(float degrees) {
  rotation_ = degrees;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  // An unchanged position returns early, since a change would make the whole scene's placements
  // stale and ask for a redraw.
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Changed();
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position) {
  // Equal anchors span nothing, so sizeDelta is the full size. With anchor {1, 1} and position
  // {-20, -20}, the top right corner lies 20 units inside the parent's.
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Changed();
}

void RectTransform::Stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  // In a parent 1000 wide, an inset of 20 gives 1000 - 40 = 960, centred, which leaves 20 on each
  // side.
  sizeDelta_ = {-2 * inset, -2 * inset};
  anchoredPosition_ = {};
  Changed();
}

const RectTransform* RectTransform::Parent() const {
  const GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

const RectTransform::Placement& RectTransform::Placed() const {
  // Valid until any transform of the scene changes; then worked out again from the parent's, once.
  const std::uint64_t version = owner_.scene().transformVersion();
  if (placement_.version == version) return placement_;
  Placement p;
  p.version = version;
  const RectTransform* parent = Parent();
  if (!parent) {
    // The root is the canvas itself: its local space is canvas space.
    p.size = {kReferenceWidth, kReferenceHeight};
  } else {
    const Placement& up = parent->Placed();
    // For a parent 1000 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100 give 500 + 100 =
    // 600; a pivot of 0.5 then puts localMin at -300.
    p.size = Mul(anchorMax_ - anchorMin_, up.size) + sizeDelta_;
    p.localMin = Vec2{} - Mul(pivot_, p.size);
    const Vec2 anchorLo = up.localMin + Mul(anchorMin_, up.size);
    const Vec2 anchorHi = up.localMin + Mul(anchorMax_, up.size);
    const Vec2 pivotInParent = Lerp(anchorLo, anchorHi, pivot_) + anchoredPosition_;
    // Applied right to left: scale, rotate, then move. The pivot is the local origin, so scaling
    // and turning leave it in place.
    const Affine2 local =
        Affine2::Translate(pivotInParent) * Affine2::Rotate(rotation_) * Affine2::Scale(localScale_);
    p.toCanvas = up.toCanvas * local;
  }
  p.fromCanvas = p.toCanvas.Inverse();
  placement_ = p;
  return placement_;
}

Vec2 RectTransform::size() const { return Placed().size; }

Vec2 RectTransform::LocalMin() const { return Placed().localMin; }

Affine2 RectTransform::LocalToCanvas() const { return Placed().toCanvas; }

Rect RectTransform::ScreenRect() const {
  const Placement& p = Placed();
  const Affine2& m = p.toCanvas;
  const Vec2 sz = p.size;
  // The centre goes through the full matrix, so turning the unrotated rect around it gives the
  // right place on screen.
  const Vec2 centre = CanvasToScreen(m.Apply(p.localMin + sz * 0.5f));
  const Vec2 scaled = Mul(sz, m.AxisScale());
  return {centre.x - scaled.x / 2, centre.y - scaled.y / 2, scaled.x, scaled.y};
}

Vec2 RectTransform::position() const { return CanvasToScreen(LocalToCanvas().t); }

void RectTransform::SetPosition(Vec2 screenPoint) {
  const RectTransform* parent = Parent();
  if (!parent) return;
  // Runs the placement backwards: the point is taken into the parent's space, then the anchor
  // reference is subtracted to leave the offset. The root has no parent to be anchored to, so it
  // ignores the call.
  const Vec2 inParent = parent->LocalToCanvas().Inverse().Apply(ScreenToCanvas(screenPoint));
  const Vec2 parentMin = parent->LocalMin();
  const Vec2 parentSize = parent->size();
  const Vec2 anchorRef =
      Lerp(parentMin + Mul(anchorMin_, parentSize), parentMin + Mul(anchorMax_, parentSize), pivot_);
  SetAnchoredPosition(inParent - anchorRef);
}

// The sign flips with the y axis: 30 degrees counter-clockwise on the canvas is -30 clockwise.
float RectTransform::ScreenRotation() const { return -LocalToCanvas().AngleDegrees(); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Placement& p = Placed();
  const Vec2 local = p.fromCanvas.Apply(ScreenToCanvas(screenPoint));
  const Vec2 lo = p.localMin;
  const Vec2 sz = p.size;
  // The upper edges are excluded, so a point on an edge shared by two adjoining rects belongs to
  // one of them, and an empty rect contains nothing.
  return local.x >= lo.x && local.x < lo.x + sz.x && local.y >= lo.y && local.y < lo.y + sz.y;
}

void RectTransform::Changed() {
  // The version is shared by the scene, so descendants go stale too without being walked.
  owner_.scene().MarkTransformChanged();
  owner_.MarkDirty();
}

}  // namespace engine
