#pragma once

#include <string>

namespace engine {

// The machine's name as its owner set it; "" when the system gives none.
std::string HostName();

}  // namespace engine
