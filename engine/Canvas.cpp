#include "engine/Canvas.h"

namespace engine {

void Canvas::SetSortingLayer(int layer) {
  sortingLayer_ = layer;
  MarkDirty();
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  MarkDirty();
}

}  // namespace engine
