/*
 * Converts the ad configuration to JSON and back. Writing puts each field under its own name;
 * reading starts from a default record and lets each key it finds replace one field. The
 * ReadMember overloads do the replacing, and overload resolution picks the range-checked ones for
 * int and for lists of float. Failures travel as the JSON library's exceptions up to FromJsonText,
 * which turns them into an error text.
 */
#include "adsvocab/AdsNetworksConfig.h"

#include <cmath>
#include <limits>

namespace lexitro {

nlohmann::ordered_json AdsNetworksConfig::ToJson() const {
  // An ordered_json keeps keys as inserted, so the order of these assignments is the order in the
  // text; a plain json would sort them by name.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["indexType"] = static_cast<int>(indexType);
  json["delayToFirstInter"] = delayToFirstInter;
  json["interInterval"] = interInterval;
  json["interDelayAfterRewarded"] = interDelayAfterRewarded;
  // An empty list is still written, as [] rather than null.
  json["positions"] = nlohmann::ordered_json::array();
  for (const std::string& position : positions) json["positions"].push_back(position);
  json["adNetworks"] = adNetworks;
  json["adsNetworksShowRate"] = adsNetworksShowRate;
  json["logNetwork"] = logNetwork;
  return json;
}

std::string AdsNetworksConfig::ToJsonText() const { return ToJson().dump(); }

namespace {

// An absent key leaves the field as it was, which is how defaults survive; a value that cannot
// convert makes get_to throw.
template <typename T>
void ReadMember(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it != json.end()) it->get_to(field);
}

// A number that no int holds would wrap around (or be undefined, for a float): the record does not fit.
void ReadMember(const nlohmann::json& json, const char* key, int& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if (it->is_number()) {
    const double value = it->get<double>();
    // A double holds every 32-bit int exactly, so the bounds are sharp: 2147483647 passes and
    // 2147483648 throws.
    if (!(value >= static_cast<double>(std::numeric_limits<int>::min()) &&
          value <= static_cast<double>(std::numeric_limits<int>::max()))) {
      throw nlohmann::json::out_of_range::create(406, std::string(key) + " is out of range", &*it);
    }
  }
  it->get_to(field);
}

// Rates beyond a float's range would become infinity, which no JSON text can carry back.
void ReadMember(const nlohmann::json& json, const char* key, std::vector<float>& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  // Read as double first, so that a rate like 1e39 is still finite here and can be refused; float
  // ends near 3.4e38.
  const auto values = it->get<std::vector<double>>();
  std::vector<float> rates;
  for (const double value : values) {
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
      throw nlohmann::json::out_of_range::create(406, std::string(key) + " is out of range", &*it);
    }
    rates.push_back(static_cast<float>(value));
  }
  field = std::move(rates);
}

}  // namespace

std::optional<AdsNetworksConfig> AdsNetworksConfig::FromJsonText(const std::string& text,
                                                                 std::string& error) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) {
      error = "ads_config is not a JSON object";
      return std::nullopt;
    }
    AdsNetworksConfig config;
    // Goes through a plain int so that the int overload checks the range before the cast to the
    // enum.
    int indexType = static_cast<int>(config.indexType);
    ReadMember(json, "indexType", indexType);
    config.indexType = static_cast<AdsNetworkIndexType>(indexType);
    ReadMember(json, "delayToFirstInter", config.delayToFirstInter);
    ReadMember(json, "interInterval", config.interInterval);
    ReadMember(json, "interDelayAfterRewarded", config.interDelayAfterRewarded);
    ReadMember(json, "positions", config.positions);
    ReadMember(json, "adNetworks", config.adNetworks);
    ReadMember(json, "adsNetworksShowRate", config.adsNetworksShowRate);
    ReadMember(json, "logNetwork", config.logNetwork);
    // On success `error` is left untouched, so callers must judge by the returned optional.
    return config;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace lexitro
