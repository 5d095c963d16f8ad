/*
 * Stores and reads the hard-mode setting, and compares it with the running board's mode to decide
 * whether a note is due.
 */
#include "core/HardModeSwitch.h"

#include "core/GameManager.h"
#include "data/UserData.h"

namespace lexitro {

void HardModeSwitch::Set(bool on) { UserData::SetHardModeSetting(on); }

bool HardModeSwitch::IsOn() { return UserData::HardModeSetting(); }

std::string HardModeSwitch::Note() {
  const GameManager* game = GameManager::instance();
  return game && game->hardMode() != IsOn() ? kTakesEffectNote : "";
}

}  // namespace lexitro
