#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;

// Turns pointer down / move / up into handler calls: the handler hit on down gets the drags and the
// release, and a click only when the release is over it again (HitTest.h has the hit rule).
class PointerInput {
 public:
  // Returns the object that was hit (nullptr: nothing).
  GameObject* Down(GameObject& root, Vec2 position);
  void Move(Vec2 position);
  void Up(GameObject& root, Vec2 position);
  // Forgets a press in progress (scene change).
  void Reset() { pressed_.Reset(); }

 private:
  Handle<Component> pressed_;
};

}  // namespace engine
