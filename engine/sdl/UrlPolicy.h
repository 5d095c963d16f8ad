#pragma once

#include <string>

namespace engine {

// True for an http or https address with no spaces or control characters: the only kind the game
// hands to the system browser.
bool IsWebAddress(const std::string& url);

}  // namespace engine
