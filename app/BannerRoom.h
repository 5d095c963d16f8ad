#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace lexitro {

// Makes room at the bottom of a screen for the ad banner: while it shows, the objects near the
// bottom (keyboard, buttons) move up by its height and the one above them (the board) shrinks about
// its top edge by the same height, so nothing is hidden under the banner. Moves smoothly, in real time.
class BannerRoom : public engine::Component {
 public:
  std::function<float()> reservedHeight;  // reference units taken at the bottom now (0: none)
  std::vector<engine::Handle<engine::GameObject>> shifted;
  engine::Handle<engine::GameObject> fitted;
  float seconds = 0.25f;  // to make or give back the room

  float appliedHeight() const { return applied_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply(float height);

  std::vector<engine::Vec2> restPositions_;
  float fittedHeight_ = 0;
  float applied_ = 0;
};

}  // namespace lexitro
