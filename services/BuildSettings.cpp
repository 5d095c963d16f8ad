/*
 * Turns a JSON settings file into a BuildSettings and keeps the copy the game runs with. Load
 * parses the text and hands it to FromJson, which starts from the built-in values and lets small
 * readers overwrite one field each; a rejected value leaves the built-in one in place and adds a
 * text to `problems`. Current and Install share one static object, filled from settings.json on
 * first use.
 */
#include "services/BuildSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"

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

void ReadSeconds(const nlohmann::json& json, const char* key, double& field, std::string& problems) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  // Written as "not above 0" so that a NaN is refused too. 600 is accepted, 0 and 600.5 are not.
  if (!it->is_number() || !(it->get<double>() > 0) || it->get<double>() > 600) {
    Problem(problems, std::string(key) + " must be a number of seconds above 0, at most 600");
    return;
  }
  field = it->get<double>();
}

void ReadAddress(const nlohmann::json& json, const char* key, std::string& field, std::string& problems) {
  // Starting from the present value lets one comparison cover three cases: a missing key, a value
  // that is no text (already reported by ReadText) and a text equal to the built-in one. All three
  // leave the field as it is and skip the address check.
  std::string value = field;
  ReadText(json, key, value, problems);
  if (value == field) return;
  if (value.empty()) {  // no server: every request fails at once, as with no network
    field.clear();
    return;
  }
  std::string why;
  if (!engine::HttpUrlAllowed(value, &why)) {
    Problem(problems, std::string(key) + " " + value + ": " + why);
    return;
  }
  field = value;
}

// A page the player's browser opens: only a web address.
void ReadWebPage(const nlohmann::json& json, const char* key, std::string& field, std::string& problems) {
  std::string value = field;
  ReadText(json, key, value, problems);
  if (value == field) return;
  // An empty text gets no special case here, unlike in ReadAddress: it goes through the same check
  // as other values.
  if (engine::ClassifyAddress(value) != engine::AddressKind::Web) {
    Problem(problems, std::string(key) + " " + value + ": not an http or https address");
    return;
  }
  field = value;
}

BuildSettings& InstalledSettings() {
  // The first call loads the file, even when that call comes from Install; later calls return the
  // same object.
  static BuildSettings current = [] {
    std::string problems;
    BuildSettings settings = BuildSettings::Load(engine::AssetPath("settings.json"), problems);
    if (!problems.empty()) engine::Log::Warning("settings.json: " + problems);
    return settings;
  }();
  return current;
}

}  // namespace

BuildSettings BuildSettings::FromJson(const nlohmann::json& json, std::string& problems) {
  BuildSettings settings;
  // Drops what the caller's string held, so that after the call it names this reading's problems
  // only.
  problems.clear();
  if (!json.is_object()) {
    Problem(problems, "the settings are not a JSON object");
    return settings;
  }
  ReadText(json, "productName", settings.productName, problems);
  ReadText(json, "packageId", settings.packageId, problems);
  ReadText(json, "adsMode", settings.adsMode, problems);
  // Checked after the read, so the text has already replaced the default; an unknown mode is named
  // first and then put back to the built-in one.
  if (settings.adsMode != "REMOTE_CONFIG" && settings.adsMode != "SERVER_TAMBER") {
    Problem(problems, "adsMode must be REMOTE_CONFIG or SERVER_TAMBER, not " + settings.adsMode);
    settings.adsMode = BuildSettings{}.adsMode;
  }
  ReadText(json, "gameLink", settings.gameLink, problems);
  ReadAddress(json, "serverBaseUrl", settings.serverBaseUrl, problems);
  ReadAddress(json, "remoteConfigUrl", settings.remoteConfigUrl, problems);
  ReadSeconds(json, "httpConnectTimeoutSeconds", settings.httpConnectTimeoutSeconds, problems);
  ReadSeconds(json, "httpTotalTimeoutSeconds", settings.httpTotalTimeoutSeconds, problems);
  ReadText(json, "mediationAppKey", settings.sdk.ironSourceKey, problems);
  ReadText(json, "attributionKey", settings.sdk.appsflyerKey, problems);
  ReadText(json, "attributionAppId", settings.sdk.appleAppId, problems);
  ReadText(json, "adNetworkAppId", settings.sdk.admobAppId, problems);
  ReadText(json, "mediationAppKeyiOS", settings.sdk.ironSourceKeyiOS, problems);
  ReadWebPage(json, "privacyUrl", settings.sdk.policyUrl, problems);
  ReadWebPage(json, "termOfUseUrl", settings.sdk.termOfUseUrl, problems);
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
  // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
  // below.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    problems = path + " is not JSON";
    return BuildSettings{};
  }
  return FromJson(json, problems);
}

std::string BuildSettings::RemoteConfigAddress() const {
  if (!remoteConfigUrl.empty() || serverBaseUrl.empty()) return remoteConfigUrl;
  std::string base = serverBaseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/remote-config";
}

bool BuildSettings::SetServer(const std::string& url, std::string& problem) {
  std::string why;
  if (!engine::HttpUrlAllowed(url, &why)) {
    problem = url + ": " + why;
    return false;
  }
  serverBaseUrl = url;
  // An explicit address left here would keep winning in RemoteConfigAddress, and the configuration
  // would not follow the new server.
  remoteConfigUrl.clear();
  return true;
}

const BuildSettings& BuildSettings::Current() { return InstalledSettings(); }

// Assigns into the shared object, so a reference obtained earlier from Current sees the new
// values.
void BuildSettings::Install(BuildSettings settings) { InstalledSettings() = std::move(settings); }

}  // namespace lexitro
