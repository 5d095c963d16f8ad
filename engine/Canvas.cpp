/*
 * Changes a canvas's sort keys; a new value also marks the scene's structure as changed, because
 * drawing order follows from them.
 */
#include "engine/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void Canvas::SetSortingLayer(int layer) {
  if (layer == sortingLayer_) return;
  sortingLayer_ = layer;
  gameObject().scene().MarkStructureChanged();
  MarkDirty();
}

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  gameObject().scene().MarkStructureChanged();
  MarkDirty();
}

}  // namespace engine
