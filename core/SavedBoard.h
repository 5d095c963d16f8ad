#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vocab/Vocabulary.h"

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

// Why a restored board of 30 cells cannot belong to `answer` (five letters A-Z), or nullopt when it
// can: every row above the current one is full, each of its marks is what evaluating the row gives,
// and no row above is all Correct; the current row holds only letters revealed in place (Search),
// with gaps allowed; no cell below it holds a letter.
std::optional<std::string> CheckSavedBoard(const std::vector<SavedCell>& cells, std::string_view answer);
std::vector<SavedKey> ParseSavedKeys(std::string_view text, std::size_t count);

}  // namespace lexitro
