#pragma once

#include <string>

namespace engine {

// What the system tells about the machine the game runs on.
struct HostFacts {
  std::string model;     // the maker's product name, else the processor architecture
  std::string os;        // kernel name and release, such as "Linux 6.1.0"
  int cpuCount = 1;      // at least 1
  int memoryMb = 0;      // 0 when the system does not say
  std::string language;  // the user's locale as set, such as "en_US.UTF-8"; "" when unset
};

HostFacts ReadHostFacts();

}  // namespace engine
