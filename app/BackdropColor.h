#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace lexitro {

// Keeps the scene's clear colour, which a window's bars around the canvas take, the colour of the
// background in front: the home screen's while it shows (it fades), else the play screen's.
class BackdropColor : public engine::Component {
 public:
  engine::Handle<engine::GameObject> homeScreen;
  engine::Color homeColor;
  engine::Color playColor;

 protected:
  void Update() override;
};

}  // namespace lexitro
