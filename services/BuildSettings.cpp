#include "services/BuildSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace lexitro {
namespace {

void Problem(std::string& problems, const std::string& what) {
  if (!problems.empty()) problems += "; ";
  problems += what;
}

void ReadText(const nlohmann::json& json, const char* key, std::string& field, std::string& problems) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_string()) {
    Problem(problems, std::string(key) + " must be a text");
    return;
  }
  field = it->get<std::string>();
}

}  // namespace

BuildSettings BuildSettings::FromJson(const nlohmann::json& json, std::string& problems) {
  BuildSettings settings;
  problems.clear();
  if (!json.is_object()) {
    Problem(problems, "the settings are not a JSON object");
    return settings;
  }
  ReadText(json, "packageId", settings.packageId, problems);
  ReadText(json, "adsMode", settings.adsMode, problems);
  if (settings.adsMode != "REMOTE_CONFIG" && settings.adsMode != "SERVER_TAMBER") {
    Problem(problems, "adsMode must be REMOTE_CONFIG or SERVER_TAMBER, not " + settings.adsMode);
    settings.adsMode = BuildSettings{}.adsMode;
  }
  ReadText(json, "gameLink", settings.gameLink, problems);
  ReadText(json, "serverBaseUrl", settings.serverBaseUrl, problems);
  ReadText(json, "remoteConfigUrl", settings.remoteConfigUrl, problems);
  ReadText(json, "mediationAppKey", settings.sdk.ironSourceKey, problems);
  ReadText(json, "mediationAppKeyiOS", settings.sdk.ironSourceKeyiOS, problems);
  ReadText(json, "privacyUrl", settings.sdk.policyUrl, problems);
  ReadText(json, "termOfUseUrl", settings.sdk.termOfUseUrl, problems);
  ReadText(json, "bannerPosition", settings.sdk.bannerPosition, problems);
  if (const auto it = json.find("localMediation"); it != json.end()) {
    if (it->is_object()) {
      settings.localMediation = *it;
    } else {
      Problem(problems, "localMediation must be an object");
    }
  }
  return settings;
}

BuildSettings BuildSettings::Load(const std::string& path, std::string& problems) {
  std::ifstream file(path);
  if (!file) {
    problems = "cannot read " + path;
    return BuildSettings{};
  }
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    problems = path + " is not JSON";
    return BuildSettings{};
  }
  return FromJson(json, problems);
}

const BuildSettings& BuildSettings::Shipped() {
  static const BuildSettings shipped = [] {
    std::string problems;
    BuildSettings settings = Load(engine::AssetPath("settings.json"), problems);
    if (!problems.empty()) engine::Log::Warning("settings.json: " + problems);
    return settings;
  }();
  return shipped;
}

}  // namespace lexitro
