/*
 * Turns formats, errors and impressions into text, and holds the one installed SDK that the three
 * accessors at the end share.
 */
#include "ads/mediation/MediationSdk.h"

#include <nlohmann/json.hpp>

namespace lexitro::mediation {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
  }
  return "unknown";
}

// Compares with FormatName's own output, so the two cannot drift apart. Case matters: "Banner"
// gives nullopt.
std::optional<AdFormat> ParseFormat(const std::string& name) {
  for (AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner}) {
    if (name == FormatName(format)) return format;
  }
  return std::nullopt;
}

std::string AdError::ToString() const { return "code " + std::to_string(code) + ": " + description; }

std::string ImpressionData::ToString() const {
  // The ordered type keeps the keys in this order, and the null start keeps "revenue" present when
  // there is none.
  nlohmann::ordered_json json{{"instanceId", instanceId}, {"adUnit", adUnit},   {"adNetwork", adNetwork},
                              {"placement", placement},   {"country", country}, {"revenue", nullptr}};
  if (revenue) json["revenue"] = *revenue;
  return json.dump();
}

namespace {
std::shared_ptr<MediationSdk>& Installed() {
  static std::shared_ptr<MediationSdk> sdk;
  return sdk;
}
}  // namespace

// The raw pointer does not own the SDK; hold SharedMediationSdk() to keep it alive across a
// replacement.
MediationSdk* GetMediationSdk() { return Installed().get(); }
std::shared_ptr<MediationSdk> SharedMediationSdk() { return Installed(); }
void SetMediationSdk(std::shared_ptr<MediationSdk> sdk) { Installed() = std::move(sdk); }

}  // namespace lexitro::mediation
