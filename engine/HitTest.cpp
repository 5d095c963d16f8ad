#include "engine/HitTest.h"

#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PointerHandler.h"
#include "engine/RectMask.h"

namespace engine {

namespace {

bool CatchesRays(const GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const auto* g = dynamic_cast<const Graphic*>(object.ComponentAt(i));
    if (g && g->isActiveAndEnabled() && g->raycastTarget()) return true;
  }
  return false;
}

bool InsideMasks(const GameObject& object, Vec2 p) {
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const RectMask* mask = o->GetComponent<RectMask>();
    if (mask && mask->enabled() && !o->transform().ScreenRect().Contains(p)) return false;
  }
  return true;
}

}  // namespace

GameObject* HitTest(GameObject& root, Vec2 screenPoint) {
  const std::vector<GameObject*> order = DrawOrder(root);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& o = **it;
    if (!CatchesRays(o) || !o.transform().ContainsScreenPoint(screenPoint)) continue;
    if (!InsideMasks(o, screenPoint) || !CanvasGroup::AllowsRaycasts(o)) continue;
    return &o;
  }
  return nullptr;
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
