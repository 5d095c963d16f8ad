/*
 * Turns a key as the driver spells it into the game's key code, trying a single letter, then a
 * known name, then a number; anything else gives nullopt.
 */
#include "app/KeyNames.h"

#include <cctype>

#include "app/DriverCommand.h"

namespace lexitro {

std::optional<int> KeyCodeFromName(std::string_view name) {
  // Both "A" and "a" give 97. The cast matters because isalpha is undefined for negative char
  // values.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return std::tolower(static_cast<unsigned char>(name[0]));
  }
  if (name == "Enter" || name == "Return") return 13;
  if (name == "Backspace") return 8;
  if (name == "Delete") return 127;
  if (name == "Escape") return 27;
  if (name == "Space") return 32;
  // The range is that of Unicode code points. A single digit is a code too: "5" gives 5, not the
  // character's 53.
  if (const auto code = ParseInteger(name); code && *code >= 0 && *code < 0x110000) return static_cast<int>(*code);
  return std::nullopt;
}

}  // namespace lexitro
