#pragma once

#include <string>

namespace lexitro {

// What the settings' hard-mode switch does and shows. The board in play keeps the mode its answer
// was set up with, so a change waits for the next word.
class HardModeSwitch {
 public:
  // Shown under the switch while the board in play runs in the other mode than the switch.
  static constexpr const char* kTakesEffectNote = "Takes effect on the next word";

  // The switch was turned on or off: stores the setting.
  static void Set(bool on);
  static bool IsOn();
  // kTakesEffectNote while a level is under way in the other mode, else "".
  static std::string Note();
};

}  // namespace lexitro
