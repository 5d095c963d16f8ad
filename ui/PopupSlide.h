#pragma once

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace lexitro {

// Slides a popup's body to vertical anchored position `y` and fades its group to `alpha`, both over
// `seconds`, from wherever they are: a show during a hide turns back. Either may be null.
void SlidePopup(engine::GameObject* body, engine::CanvasGroup* group, float y, float alpha, float seconds);

}  // namespace lexitro
