/*
 * Lifts an object onto the tutorial sorting layer while it is highlighted, then puts it back.
 * Starting borrows the object's canvas or adds one, and ending undoes whichever was done.
 */
#include "core/HighlightsWhenTUT.h"

#include "core/SortingLayers.h"
#include "engine/GameObject.h"
#include "vocab/Const.h"

namespace lexitro {

void HighlightsWhenTUT::StartHighlights(const std::any&) {
  // A second start would save the tutorial layer as the old one, and the real settings would be
  // lost.
  if (highlighted_) return;
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  // A canvas we added on an earlier highlight is ours again; any other was there before us.
  addedCanvas_ = !canvas || (canvas == _canvas.Get() && addedCanvas_);
  if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
  if (!addedCanvas_) {
    oldLayer_ = canvas->sortingLayer();
    oldOrder_ = canvas->sortingOrder();
    oldEnabled_ = canvas->enabled();
  }
  _canvas = canvas;
  canvas->SetSortingLayer(SortingLayerID(Const::TUTORIAL_SORTING_LAYER_NAME));
  canvas->SetSortingOrder(1);
  canvas->SetEnabled(true);
  highlighted_ = true;
}

void HighlightsWhenTUT::EndHighlights(const std::any&) {
  if (!highlighted_) return;
  highlighted_ = false;
  engine::Canvas* canvas = _canvas.Get();
  if (!canvas) return;
  // An added canvas is disabled, not removed, so the next start can reuse it.
  if (addedCanvas_) {
    canvas->SetEnabled(false);
    return;
  }
  canvas->SetSortingLayer(oldLayer_);
  canvas->SetSortingOrder(oldOrder_);
  canvas->SetEnabled(oldEnabled_);
}

}  // namespace lexitro
