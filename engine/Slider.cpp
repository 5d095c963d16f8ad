/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a value that goes through SetValue, which lets Assign clamp, store and
 * redraw it and then tells the listeners. SetValueWithoutNotify stops after Assign.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

bool Slider::Assign(float value) {
  // The bounds are sorted because std::clamp needs low <= high; a reversed range such as 10..0
  // therefore works.
  value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) value = std::round(value);
  if (value == value_) return false;
  value_ = value;
  UpdateVisuals();
  MarkDirty();
  return true;
}

void Slider::SetValue(float value) {
  if (!Assign(value)) return;
  try {
    onValueChanged.Invoke(value_);
  } catch (const std::exception& e) {
    Log::Error("slider '" + gameObject().Path() + "' listener failed: " + e.what());
  }
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  SetValue(value_);
  // Needed even when the value still fits and Assign returned early: 5 sits at 0.5 in 0..10 but at
  // 0.25 in 0..20.
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetFillRect(GameObject* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(GameObject* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (GameObject* fill = fill_.Get()) {
    RectTransform& r = fill->transform();
    r.SetAnchors({0, r.anchorMin().y}, {t, r.anchorMax().y});
  }
  if (GameObject* handle = handle_.Get()) {
    RectTransform& r = handle->transform();
    r.SetAnchors({t, r.anchorMin().y}, {t, r.anchorMax().y});
  }
}

bool Slider::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::SetFromPointer(Vec2 position) {
  const Rect r = transform().ScreenRect();
  if (r.w <= 0) return;
  // A drag past either edge pins to that end. With x = 100 and w = 200, a pointer at 150 gives
  // 0.25, so 2.5 in a range of 0..10.
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp((position.x - r.x) / r.w, 0.0f, 1.0f));
}

void Slider::OnPointerDown(Vec2 position) { SetFromPointer(position); }
void Slider::OnPointerDrag(Vec2 position) { SetFromPointer(position); }
void Slider::OnPointerUp(Vec2, bool) {}

}  // namespace engine
