/*
 * Carries one pointer gesture from press to release: Down stores the hit handler in pressed_, and
 * Move and Up go to that stored handler wherever the pointer is by then.
 */
#include "engine/PointerInput.h"

#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/PointerHandler.h"

namespace engine {

GameObject* PointerInput::Down(GameObject& root, Vec2 position) {
  GameObject* hit = HitTest(root, position);
  Component* handler = FindPointerHandler(hit);
  auto* ph = dynamic_cast<PointerHandler*>(handler);
  pressed_.Reset();
  if (ph && ph->IsInteractable()) {
    pressed_ = handler;
    ph->OnPointerDown(position);
  }
  return hit;
}

void PointerInput::Move(Vec2 position) {
  if (auto* ph = dynamic_cast<PointerHandler*>(pressed_.Get())) ph->OnPointerDrag(position);
}

void PointerInput::Up(GameObject& root, Vec2 position) {
  Component* pressed = pressed_.Get();
  // Cleared before the callback, so a press begun from inside OnPointerUp would not be wiped
  // afterwards.
  pressed_.Reset();
  auto* ph = dynamic_cast<PointerHandler*>(pressed);
  if (!ph) return;
  const bool inside = FindPointerHandler(HitTest(root, position)) == pressed;
  ph->OnPointerUp(position, inside);
}

}  // namespace engine
