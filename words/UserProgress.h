#pragma once

#include <optional>

#include "words/WordList.h"

namespace lexitro {

// A WordList kept in the preference store as the JSON array of its texts. No flow of the game
// reads or writes it yet.
class UserProgress {
 public:
  static constexpr const char* kKey = "user_progress_gameplay";

  // Stores the array and logs "save done " followed by the JSON.
  static void Save(const WordList& wordList);
  // Logs "have no save" and gives nullopt for a missing or empty key; otherwise logs "have save "
  // followed by the text. A text that is no array of texts gives nullopt too.
  static std::optional<WordList> Load();
};

}  // namespace lexitro
