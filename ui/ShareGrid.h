#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vocab/Vocabulary.h"

namespace lexitro {

// One line of a shared text, as the share sheet draws it: a row of the result grid (a line made only
// of the mark squares), drawn as coloured tiles because the fonts tint those squares in one colour,
// or plain text.
struct ShareLine {
  std::string text;                // the line without its line break
  std::vector<LetterState> marks;  // a grid row's marks in order; empty for a text line

  bool IsGridRow() const { return !marks.empty(); }
};

// `text` cut at its line breaks ("\n" or "\r\n"), each line told apart. The squares of both palettes
// count: U+1F7E9 and U+1F7E7 the right place, U+1F7E8 and U+1F7E6 elsewhere, U+2B1B not in the word.
std::vector<ShareLine> SplitShareLines(std::string_view text);

}  // namespace lexitro
