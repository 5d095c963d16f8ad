#include "engine/DrawOrder.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

struct Batch {
  int layer = 0;
  int order = 0;
  std::vector<GameObject*> objects;
};

void Collect(GameObject& object, std::size_t batch, std::vector<Batch>& batches) {
  if (!object.activeInHierarchy()) return;
  const Canvas* canvas = object.parent() ? object.GetComponent<Canvas>() : nullptr;
  if (canvas && canvas->enabled()) {
    batches.push_back({canvas->sortingLayer(), canvas->sortingOrder(), {}});
    batch = batches.size() - 1;
  }
  batches[batch].objects.push_back(&object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), batch, batches);
}

}  // namespace

std::vector<GameObject*> DrawOrder(GameObject& root) {
  std::vector<Batch> batches(1);
  Collect(root, 0, batches);
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<GameObject*> out;
  for (Batch& b : batches) out.insert(out.end(), b.objects.begin(), b.objects.end());
  return out;
}

}  // namespace engine
