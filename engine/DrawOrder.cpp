/*
 * Builds a temporary DrawList and keeps the objects active in the hierarchy, since the list holds
 * inactive ones too.
 */
#include "engine/DrawOrder.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace engine {

std::vector<GameObject*> DrawOrder(GameObject& root) {
  DrawList list;
  list.Build(root);
  std::vector<GameObject*> out;
  out.reserve(list.entries().size());
  for (const DrawList::Entry& e : list.entries()) {
    if (e.object->activeInHierarchy()) out.push_back(e.object);
  }
  return out;
}

}  // namespace engine
