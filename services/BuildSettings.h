#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/SDKDataAssets.h"

namespace lexitro {

// The build's settings file, assets/settings.json: the app's identity, the maker's pages and
// servers, the ad configuration mode, the outside services' keys and the local mediation SDK's
// defaults. Keys missing from the file keep the built-in values below.
struct BuildSettings {
  std::string packageId = "com.lexitro.wordpuzzle";
  std::string adsMode = "REMOTE_CONFIG";  // or "SERVER_TAMBER"
  std::string gameLink = "https://lexitro.example/app";
  std::string serverBaseUrl = "http://127.0.0.1:8765";
  std::string remoteConfigUrl = "http://127.0.0.1:8765/remote-config";
  SDKDataAssets sdk;  // "mediationAppKey", "privacyUrl", "termOfUseUrl", "bannerPosition"
  nlohmann::json localMediation = nlohmann::json::object();  // read by the local mediation SDK

  // Reads the members present; a member of the wrong type is skipped and named in `problems`.
  static BuildSettings FromJson(const nlohmann::json& json, std::string& problems);
  // The file at `path`; a missing or unreadable file gives the built-in values and a problem.
  static BuildSettings Load(const std::string& path, std::string& problems);
  // assets/settings.json, read once; problems are logged as a warning.
  static const BuildSettings& Shipped();
};

}  // namespace lexitro
