#pragma once

#include <string>
#include <vector>

namespace lexitro {

// A list of texts: one answer pool, or the saved gameplay progress.
struct WordList {
  std::vector<std::string> wordList;
};

}  // namespace lexitro
