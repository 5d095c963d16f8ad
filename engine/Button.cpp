/*
 * Follows a press from pointer down to release and turns it into signals, a tint and at most one
 * click.
 */
#include "engine/Button.h"

#include <exception>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

void Button::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // Drops a held press, so that enabling the button again before the release does not bring the
  // pressed tint back.
  if (!value) pressed_ = false;
  MarkDirty();
}

Graphic* Button::targetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return GetComponent<Image>();
}

Color Button::CurrentTint() const {
  // Tested before pressed_, because a CanvasGroup above can block the button in mid-press without
  // clearing that flag.
  if (!IsInteractable()) return disabledTint;
  if (pressed_) return pressedTint;
  return Color::White();
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::Click() {
  try {
    onClick.Invoke();
  } catch (const std::exception& e) {
    Log::Error("click on '" + gameObject().Path() + "' failed: " + e.what());
  }
}

void Button::OnPointerDown(Vec2) {
  pressed_ = true;
  MarkDirty();
  onPointerDown.Invoke();
}

void Button::OnPointerUp(Vec2, bool inside) {
  pressed_ = false;
  MarkDirty();
  onPointerUp.Invoke();
  // Asked only after onPointerUp has run, since its listeners may have switched the button off.
  if (inside && IsInteractable()) Click();
}

void Button::OnDisable() { pressed_ = false; }

}  // namespace engine
