#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/SDKDataAssets.h"

namespace lexitro {

// The build's settings file, assets/settings.json: the app's identity, the maker's pages and
// servers, the ad configuration mode, the outside services' keys and the local mediation SDK's
// defaults. Keys missing from the file keep the built-in values below.
struct BuildSettings {
  std::string productName = "Lexitro - Fun Word Puzzle";
  std::string packageId = "com.lexitro.wordpuzzle";  // also the app's page in the store
  std::string adsMode = "REMOTE_CONFIG";  // or "SERVER_TAMBER"
  std::string gameLink = "https://lexitro.example/app";
  std::string serverBaseUrl = "http://127.0.0.1:8787";  // empty: no server, the game runs offline
  // Empty: "{serverBaseUrl}/remote-config", so that a new server address moves both.
  std::string remoteConfigUrl;
  double httpConnectTimeoutSeconds = 10.0;
  double httpTotalTimeoutSeconds = 30.0;
  // "mediationAppKey", "attributionKey", "attributionAppId", "adNetworkAppId", "bannerPosition",
  // and the pages the settings open, "privacyUrl" and "termOfUseUrl" (web addresses only)
  SDKDataAssets sdk;
  nlohmann::json localMediation = nlohmann::json::object();  // read by the local mediation SDK

  // Reads the members present; a member of the wrong type is skipped and named in `problems`.
  static BuildSettings FromJson(const nlohmann::json& json, std::string& problems);
  // The file at `path`; a missing or unreadable file gives the built-in values and a problem.
  static BuildSettings Load(const std::string& path, std::string& problems);
  std::string RemoteConfigAddress() const;
  // Points both the maker's server and the remote configuration at `url`; false, with `problem`
  // set, when `url` is no address the game may ask.
  bool SetServer(const std::string& url, std::string& problem);
  // What the game runs with: assets/settings.json, read once (problems are logged as a warning),
  // unless a program installed other settings.
  static const BuildSettings& Current();
  static void Install(BuildSettings settings);
};

}  // namespace lexitro
