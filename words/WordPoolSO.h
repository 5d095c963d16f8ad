#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "vocab/Vocabulary.h"
#include "words/WordList.h"

namespace lexitro {

using WordDict = std::map<Difficult, WordList>;

// The answer pools, one list per difficulty, filled at authoring time (tools/wordlists) and shipped
// as words/pools.json: an object from each Difficult name to its array of upper-case words.
class WordPoolSO {
 public:
  static constexpr const char* kFileName = "pools.json";

  WordDict Pools;

  // The pool of a difficulty, or nullptr if the asset has none.
  const WordList* Pool(Difficult diff) const;

  // Parses the stored form; nullopt (with an error logged) for text that is not such an object.
  // Keys that name no difficulty are ignored; entries are kept exactly as stored.
  static std::optional<WordPoolSO> FromJson(std::string_view text);
  // The shipped asset.
  static std::optional<WordPoolSO> Load();
};

}  // namespace lexitro
