#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace lexitro {

class WordPoolSO;

// The guess dictionary: every accepted word in lower case, loaded once from a text resource (one
// word per line; case and surrounding white space do not matter) and held as a hash set.
class WordGameDict {
 public:
  // The full authoring list; the game itself loads "word5Dict".
  static constexpr const char* dictTextName = "words";

  WordGameDict();
  explicit WordGameDict(const std::string& resourceName, const WordPoolSO* pool = nullptr);

  // Loads the resource into a fresh set and logs "Time total {0}" with the seconds it took. The
  // five-letter file that the full list would feed is built by tools/wordlists, never here.
  void InitializeDictionary(const std::string& filename, const WordPoolSO* pool);
  // The same from text already in memory: split at every line feed, each piece through TrimLower.
  void InitializeFromText(std::string_view text);

  // Whether the word, through TrimLower, is in the set; a word shorter than minLength is refused
  // with the debug line "below min: {word} {length} {minLength}".
  bool CheckWord(std::string_view word, int minLength) const;

  const std::unordered_set<std::string>& GetWord() const { return words; }
  const std::string& DictText() const { return dictText; }

 private:
  std::unordered_set<std::string> words;
  std::string dictText;  // name of the resource the set was read from
};

}  // namespace lexitro
