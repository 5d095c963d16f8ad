/*
 * Builds the answer pools from JSON text and looks them up by difficulty.
 */
#include "words/WordPoolSO.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "words/TextResource.h"

namespace lexitro {

const WordList* WordPoolSO::Pool(Difficult diff) const {
  const auto it = Pools.find(diff);
  // The pointer leads into Pools, so it must not outlive this object.
  return it == Pools.end() ? nullptr : &it->second;
}

std::optional<WordPoolSO> WordPoolSO::FromJson(std::string_view text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Error("answer pools: not a JSON object");
    return std::nullopt;
  }
  WordPoolSO asset;
  for (const auto& [key, value] : root.items()) {
    const std::optional<Difficult> diff = ParseDifficult(key);
    // Skipped before the type test, so an unknown key may hold a value of any type.
    if (!diff) continue;
    if (!value.is_array()) {
      engine::Log::Error("answer pools: " + key + " is not a list");
      // One known difficulty with a wrong type rejects the whole asset.
      return std::nullopt;
    }
    // This creates the entry even for an empty array, so Pool can return a list without words.
    WordList& list = asset.Pools[*diff];
    for (const auto& word : value) {
      if (word.is_string()) list.wordList.push_back(word.get<std::string>());
    }
  }
  return asset;
}

std::optional<WordPoolSO> WordPoolSO::Load() {
  const std::optional<std::string> text = LoadWordsFile(kFileName);
  if (!text) return std::nullopt;
  return FromJson(*text);
}

}  // namespace lexitro
