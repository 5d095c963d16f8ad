#pragma once

#include "engine/Component.h"

namespace engine {

// Gives its object's subtree its own place in the drawing (and hit-testing) order: subtrees are drawn
// by (sortingLayer, sortingOrder), lower first; the scene root is layer 0, order 0. Ties keep tree
// order. A tutorial lifts a highlighted button above its dimmed backdrop by adding a Canvas with a
// higher layer to it.
class Canvas : public Component {
 public:
  int sortingLayer() const { return sortingLayer_; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingLayer(int layer);
  void SetSortingOrder(int order);

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
