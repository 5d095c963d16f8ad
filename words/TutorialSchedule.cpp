/*
 * Reads the tutorial schedule from JSON, all or nothing. Load passes the file's text to FromJson,
 * which checks the two words first, then the difficulties through ReadDifficult and ReadList. One
 * missing or mistyped field makes the result nullopt.
 */
#include "words/TutorialSchedule.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "words/TextResource.h"

namespace lexitro {
namespace {

std::optional<Difficult> ReadDifficult(const nlohmann::json& value) {
  return value.is_string() ? ParseDifficult(value.get<std::string>()) : std::nullopt;
}

// Entries read before a bad one stay in out, so the caller must discard it on false. An empty
// array is accepted.
bool ReadList(const nlohmann::json& root, const char* key, std::vector<Difficult>& out) {
  const auto it = root.find(key);
  if (it == root.end() || !it->is_array()) return false;
  for (const auto& item : *it) {
    const std::optional<Difficult> diff = ReadDifficult(item);
    if (!diff) return false;
    out.push_back(*diff);
  }
  return true;
}

}  // namespace

std::optional<TutorialSchedule> TutorialSchedule::FromJson(std::string_view text) {
  // Malformed text gives a discarded value instead of an exception, and is_object() is false for
  // it.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  TutorialSchedule schedule;
  // The object test comes first because value() throws on other types. A missing key becomes null,
  // which is no string.
  bool ok = root.is_object() && root.value("tutorialWord1", nlohmann::json()).is_string() &&
            root.value("tutorialWord2", nlohmann::json()).is_string();
  if (ok) {
    schedule.tutorialWord1 = root["tutorialWord1"].get<std::string>();
    schedule.tutorialWord2 = root["tutorialWord2"].get<std::string>();
    const std::optional<Difficult> level3 = ReadDifficult(root.value("diffLevel3", nlohmann::json()));
    ok = level3.has_value() && ReadList(root, "listDiff4To12Win", schedule.listDiff4To12Win) &&
         ReadList(root, "listDiff4To12Lose", schedule.listDiff4To12Lose);
    if (level3) schedule.diffLevel3 = *level3;
  }
  if (!ok) {
    engine::Log::Error("tutorial schedule: not the stored form");
    return std::nullopt;
  }
  return schedule;
}

std::optional<TutorialSchedule> TutorialSchedule::Load() {
  const std::optional<std::string> text = LoadWordsFile(kFileName);
  if (!text) return std::nullopt;
  return FromJson(*text);
}

}  // namespace lexitro
