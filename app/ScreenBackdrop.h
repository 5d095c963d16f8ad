#pragma once

#include "engine/Component.h"

namespace lexitro {

// Keeps the scene's clear colour, which also fills the window's bars, the colour of the screen in
// front: the home screen's night, or the paper of the play screen and the shop. The theme maps it
// like any other colour.
class ScreenBackdrop : public engine::Component {
 protected:
  void Update() override;
};

}  // namespace lexitro
