#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lexitro {

// The game's vibrations. There is no device service yet: each one is logged and kept in a record that
// the driver reads (and empties); a device service takes its place later. Callers check the
// vibration setting themselves.
class Vibration {
 public:
  struct Record {
    std::string kind;  // "pulse" (milliseconds), "pop" (0) or "intensity" (the level asked for)
    int value = 0;
    friend bool operator==(const Record&, const Record&) = default;
  };

  static constexpr std::size_t kKept = 10'000;  // the newest, as the driver's other records

  static void Pulse(int milliseconds);
  static void Pop();
  static void Intensity(int intensity);

  // The vibrations since the previous call, oldest first (the newest kKept of them).
  static std::vector<Record> TakeRecords();
  // Forgets them: what a new process starts with (the driver's restart).
  static void Clear();
};

}  // namespace lexitro
