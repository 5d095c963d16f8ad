/*
 * Converts the tracking record to a JSON object and back. Writing emits the whole record in a
 * fixed order. Reading is lenient: the ReadMember overload chosen by the field's type copies a
 * value only when it has the right kind and fits, and otherwise leaves the field as it was, so a
 * partly unusable record still loads as far as it can.
 */
#include "data/UserParam.h"

#include <cmath>
#include <limits>

namespace lexitro {
namespace {

using Json = nlohmann::ordered_json;

// An unset text becomes null while an empty one stays "", so the two remain distinct when read
// back.
Json Nullable(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// A number that no int holds would wrap around (or be undefined, for a float): it does not fit.
void ReadMember(const Json& json, const char* name, int& out) {
  const auto it = json.find(name);
  if (it == json.end() || !it->is_number()) return;
  // Compared as a double, which holds both int limits exactly: 2147483647 is taken, 2147483648
  // leaves the member alone.
  const double value = it->get<double>();
  if (value >= static_cast<double>(std::numeric_limits<int>::min()) &&
      value <= static_cast<double>(std::numeric_limits<int>::max())) {
    out = it->get<int>();
  }
}

// Likewise for a float: a number beyond its range (or one the text made infinite) does not fit.
void ReadMember(const Json& json, const char* name, float& out) {
  const auto it = json.find(name);
  if (it == json.end() || !it->is_number()) return;
  const double value = it->get<double>();
  // 1e39 is a finite double but past the largest float, about 3.4e38, so the cast is skipped.
  if (std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())) {
    out = static_cast<float>(value);
  }
}

void ReadMember(const Json& json, const char* name, std::optional<std::string>& out) {
  const auto it = json.find(name);
  if (it == json.end()) return;
  if (it->is_string()) {
    out = it->get<std::string>();
  } else if (it->is_null()) {
    // A null clears a text the record already held; a number or any other kind changes nothing.
    out.reset();
  }
}

}  // namespace

void to_json(Json& json, const UserParam& p) {
  // Starts from an empty object, because ordered_json keeps insertion order and the assignments
  // below thus set the order of the text.
  json = Json::object();
  json["currentLevel"] = p.currentLevel;
  json["keyWord"] = Nullable(p.keyWord);
  json["difficult"] = Nullable(p.difficult);
  json["elo"] = p.elo;
  json["guessLine"] = p.guessLine;
  json["timePlay"] = p.timePlay;
  json["skipUsed"] = p.skipUsed;
  json["searchUsed"] = p.searchUsed;
  json["targetUsed"] = p.targetUsed;
  json["guessRightLine1"] = p.guessRightLine1;
  json["guessRightLine2"] = p.guessRightLine2;
  json["guessRightLine3"] = p.guessRightLine3;
  json["guessRightLine4"] = p.guessRightLine4;
  json["guessRightLine5"] = p.guessRightLine5;
  json["guessRightLine6"] = p.guessRightLine6;
}

void from_json(const Json& json, UserParam& p) {
  if (!json.is_object()) return;
  ReadMember(json, "currentLevel", p.currentLevel);
  ReadMember(json, "keyWord", p.keyWord);
  ReadMember(json, "difficult", p.difficult);
  ReadMember(json, "elo", p.elo);
  ReadMember(json, "guessLine", p.guessLine);
  ReadMember(json, "timePlay", p.timePlay);
  ReadMember(json, "skipUsed", p.skipUsed);
  ReadMember(json, "searchUsed", p.searchUsed);
  ReadMember(json, "targetUsed", p.targetUsed);
  ReadMember(json, "guessRightLine1", p.guessRightLine1);
  ReadMember(json, "guessRightLine2", p.guessRightLine2);
  ReadMember(json, "guessRightLine3", p.guessRightLine3);
  ReadMember(json, "guessRightLine4", p.guessRightLine4);
  ReadMember(json, "guessRightLine5", p.guessRightLine5);
  ReadMember(json, "guessRightLine6", p.guessRightLine6);
}

}  // namespace lexitro
