#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lexitro {

// How the next ad network is picked among the active ones.
enum class AdsNetworkIndexType { WATER_FALL = 0, RANDOM = 1 };

// The ad configuration read from the remote key "ads_config": a JSON object whose keys are the
// field names, in the order declared here. A key missing from the stored JSON keeps its default.
struct AdsNetworksConfig {
  AdsNetworkIndexType indexType = AdsNetworkIndexType::RANDOM;  // stored as its integer
  int delayToFirstInter = 60;          // seconds after the first run with no interstitial
  int interInterval = 25;              // seconds, minimum between interstitials
  int interDelayAfterRewarded = 20;    // seconds, minimum from a rewarded video to the next interstitial
  std::vector<std::string> positions;  // carried, not used
  std::vector<std::string> adNetworks{"ironsource", "maxapplovin"};  // codes, in order of preference
  std::vector<float> adsNetworksShowRate{0.5f, 0.5f};                // carried, not used
  std::vector<std::string> logNetwork{"firebase"};                   // carried, not used

  nlohmann::ordered_json ToJson() const;
  // The compact JSON text; a new record gives the built-in default of "ads_config".
  std::string ToJsonText() const;

  // Parses a stored text. Gives nothing and fills `error` when the text is not a JSON object or a
  // member has the wrong type; never throws.
  static std::optional<AdsNetworksConfig> FromJsonText(const std::string& text, std::string& error);
};

}  // namespace lexitro
