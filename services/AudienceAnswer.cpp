/*
 * Reads the server's audience answer into plain data without applying it. ParseAudienceAnswer
 * checks the outer shape, then hands each array item to ReadEntry, which reads the members in a
 * fixed order and counts how far it got. The number readers signal a bad member by throwing
 * BadMember; ReadEntry catches it, so one bad entry ends there while the entries after it are
 * still read. Problems of both levels collect in the answer's one list.
 */
#include "services/AudienceAnswer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/OutsideJson.h"

namespace lexitro {
namespace {

using Json = nlohmann::json;

// Thrown by the member readers and caught in ReadEntry; `what` becomes part of the problem line.
struct BadMember {
  std::string what;
};

bool IsKnownPosition(int id) { return id == 1 || id == 2 || id == 3 || id == 4 || id == 6 || id == 8; }

// Cuts toward zero, then limits to the int range, because casting a double outside that range is
// undefined: 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
int ClampToInt(double value) {
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  return static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
}

// The whole text must be one finite number: " +12.5 " gives 12.5, while "12s", "" and "inf" give
// none.
std::optional<double> NumericText(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A member read as a whole number of the server's; `fallback` when missing or null.
int ReadNumber(const Json& object, const char* key, int fallback) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return fallback;
  if (found->is_number_integer()) {
    // Values above the signed 64-bit maximum are stored unsigned; reading them as signed would
    // turn them negative and clamp to the wrong end.
    const auto wide = found->is_number_unsigned() ? static_cast<double>(found->get<std::uint64_t>())
                                                  : static_cast<double>(found->get<std::int64_t>());
    return ClampToInt(wide);
  }
  if (found->is_number_float()) return ClampToInt(found->get<double>());
  if (found->is_string()) {
    if (const auto value = NumericText(found->get_ref<const std::string&>())) return ClampToInt(*value);
  }
  // Booleans, arrays, objects and text that is no number end up here.
  throw BadMember{std::string(key) + " is not a number: " + found->dump()};
}

int ReadSeconds(const Json& object, const char* key, int fallback) {
  return std::max(0, ReadNumber(object, key, fallback));
}

std::optional<MediationWeights> ReadMediations(const Json& entry) {
  const auto found = entry.find("mediations");
  // No object and an object without known codes differ: the first gives none, the second gives
  // three weights of 0.
  if (found == entry.end() || found->is_null()) return std::nullopt;
  if (!found->is_object()) throw BadMember{"mediations is not an object: " + found->dump()};
  MediationWeights weights;
  weights.ironsource = std::max(0, ReadNumber(*found, "ironsource", 0));
  weights.mopub = std::max(0, ReadNumber(*found, "mopub", 0));
  weights.maxapplovin = std::max(0, ReadNumber(*found, "maxapplovin", 0));
  return weights;
}

AudienceEntry ReadEntry(const Json& json, std::vector<std::string>& problems) {
  AudienceEntry entry;
  // The field starts at 5, so it must drop to 0 before the first read can fail.
  entry.valuesRead = 0;
  try {
    if (!json.is_object()) throw BadMember{"not an object: " + json.dump()};
    entry.positionId = ReadNumber(json, "positionId", 0);
    entry.knownPosition = IsKnownPosition(entry.positionId);
    // An unknown place is only noted; the entry's other values are still read.
    if (!entry.knownPosition) problems.push_back("unknown positionId " + std::to_string(entry.positionId));
    entry.timeInterval = ReadSeconds(json, "interval", 0);
    // Raised only after a read succeeds. With "interval" 30 and "firstDelay" "abc", timeInterval
    // is 30, valuesRead stays 1 and the later fields keep their defaults.
    entry.valuesRead = 1;
    entry.firstDelay = ReadSeconds(json, "firstDelay", 0);
    entry.valuesRead = 2;
    entry.timeReward = ReadSeconds(json, "rewardVideoInterval", 0);
    entry.valuesRead = 3;
    entry.mediations = ReadMediations(json);
    entry.valuesRead = 4;
    entry.timeIntervalInGame = ReadSeconds(json, "intervalInGame", 120);
    entry.valuesRead = 5;
  } catch (const BadMember& bad) {
    problems.push_back("bad interstitial entry: " + bad.what);
  }
  return entry;
}

}  // namespace

AudienceAnswer ParseAudienceAnswer(std::string_view body) {
  AudienceAnswer answer;
  const std::optional<Json> parsed = engine::ParseOutsideJson(body);
  if (!parsed || !parsed->is_object()) {
    answer.problems.push_back("the audience answer is not a JSON object");
    return answer;
  }
  const Json& json = *parsed;
  const auto list = json.find("interstitials");
  // A missing or null list is a valid answer with no entries, unlike a list of the wrong type,
  // which leaves `readable` false.
  if (list == json.end() || list->is_null()) {
    answer.readable = true;
    return answer;
  }
  if (!list->is_array()) {
    answer.problems.push_back("interstitials is not an array: " + list->dump());
    return answer;
  }
  answer.readable = true;
  answer.interstitialsText = list->dump();
  for (const Json& item : *list) answer.interstitials.push_back(ReadEntry(item, answer.problems));
  return answer;
}

}  // namespace lexitro
