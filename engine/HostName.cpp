/*
 * Reads the host name with gethostname, keeping the buffer's last zero as terminator.
 */
#include "engine/HostName.h"

#include <unistd.h>

#include <array>

namespace engine {

std::string HostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return std::string(name.data());
}

}  // namespace engine
