#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/ButtonWiring.h"

namespace lexitro {

// The question before the player's progress is reset: it fades in over the settings when their
// reset button is pressed; Cancel fades it out and changes nothing, Confirm runs the reset.
class ResetProgressPrompt : public engine::Component {
 public:
  static constexpr float kFade = 0.2f;  // seconds

  // --- scene data
  engine::Handle<engine::Button> openButton;
  engine::Handle<engine::Button> confirmButton;
  engine::Handle<engine::Button> cancelButton;
  engine::Handle<engine::CanvasGroup> group;  // on this object, hidden until asked
  // Clears the progress and sets the game up as on its first run; the app knows how.
  std::function<void()> resetProgress;

  void Ask();
  void Cancel();
  void Confirm();
  bool shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha);

  ButtonWiring wiring_;
  bool shown_ = false;
};

}  // namespace lexitro
