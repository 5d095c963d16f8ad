#pragma once

#include <optional>
#include <string_view>

namespace lexitro {

// A key given to the driver: a game key code as a number, a single letter, or a key's name
// ("Enter", "Backspace", "Delete", "Escape").
std::optional<int> KeyCodeFromName(std::string_view name);

}  // namespace lexitro
