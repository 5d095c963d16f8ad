/*
 * Turns the game's options on and off from the settings panel's buttons and draws each switch to
 * match. Hard mode is read and set through HardModeSwitch, the others through UserData or, where
 * one is set, a callback that takes the new value. A toggle redraws only its own switch, while
 * UpdateUI redraws them all from the current settings. Buttons and the answer listener are
 * connected in OnEnable and dropped in OnDisable.
 */
#include "ui/OptionSwitches.h"

#include "core/HardModeSwitch.h"
#include "data/UserData.h"
#include "ui/PanelFeedback.h"
#include "ui/SettingManager.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void OptionSwitches::OnEnable() {
  wiring_.Add(hardMode.button.Get(), [this] { ToggleHardMode(); });
  wiring_.Add(highContrast.button.Get(), [this] { ToggleHighContrast(); });
  wiring_.Add(darkTheme.button.Get(), [this] { ToggleDarkTheme(); });
  wiring_.Add(reduceMotion.button.Get(), [this] { ToggleReduceMotion(); });
  wiring_.Add(largerText.button.Get(), [this] { ToggleLargerText(); });
  // Another switch or the driver may have changed a setting while the panel was closed.
  wiring_.Add(openSettingPanelButton.Get(), [this] { UpdateUI(); });
  SingletonObject::Instance().RegisterListener(EventID::LoadAWord, Listener::Of(this, &OptionSwitches::OnAnswerLoaded));
  UpdateUI();
}

void OptionSwitches::OnDisable() {
  wiring_.RemoveAll();
  // Names the same event, object and method as the registration in OnEnable; change the two
  // together.
  SingletonObject::Instance().RemoveListener(EventID::LoadAWord, Listener::Of(this, &OptionSwitches::OnAnswerLoaded));
}

void OptionSwitches::UpdateUI() {
  Show(hardMode, HardModeSwitch::IsOn());
  Show(highContrast, UserData::HighContrastSetting());
  Show(darkTheme, UserData::DarkThemeSetting());
  Show(reduceMotion, UserData::ReduceMotionSetting());
  Show(largerText, UserData::LargerTextSetting());
  UpdateNote();
}

void OptionSwitches::ToggleHardMode() {
  PlayItemSound();
  const bool on = !HardModeSwitch::IsOn();
  HardModeSwitch::Set(on);
  Show(hardMode, on);
  // The note's text comes from HardModeSwitch, so it is read again after the setting has changed.
  UpdateNote();
}

void OptionSwitches::ToggleHighContrast() {
  PlayItemSound();
  const bool on = !UserData::HighContrastSetting();
  // The callback replaces the direct store below, so a callback that is set has to store the value
  // itself.
  if (setHighContrast) {
    setHighContrast(on);
  } else {
    UserData::SetHighContrastSetting(on);
  }
  Show(highContrast, on);
}

void OptionSwitches::ToggleDarkTheme() {
  PlayItemSound();
  const bool on = !UserData::DarkThemeSetting();
  if (setDarkTheme) {
    setDarkTheme(on);
  } else {
    UserData::SetDarkThemeSetting(on);
  }
  Show(darkTheme, on);
}

void OptionSwitches::ToggleReduceMotion() {
  PlayItemSound();
  const bool on = !UserData::ReduceMotionSetting();
  if (setReduceMotion) {
    setReduceMotion(on);
  } else {
    UserData::SetReduceMotionSetting(on);
  }
  Show(reduceMotion, on);
}

void OptionSwitches::ToggleLargerText() {
  PlayItemSound();
  const bool on = !UserData::LargerTextSetting();
  if (setLargerText) {
    setLargerText(on);
  } else {
    UserData::SetLargerTextSetting(on);
  }
  Show(largerText, on);
}

void OptionSwitches::Show(const Switch& s, bool on) {
  SettingManager* panel = settings.Get();
  // Without a panel the setting still changes; only the drawing of the switch is skipped.
  if (!panel) return;
  if (on) {
    panel->TurnOnToggleButton(s.track.Get(), s.knob.Get());
  } else {
    panel->TurnOffToggleButton(s.track.Get(), s.knob.Get());
  }
}

void OptionSwitches::UpdateNote() {
  engine::Text* note = hardModeNote.Get();
  if (!note) return;
  const std::string text = HardModeSwitch::Note();
  if (note->text() != text) note->SetText(text);
  // The two sides are equal just when the object's state is wrong: active with an empty text, or
  // inactive with a text to show. Otherwise SetActive is not called.
  if (note->gameObject().activeSelf() == text.empty()) note->gameObject().SetActive(!text.empty());
}

}  // namespace lexitro
