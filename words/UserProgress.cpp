/*
 * Writes a word list to the preferences under one key and rebuilds it from there.
 */
#include "words/UserProgress.h"

#include <nlohmann/json.hpp>

#include "data/SDKPlayerPrefs.h"
#include "engine/Log.h"

namespace lexitro {

void UserProgress::Save(const WordList& wordList) {
  // dump() throws on invalid UTF-8, before the stored value is touched.
  const std::string json = nlohmann::json(wordList.wordList).dump();
  SDKPlayerPrefs::SetString(kKey, json);
  engine::Log::Debug("save done " + json);
}

std::optional<WordList> UserProgress::Load() {
  const std::string text = SDKPlayerPrefs::GetString(kKey, "");
  if (text.empty()) {
    engine::Log::Debug("have no save");
    return std::nullopt;
  }
  engine::Log::Debug("have save " + text);
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Malformed text was parsed to a discarded value, so it ends here too.
  if (!parsed.is_array()) {
    engine::Log::Warning("user_progress_gameplay is no JSON array");
    return std::nullopt;
  }
  // The stored text "[]" gives an empty list, not nullopt; entries that are not strings are
  // skipped.
  WordList list;
  for (const auto& item : parsed) {
    if (item.is_string()) list.wordList.push_back(item.get<std::string>());
  }
  return list;
}

}  // namespace lexitro
