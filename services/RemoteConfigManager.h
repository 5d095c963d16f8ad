#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Signal.h"
#include "services/RemoteValue.h"

namespace lexitro {

struct RemoteConfigOptions {
  std::string address;  // where the configuration object is fetched; empty: every fetch fails
};

// Extra defaults another part may hand over before initialisation, in order.
using RemoteConfigParams = std::vector<std::pair<std::string, RemoteValue>>;

// The static facade over the remote-configuration service: the table of remote keys with their
// built-in defaults and the typed reads. Until the service is ready, reads answer from the caller's
// default or, without one, from the table.
class RemoteConfigManager {
 public:
  using Entry = std::pair<std::string, RemoteValue>;

  // The table: the ten keys in their fixed order, then any entries added from RemoteConfigParams.
  static const std::vector<Entry>& Defaults();
  static const RemoteValue* FindDefault(const std::string& key);

  // Empty at launch; the game supplies none.
  static void SetRemoteConfigParams(RemoteConfigParams params);
  static const std::optional<RemoteConfigParams>& GetRemoteConfigParams();
  // Adds each supplied entry whose key is not in the table yet (the first step of initialisation).
  static void AddRemoteConfigParamsToDefaults();

  // The service may be asked; set by the start-up sequence.
  static bool isFirebaseInitialized();
  static void SetFirebaseInitialized(bool initialized);

  static void SetOptions(RemoteConfigOptions options);
  // Hands the table to the service and starts the launch's one fetch; a second call does nothing.
  static void InitializeRemoteConfig();
  // The launch's fetch has ended, whether or not it brought values.
  static bool firebaseFectchComplete();
  // Raised once, on the main thread, when the fetch has ended and activation was requested.
  static engine::Signal<>& OnRemoteConfigDone();

  // With a caller's default: that default while the service is not ready.
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);
  static double GetDouble(const std::string& key, double defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  // Without one: the table's default in the requested type while the service is not ready.
  static std::int64_t GetLong(const std::string& key);
  static bool GetBool(const std::string& key);
  static double GetDouble(const std::string& key);
  static std::string GetString(const std::string& key);

  static std::string lastestVersion();  // "1.0.5" before ready
  static std::string appUpdateType();   // "Flexible" before ready
  static std::string updateMessage();   // "Please update the latest version!" before ready
  static bool enableForceUpdate();      // false before ready

  // Back to the launch state: not ready, the ten defaults only, no extra params, no fetch, no
  // listener; an answer still on its way is dropped.
  static void Reset();

 private:
  static RemoteValue TableValue(const std::string& key);
  // What the service answers for a key once it is ready.
  static RemoteValue ServiceValue(const std::string& key);
  static RemoteValue ValueOrTable(const std::string& key);
};

}  // namespace lexitro
