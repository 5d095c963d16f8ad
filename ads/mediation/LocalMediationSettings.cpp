/*
 * Looks up the settings block of one ad format and builds a whole settings object from JSON, laid
 * field by field over the defaults. Each reader leaves its field alone when the key is absent or
 * the value is bad; a bad value also adds a phrase to the shared `problems` text, and reading goes
 * on with the next key. The failure switches `failLoads` and `failNextShow` are not read from
 * JSON, so they start at their defaults.
 */
#include "ads/mediation/LocalMediationSettings.h"

#include <cmath>

namespace lexitro::mediation {

LocalFormatSettings& LocalMediationSettings::Of(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return rewarded;
    case AdFormat::Interstitial: return interstitial;
    case AdFormat::Banner: return banner;
  }
  // Reached only by a value outside the enum; it still gives the caller a valid reference.
  return interstitial;
}

// Casting const away is sound because the other overload only picks a member and writes nothing;
// the result is const again.
const LocalFormatSettings& LocalMediationSettings::Of(AdFormat format) const {
  return const_cast<LocalMediationSettings*>(this)->Of(format);
}

namespace {

using Json = nlohmann::json;

void Problem(std::string& problems, const std::string& what) {
  if (!problems.empty()) problems += "; ";
  problems += what;
}

// Seconds: finite and not negative; a day at most, so that no timer waits for ever.
void ReadSeconds(const Json& json, const char* key, double& field, std::string& problems, const std::string& where) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  // The type test must come first, since get<double>() throws on a text. 86400 itself is accepted,
  // 86401 is not.
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 || it->get<double>() > 86400) {
    Problem(problems, where + key + " must be a number of seconds from 0 to 86400");
    return;
  }
  field = it->get<double>();
}

void ReadText(const Json& json, const char* key, std::string& field, std::string& problems, const std::string& where) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_string()) {
    Problem(problems, where + key + " must be a text");
    return;
  }
  field = it->get<std::string>();
}

void ReadFormat(const Json& json, const char* key, LocalFormatSettings& format, std::string& problems) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  // Prefixes the messages of nested keys, giving for example "rewarded.loadDelay must be a number
  // of seconds from 0 to 86400".
  const std::string where = std::string(key) + ".";
  if (!it->is_object()) {
    Problem(problems, std::string(key) + " must be an object");
    return;
  }
  if (const auto fill = it->find("fill"); fill != it->end()) {
    if (fill->is_boolean()) {
      format.fill = fill->get<bool>();
    } else {
      Problem(problems, where + "fill must be true or false");
    }
  }
  ReadSeconds(*it, "loadDelay", format.loadDelay, problems, where);
  ReadSeconds(*it, "adSeconds", format.adSeconds, problems, where);
  ReadText(*it, "adUnit", format.adUnit, problems, where);
}

}  // namespace

LocalMediationSettings LocalMediationSettings::FromJson(const nlohmann::json& json, std::string& problems) {
  LocalMediationSettings settings;
  // Drops what the caller's string held, so that empty afterwards means nothing was refused.
  problems.clear();
  if (!json.is_object()) {
    Problem(problems, "localMediation must be an object");
    return settings;
  }
  ReadFormat(json, "interstitial", settings.interstitial, problems);
  ReadFormat(json, "rewarded", settings.rewarded, problems);
  ReadFormat(json, "banner", settings.banner, problems);
  ReadText(json, "network", settings.network, problems, "");
  ReadText(json, "country", settings.country, problems, "");
  ReadSeconds(json, "rewardedRetrySeconds", settings.rewardedRetrySeconds, problems, "");
  if (const auto it = json.find("revenue"); it != json.end()) {
    // An explicit null turns revenue off, while a missing key keeps the default of 0.0012.
    if (it->is_null()) {
      settings.revenue.reset();
    } else if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0) {
      settings.revenue = it->get<double>();
    } else {
      Problem(problems, "revenue must be a number from 0, or null");
    }
  }
  return settings;
}

}  // namespace lexitro::mediation
