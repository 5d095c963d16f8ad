#include "ui/ShareGrid.h"

#include <array>
#include <optional>
#include <utility>

namespace lexitro {
namespace {

struct Square {
  std::string_view utf8;
  LetterState mark;
};

constexpr std::array<Square, 5> kSquares{{
    {"\xF0\x9F\x9F\xA9", LetterState::Correct},        // U+1F7E9
    {"\xF0\x9F\x9F\xA7", LetterState::Correct},        // U+1F7E7, the high-contrast palette's
    {"\xF0\x9F\x9F\xA8", LetterState::WrongLocation},  // U+1F7E8
    {"\xF0\x9F\x9F\xA6", LetterState::WrongLocation},  // U+1F7E6, the high-contrast palette's
    {"\xE2\xAC\x9B", LetterState::Incorrect},          // U+2B1B
}};

// The marks of a line made only of squares; nullopt for any other line (an empty one included).
std::optional<std::vector<LetterState>> GridMarks(std::string_view line) {
  std::vector<LetterState> marks;
  while (!line.empty()) {
    bool matched = false;
    for (const Square& square : kSquares) {
      if (line.substr(0, square.utf8.size()) == square.utf8) {
        marks.push_back(square.mark);
        line.remove_prefix(square.utf8.size());
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
  }
  if (marks.empty()) return std::nullopt;
  return marks;
}

}  // namespace

std::vector<ShareLine> SplitShareLines(std::string_view text) {
  std::vector<ShareLine> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ShareLine split{std::string(line), {}};
    if (auto marks = GridMarks(line)) split.marks = std::move(*marks);
    lines.push_back(std::move(split));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace lexitro
