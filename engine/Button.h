#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"
#include "engine/Signal.h"

namespace engine {

// A pressable area: press and release over it call onClick. Needs a raycast-target graphic on its
// object or below it to be hit. Not interactable (its own flag, or a CanvasGroup above): presses are
// swallowed and nothing is called. Tints its target graphic (the object's Image unless set) while
// pressed or not interactable.
class Button : public Component, public PointerHandler {
 public:
  Signal<> onClick;
  // A press on it begins, and ends wherever it is released: press feedback listens here.
  Signal<> onPointerDown;
  Signal<> onPointerUp;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool pressed() const { return pressed_; }

  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  Graphic* targetGraphic() const;
  // Multiplied into the target graphic's colour when drawn.
  Color CurrentTint() const;
  Color pressedTint{200, 200, 200, 255};
  Color disabledTint{200, 200, 200, 128};

  // Calls the listeners as a finished click would (interactable or not: the caller decides).
  void Click();

  bool IsInteractable() const override;
  void OnPointerDown(Vec2 position) override;
  void OnPointerUp(Vec2 position, bool inside) override;

 protected:
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> targetGraphic_;
};

}  // namespace engine
