#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerHandler.h"
#include "engine/Signal.h"

namespace engine {

class GameObject;

// A horizontal value between minValue and maxValue (default 0..1). Pressing or dragging over it sets
// the value from the pointer's x. The fill object's right anchor and the handle's anchors follow the
// value, so a fill stretched over the track reads as a bar.
class Slider : public Component, public PointerHandler {
 public:
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);               // clamped; calls onValueChanged when it changes
  void SetValueWithoutNotify(float value);  // clamped; calls nobody
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
  // Value mapped to 0..1.
  float normalizedValue() const;

  void SetFillRect(GameObject* fill);
  void SetHandleRect(GameObject* handle);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }

  bool IsInteractable() const override;
  void OnPointerDown(Vec2 position) override;
  void OnPointerDrag(Vec2 position) override;
  void OnPointerUp(Vec2 position, bool inside) override;

 private:
  bool Assign(float value);
  void SetFromPointer(Vec2 position);
  void UpdateVisuals();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  Handle<GameObject> fill_;
  Handle<GameObject> handle_;
};

}  // namespace engine
