/*
 * Looks up the Image and Button on its own object at waking, makes the button pressable at each
 * activation and tints the picture on request.
 */
#include "ui/GiftButton.h"

#include "engine/GameObject.h"

namespace lexitro {

void GiftButton::Awake() {
  image = GetComponent<engine::Image>();
  button = GetComponent<engine::Button>();
}

void GiftButton::OnEnable() {
  if (engine::Button* b = button.Get()) b->SetInteractable(true);
}

void GiftButton::SetColor(engine::Color color) {
  if (engine::Image* i = image.Get()) i->SetColor(color);
}

}  // namespace lexitro
