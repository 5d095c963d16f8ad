#pragma once

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace lexitro {

// Where a popup slides to: its body's vertical anchored position `y` and its group's `alpha`, both
// reached in `seconds`.
struct PopupSlide {
  float y = 0;
  float alpha = 0;
  float seconds = 0;
};

// Slides a popup's body and fades its group, from wherever they are: a show during a hide turns
// back. Either may be null.
void SlidePopup(engine::GameObject* body, engine::CanvasGroup* group, const PopupSlide& slide);

}  // namespace lexitro
