#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Vocabulary.h"

namespace lexitro {

// The stored texts of a half-played board: entries each followed by '|', fields separated by ';'.
// A cell entry is "L;Mark" ("-" for an empty or unevaluated cell); a key entry is "Name;Mark;True".

// The entries, each followed by the separator.
std::string JoinSavedEntries(const std::vector<std::string>& entries);

struct SavedCell {
  char letter = '-';
  LetterState mark = LetterState::Unknown;
};
struct SavedKey {
  LetterState mark = LetterState::Unknown;
  bool shown = false;
};

// Exactly `count` entries. The game reads only texts it wrote, but a text cut short or damaged
// must not crash a launch: missing or unreadable entries read as an empty cell / an unshown key.
std::vector<SavedCell> ParseSavedCells(std::string_view text, std::size_t count);
std::vector<SavedKey> ParseSavedKeys(std::string_view text, std::size_t count);

}  // namespace lexitro
