#pragma once

#include "engine/Math.h"

namespace lexitro {

// Where a switch's tweens end for a setting.
struct SwitchLook {
  engine::Color track;
  float knobX = 0.0f;
};

inline constexpr engine::Color kSwitchOnColor{47, 221, 146, 255};
inline constexpr engine::Color kSwitchOffColor{218, 218, 218, 255};

SwitchLook SwitchLookFor(bool on);

// The game's volume for the sound setting.
inline float VolumeForSound(bool on) { return on ? 1.0f : 0.0f; }

// Each inverts its stored setting and returns the new value.
bool ToggleSoundSetting();
bool ToggleVibrationSetting();

}  // namespace lexitro
