/*
 * Loads the answers' meanings from JSON into a map and looks them up in any letter case. Loading
 * and lookup both pass words through Upper, so keys and queries meet in the same form. Shipped
 * holds the parsed asset for the process, and CurrentAnswerDefinition queries it with the word
 * being played.
 */
#include "words/AnswerDefinitions.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/UserData.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "vocab/CommonFunctions.h"
#include "words/TextResource.h"

namespace lexitro {
namespace {

std::optional<AnswerDefinition> ParseSense(const nlohmann::json& sense) {
  if (!sense.is_object()) return std::nullopt;
  const auto pos = sense.find("pos");
  const auto text = sense.find("text");
  if (pos == sense.end() || text == sense.end() || !pos->is_string() || !text->is_string()) return std::nullopt;
  AnswerDefinition out{pos->get<std::string>(), text->get<std::string>()};
  // An empty part of speech is accepted, but an empty text is not: AnswerDefinition::empty() looks
  // at the text alone and would report such a sense as no definition.
  if (out.text.empty()) return std::nullopt;
  return out;
}

std::string Upper(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    // Changes ASCII letters only, whatever the locale, and leaves the bytes of multi-byte
    // characters intact.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

AnswerDefinitions AnswerDefinitions::FromJson(std::string_view text) {
  AnswerDefinitions out;
  // With exceptions off, a syntax error yields a discarded value, which is no object and so fails
  // the next test.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Error("answer definitions: not a JSON object");
    return out;
  }
  for (const auto& [word, senses] : root.items()) {
    std::vector<AnswerDefinition> parsed;
    if (senses.is_array()) {
      for (const auto& sense : senses) {
        if (auto one = ParseSense(sense)) parsed.push_back(std::move(*one));
      }
    }
    // An entry with some bad senses is logged yet keeps the good ones: of three senses with one
    // malformed, two are stored. An empty list is logged and stores nothing.
    if (parsed.empty() || (senses.is_array() && parsed.size() != senses.size())) {
      engine::Log::Error("answer definitions: malformed entry " + word);
    }
    if (!parsed.empty()) out.senses_[Upper(word)] = std::move(parsed);
  }
  return out;
}

const AnswerDefinitions& AnswerDefinitions::Shipped() {
  struct Loaded {
    AnswerDefinitions definitions;
    std::string assetDir;  // a test that moves the assets gets its own
  };
  static std::unique_ptr<Loaded> loaded;
  // A missing file is remembered too, as an empty set, so it is not read again for the same
  // folder. A change of folder replaces the old object and ends the life of references obtained
  // from it.
  if (!loaded || loaded->assetDir != engine::AssetDir()) {
    const std::optional<std::string> text = LoadWordsFile(kFileName);
    loaded = std::make_unique<Loaded>(Loaded{text ? FromJson(*text) : AnswerDefinitions{}, engine::AssetDir()});
  }
  return loaded->definitions;
}

const std::vector<AnswerDefinition>& AnswerDefinitions::Senses(std::string_view word) const {
  // Static, so that the reference returned for an unknown word stays valid after the call.
  static const std::vector<AnswerDefinition> kNone;
  const auto it = senses_.find(Upper(TrimLower(word)));
  return it == senses_.end() ? kNone : it->second;
}

AnswerDefinition AnswerDefinitions::Definition(std::string_view word) const {
  const std::vector<AnswerDefinition>& senses = Senses(word);
  return senses.empty() ? AnswerDefinition{} : senses.front();
}

AnswerDefinition CurrentAnswerDefinition() { return AnswerDefinitions::Shipped().Definition(UserData::CurrentWord()); }

}  // namespace lexitro
