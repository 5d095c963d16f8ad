#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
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
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Changed();
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin_ = anchorMax_ = pivot_ = anchor;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Changed();
}

void RectTransform::Stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-2 * inset, -2 * inset};
  anchoredPosition_ = {};
  Changed();
}

const RectTransform* RectTransform::Parent() const {
  const GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec2 RectTransform::size() const {
  const RectTransform* parent = Parent();
  if (!parent) return {kReferenceWidth, kReferenceHeight};
  return Mul(anchorMax_ - anchorMin_, parent->size()) + sizeDelta_;
}

Vec2 RectTransform::LocalMin() const {
  if (!Parent()) return {};
  return Vec2{} - Mul(pivot_, size());
}

Affine2 RectTransform::LocalToCanvas() const {
  const RectTransform* parent = Parent();
  // The root is the canvas itself: its local space is canvas space.
  if (!parent) return {};
  const Vec2 parentMin = parent->LocalMin();
  const Vec2 parentSize = parent->size();
  const Vec2 anchorLo = parentMin + Mul(anchorMin_, parentSize);
  const Vec2 anchorHi = parentMin + Mul(anchorMax_, parentSize);
  const Vec2 pivotInParent = Lerp(anchorLo, anchorHi, pivot_) + anchoredPosition_;
  const Affine2 local =
      Affine2::Translate(pivotInParent) * Affine2::Rotate(rotation_) * Affine2::Scale(localScale_);
  return parent->LocalToCanvas() * local;
}

Rect RectTransform::ScreenRect() const {
  const Affine2 m = LocalToCanvas();
  const Vec2 sz = size();
  const Vec2 centre = CanvasToScreen(m.Apply(LocalMin() + sz * 0.5f));
  const Vec2 scaled = Mul(sz, m.AxisScale());
  return {centre.x - scaled.x / 2, centre.y - scaled.y / 2, scaled.x, scaled.y};
}

Vec2 RectTransform::position() const { return CanvasToScreen(LocalToCanvas().t); }

void RectTransform::SetPosition(Vec2 screenPoint) {
  const RectTransform* parent = Parent();
  if (!parent) return;
  const Vec2 inParent = parent->LocalToCanvas().Inverse().Apply(ScreenToCanvas(screenPoint));
  const Vec2 parentMin = parent->LocalMin();
  const Vec2 parentSize = parent->size();
  const Vec2 anchorRef =
      Lerp(parentMin + Mul(anchorMin_, parentSize), parentMin + Mul(anchorMax_, parentSize), pivot_);
  SetAnchoredPosition(inParent - anchorRef);
}

float RectTransform::ScreenRotation() const { return -LocalToCanvas().AngleDegrees(); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Vec2 local = LocalToCanvas().Inverse().Apply(ScreenToCanvas(screenPoint));
  const Vec2 lo = LocalMin();
  const Vec2 sz = size();
  return local.x >= lo.x && local.x < lo.x + sz.x && local.y >= lo.y && local.y < lo.y + sz.y;
}

void RectTransform::Changed() {
  owner_.scene().MarkLayoutChanged();
  owner_.MarkDirty();
}

}  // namespace engine
