/*
 * The toggles return what UserData gives back after the write, not the computed inverse, so a
 * caller shows the setting as stored.
 */
#include "ui/SettingsSwitches.h"

#include "data/UserData.h"

namespace lexitro {

SwitchLook SwitchLookFor(bool on) { return on ? SwitchLook{kSwitchOnColor, 40.0f} : SwitchLook{kSwitchOffColor, -40.0f}; }

bool ToggleSoundSetting() {
  UserData::SetSoundSetting(!UserData::SoundSetting());
  return UserData::SoundSetting();
}

bool ToggleVibrationSetting() {
  UserData::SetVibrationSetting(!UserData::VibrationSetting());
  return UserData::VibrationSetting();
}

}  // namespace lexitro
