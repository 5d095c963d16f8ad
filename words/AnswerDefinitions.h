#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lexitro {

// One sense of an answer: its part of speech ("noun", "verb", ...) and a short text. Both are empty
// when the answer has no definition.
struct AnswerDefinition {
  std::string partOfSpeech;
  std::string text;

  bool empty() const { return text.empty(); }
};

// The meanings of the answers, shipped as words/definitions.json (made by tools/definitions): an
// object from each upper-case answer to a list of senses {"pos": ..., "text": ...}, the one to show
// first.
class AnswerDefinitions {
 public:
  static constexpr const char* kFileName = "definitions.json";

  // Parses the stored form. A malformed asset or entry is logged and skipped, never fatal: the game
  // only loses that definition.
  static AnswerDefinitions FromJson(std::string_view text);
  // The shipped asset, read once per assets folder (the main scene's preload reads it first).
  static const AnswerDefinitions& Shipped();

  // The first sense of an answer in any case; empty when it has none.
  AnswerDefinition Definition(std::string_view word) const;
  const std::vector<AnswerDefinition>& Senses(std::string_view word) const;
  std::size_t size() const { return senses_.size(); }
  const std::map<std::string, std::vector<AnswerDefinition>>& all() const { return senses_; }

 private:
  std::map<std::string, std::vector<AnswerDefinition>> senses_;
};

// The first sense of the answer being played (UserData::CurrentWord) from the shipped asset: what the
// congratulations and answer panels show.
AnswerDefinition CurrentAnswerDefinition();

}  // namespace lexitro
