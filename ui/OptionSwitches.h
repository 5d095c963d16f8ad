#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"

namespace lexitro {

class SettingManager;

// The settings panel's switches for the game's options: hard mode, the high-contrast marks, the
// dark theme and the comforts (reduce motion, larger text). They look and move as the panel's own switches do, through its tweens.
class OptionSwitches : public engine::Component {
 public:
  struct Switch {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> track;
    engine::Handle<engine::Image> knob;
  };

  // --- scene data
  engine::Handle<SettingManager> settings;
  Switch hardMode;
  Switch highContrast;
  Switch darkTheme;
  Switch reduceMotion;
  Switch largerText;
  engine::Handle<engine::Text> hardModeNote;
  engine::Handle<engine::Button> openSettingPanelButton;
  // The look's switches store and redraw the scene; the builder knows how.
  std::function<void(bool)> setHighContrast;
  std::function<void(bool)> setDarkTheme;
  // The comforts store and apply at once; without these only the setting is stored.
  std::function<void(bool)> setReduceMotion;
  std::function<void(bool)> setLargerText;

  // Each switch and the note as the stored settings say.
  void UpdateUI();
  void ToggleHardMode();
  void ToggleHighContrast();
  void ToggleDarkTheme();
  void ToggleReduceMotion();
  void ToggleLargerText();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(const Switch& s, bool on);
  void UpdateNote();
  // The note also goes when a new answer takes the setting, whether or not the panel is open.
  void OnAnswerLoaded(const std::any&) { UpdateNote(); }

  ButtonWiring wiring_;
};

}  // namespace lexitro
