#include "engine/HitTest.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/PointerHandler.h"
#include "engine/Scene.h"

namespace engine {

GameObject* HitTest(GameObject& root, Vec2 screenPoint) {
  // The scene keeps its drawing order and its last answer; a subtree is tested on its own.
  if (!root.parent() && &root == &root.scene().root()) return root.scene().HitTest(screenPoint);
  DrawList list;
  list.Build(root);
  return list.HitTest(screenPoint);
}

Component* FindPointerHandler(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c)) return c;
    }
  }
  return nullptr;
}

}  // namespace engine
