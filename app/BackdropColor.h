#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace lexitro {

// Keeps the scene's clear colour, which a window's bars around the canvas take, the colour of the
// full-screen background in front: the first of `screens` shown (they fade), else `playColor`.
class BackdropColor : public engine::Component {
 public:
  struct Screen {
    engine::Handle<engine::GameObject> root;
    engine::Color color;
  };
  std::vector<Screen> screens;  // front first
  engine::Color playColor;

 protected:
  void Update() override;
};

}  // namespace lexitro
