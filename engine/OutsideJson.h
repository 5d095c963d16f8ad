#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deep JSON from outside may nest: far beyond any the game reads or writes itself.
inline constexpr int kMaxOutsideJsonDepth = 64;

// Reads JSON that came from outside the program (a server's answer, a file). Malformed text, and
// text nested deeper than `maxDepth` arrays and objects, give nullopt: writing or comparing a value
// walks it recursively, so a deep one could otherwise exhaust the stack.
std::optional<nlohmann::json> ParseOutsideJson(std::string_view text, int maxDepth = kMaxOutsideJsonDepth);
std::optional<nlohmann::ordered_json> ParseOutsideOrderedJson(std::string_view text,
                                                              int maxDepth = kMaxOutsideJsonDepth);

// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted.
int JsonNestingDepth(std::string_view text);

}  // namespace engine
