/*
 * Measures nesting with a flat scan before parsing, so text that is too deep never reaches the
 * JSON parser.
 */
#include "engine/OutsideJson.h"

#include <algorithm>

namespace engine {

// Brackets inside strings are skipped, and an escaped quote does not end a string: [{"a":"[["}]
// gives 2. Whether brackets match is left to the parser.
int JsonNestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

namespace {

template <class JsonType>
std::optional<JsonType> Parse(std::string_view text, int maxDepth) {
  if (JsonNestingDepth(text) > maxDepth) return std::nullopt;
  // The false turns exceptions off, so malformed text comes back as a discarded value and ends as
  // nullopt.
  JsonType json = JsonType::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace

std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, int maxDepth) {
  return Parse<nlohmann::json>(text, maxDepth);
}

std::optional<nlohmann::ordered_json> ParseOutsideOrderedJson(std::string_view text, int maxDepth) {
  return Parse<nlohmann::ordered_json>(text, maxDepth);
}

}  // namespace engine
