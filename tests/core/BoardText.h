#pragma once

#include <initializer_list>
#include <string>

namespace lexitro {

// Rows of a letters text: "SLATE:IICIC" is a submitted row with its marks (C, W, I, or ? for
// Unknown), "-R--E" a row holding only the letters shown (as revealed in place); missing rows are
// empty.
inline std::string Board(std::initializer_list<const char*> rows) {
  std::string text;
  int count = 0;
  for (const char* row : rows) {
    const std::string r = row;
    const bool marked = r.size() == 11 && r[5] == ':';
    for (int p = 0; p < 5; ++p) {
      if (r[static_cast<std::size_t>(p)] == '-') {
        text += "-;Unknown|";
        continue;
      }
      const char m = marked ? r[static_cast<std::size_t>(6 + p)] : 'C';
      text += std::string(1, r[static_cast<std::size_t>(p)]) + ";" +
              (m == 'C' ? "Correct" : m == 'W' ? "WrongLocation" : m == 'I' ? "Incorrect" : "Unknown") + "|";
    }
    ++count;
  }
  for (; count < 6; ++count) text += "-;Unknown|-;Unknown|-;Unknown|-;Unknown|-;Unknown|";
  return text;
}

}  // namespace lexitro
