#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace lexitro {

// Placed on a button in the scene: each press reports "reward_view" with "{nameScreen}_{nameButton}".
// Listens to the Button of its own object while active.
class ButtonClickLog final : public engine::Component {
 public:
  std::string nameScreen;  // set in the scene
  std::string nameButton;  // set in the scene

  void LogEventButtonClick() const;

 protected:
  void OnEnable() override { Wire(); }
  // The button may have been added after this component.
  void Start() override { Wire(); }
  void OnDisable() override;

 private:
  void Wire();

  engine::Button* button_ = nullptr;
  int listenerId_ = 0;
};

}  // namespace lexitro
