#pragma once

#include <sstream>
#include <string>

#include "engine/Math.h"

namespace lexitro::test {

// "(r, g, b)", for the messages of colour checks.
inline std::string Describe(engine::Color c) {
  std::ostringstream out;
  out << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
  return out.str();
}

}  // namespace lexitro::test
