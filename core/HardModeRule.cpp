/*
 * Gathers what the marked rows have revealed, then tests the guess against it. The first stage
 * fills two tables: the letter fixed at each place, and the number of copies needed of each found
 * letter. The second stage checks the places before the counts and returns at the first failure,
 * so a guess breaking several rules gets one message.
 */
#include "core/HardModeRule.h"

#include <algorithm>
#include <array>
#include <utility>

#include "vocab/Const.h"

namespace lexitro {
namespace {

constexpr std::array<const char*, Const::WORD_LENGTH> kOrdinals = {"1st", "2nd", "3rd", "4th", "5th"};

bool IsFound(LetterState mark) { return mark == LetterState::Correct || mark == LetterState::WrongLocation; }

}  // namespace

std::optional<std::string> FirstBrokenHardModeRule(std::string_view guess, const std::vector<SavedCell>& cells) {
  constexpr std::size_t kLength = Const::WORD_LENGTH;
  std::array<char, kLength> inPlace{};
  // Letters in the order first found, each with the most copies one row has shown.
  std::vector<std::pair<char, int>> needed;
  // Only full rows are read; leftover cells at the end are ignored.
  for (std::size_t start = 0; start + kLength <= cells.size(); start += kLength) {
    // Copies are counted within one row because another row may show the same copy again. One E in
    // the first row and two in the next need two, not three.
    std::vector<std::pair<char, int>> row;
    for (std::size_t p = 0; p < kLength; ++p) {
      const SavedCell& cell = cells[start + p];
      if (!IsFound(cell.mark) || cell.letter < 'A' || cell.letter > 'Z') continue;
      if (cell.mark == LetterState::Correct) inPlace[p] = cell.letter;
      auto it = std::find_if(row.begin(), row.end(), [&](const auto& n) { return n.first == cell.letter; });
      if (it == row.end()) {
        row.emplace_back(cell.letter, 1);
      } else {
        ++it->second;
      }
    }
    for (const auto& [letter, count] : row) {
      const char wanted = letter;  // a lambda cannot capture a structured binding before C++20 in clang 14
      auto it = std::find_if(needed.begin(), needed.end(), [&](const auto& n) { return n.first == wanted; });
      if (it == needed.end()) {
        needed.emplace_back(letter, count);
      } else {
        it->second = std::max(it->second, count);
      }
    }
  }

  for (std::size_t p = 0; p < kLength; ++p) {
    // A zero entry means nothing is fixed there. A guess too short to reach a fixed place breaks
    // the rule.
    if (inPlace[p] && (p >= guess.size() || guess[p] != inPlace[p])) {
      return std::string(kOrdinals[p]) + " letter must be " + inPlace[p];
    }
  }
  for (const auto& [letter, count] : needed) {
    if (std::count(guess.begin(), guess.end(), letter) >= count) continue;
    if (count == 1) return std::string("Guess must contain ") + letter;
    return "Guess must contain " + std::to_string(count) + " " + letter + "s";
  }
  return std::nullopt;
}

}  // namespace lexitro
