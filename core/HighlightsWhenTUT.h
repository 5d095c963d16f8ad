#pragma once

#include <any>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace lexitro {

// Lifts its object above the tutorial's dimmed backdrops: a canvas of its own on the "Tutorial"
// layer, order 1. Presses follow the drawing order, so the lifted object still takes taps (the canvas
// is its input receiver too). Ending puts back exactly what starting changed: a canvas it added goes
// (it is switched off, so the object draws with its parents again), one the object had before keeps
// its old layer and order. Starting or ending twice in a row changes nothing more.
class HighlightsWhenTUT : public engine::Component {
 public:
  engine::Handle<engine::Canvas> _canvas;  // the canvas in use while highlighted

  // The parameters are ignored (bus-listener form).
  void StartHighlights(const std::any& param = {});
  void EndHighlights(const std::any& param = {});
  bool highlighted() const { return highlighted_; }

 private:
  bool highlighted_ = false;
  bool addedCanvas_ = false;  // the canvas in use is ours
  int oldLayer_ = 0;
  int oldOrder_ = 0;
  bool oldEnabled_ = true;
};

}  // namespace lexitro
