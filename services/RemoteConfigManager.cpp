/*
 * Keeps one table of configuration keys with default values and answers typed reads from it or
 * from the values last activated. A single state object, built on first use, holds the table, the
 * extra entries, the ready flag and the progress of the fetch. Extra entries have to be supplied
 * before InitializeRemoteConfig, which merges them into the table and then starts the fetch. A
 * read looks at the ready flag first: when it is set, an active value wins over the table; when it
 * is not, the caller's default or the table answers. The ready flag and the fetch are independent
 * of each other.
 */
#include "services/RemoteConfigManager.h"

#include "adsvocab/AdsNetworksConfig.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/RemoteConfigService.h"
#include "services/StringConstants.h"

namespace lexitro {

namespace {

std::vector<RemoteConfigManager::Entry> BuiltInDefaults() {
  using S = StringConstants;
  // The written types choose the variant's alternative: the texts are wrapped as std::string so
  // that no literal can end up as a bool, and 50 is held as a 64-bit integer, not as a double.
  return {
      {S::ADS_CONFIG, std::string(AdsNetworksConfig{}.ToJsonText())},
      {S::CHECK_LEVEL_INTERNET_CONNECT, true},
      {S::ENABLE_SERVER_ANALYTICS, false},
      {S::ENABLE_SPLASH_ADS, true},
      {S::ENABLE_FORCE_UPDATE, true},
      {S::LATEST_VERSION, std::string("1.0.5")},
      {S::FORCE_UPDATE_TYPE, std::string("Flexible")},
      {S::UPDATE_MESSAGE, std::string("Please update the latest version!")},
      {S::KPI_THRESHOLD, 0.00001},
      {S::CHECKING_LEVEL_AMOUNT, std::int64_t{50}},
  };
}

// Reset assigns a fresh object, so a field added here goes back to its initial value without
// further code.
struct State {
  std::vector<RemoteConfigManager::Entry> defaults = BuiltInDefaults();
  std::optional<RemoteConfigParams> params;
  bool firebaseInitialized = false;
  RemoteConfigOptions options;
  bool fetchStarted = false;
  bool fetchComplete = false;
  engine::Signal<> onDone;
};

// Built on the first call, so the table is complete even for a caller that runs during static
// initialisation.
State& GetState() {
  static State state;
  return state;
}

}  // namespace

const std::vector<RemoteConfigManager::Entry>& RemoteConfigManager::Defaults() { return GetState().defaults; }

// The pointer leads into the table's vector: adding entries or Reset can leave it dangling, so
// copy the value instead of keeping the pointer.
const RemoteValue* RemoteConfigManager::FindDefault(const std::string& key) {
  for (const Entry& entry : GetState().defaults) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void RemoteConfigManager::SetRemoteConfigParams(RemoteConfigParams params) {
  GetState().params = std::move(params);
}

const std::optional<RemoteConfigParams>& RemoteConfigManager::GetRemoteConfigParams() {
  return GetState().params;
}

void RemoteConfigManager::AddRemoteConfigParamsToDefaults() {
  State& state = GetState();
  if (!state.params) return;
  for (const Entry& entry : *state.params) {
    // The lookup sees entries added earlier in this loop, so the first of two equal keys wins: "a"
    // = 1 followed by "a" = 2 adds only 1, and a supplied "latest_version" never replaces the
    // built-in one.
    if (FindDefault(entry.first) == nullptr) state.defaults.push_back(entry);
  }
}

bool RemoteConfigManager::isFirebaseInitialized() { return GetState().firebaseInitialized; }

void RemoteConfigManager::SetFirebaseInitialized(bool initialized) {
  GetState().firebaseInitialized = initialized;
}

RemoteValue RemoteConfigManager::TableValue(const std::string& key) {
  if (const RemoteValue* value = FindDefault(key)) return *value;
  // A key of no table reads as its type's zero ("" converts to 0, false, 0.0 and "").
  return std::string();
}

RemoteValue RemoteConfigManager::ServiceValue(const std::string& key) {
  // The value activated from the latest fetch that brought one, else the default handed over.
  if (auto active = RemoteConfigService::ActiveValue(key)) return *std::move(active);
  return TableValue(key);
}

void RemoteConfigManager::SetOptions(RemoteConfigOptions options) { GetState().options = std::move(options); }

void RemoteConfigManager::InitializeRemoteConfig() {
  State& state = GetState();
  if (state.fetchStarted) return;
  // Set before the request goes out and not cleared by a failure, so a failed fetch is not retried
  // until Reset.
  state.fetchStarted = true;
  // The service answers from the table for every key it has no active value of.
  AddRemoteConfigParamsToDefaults();
  // Every launch asks the server.
  RemoteConfigService::Fetch(state.options.address, [](bool) {
    // A failed fetch leaves the fetched values as they were, so activating changes nothing.
    State& current = GetState();
    // Activation comes first and the signal last: a listener that reads a value gets the new one
    // and already finds the fetch marked complete.
    RemoteConfigService::Activate();
    current.fetchComplete = true;
    engine::Log::Debug("Remote config fetch completed at " + engine::GetClock().Now().ToIsoString());
    current.onDone.Invoke();
  });
}

bool RemoteConfigManager::firebaseFectchComplete() { return GetState().fetchComplete; }

engine::Signal<>& RemoteConfigManager::OnRemoteConfigDone() { return GetState().onDone; }

std::int64_t RemoteConfigManager::GetLong(const std::string& key, std::int64_t defaultValue) {
  // Once the service is ready the caller's default plays no part, not even for a key that has
  // neither an active value nor a table entry.
  return isFirebaseInitialized() ? RemoteValueAsLong(ServiceValue(key)) : defaultValue;
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) {
  return isFirebaseInitialized() ? RemoteValueAsBool(ServiceValue(key)) : defaultValue;
}

double RemoteConfigManager::GetDouble(const std::string& key, double defaultValue) {
  return isFirebaseInitialized() ? RemoteValueAsDouble(ServiceValue(key)) : defaultValue;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
  return isFirebaseInitialized() ? RemoteValueAsString(ServiceValue(key)) : defaultValue;
}

RemoteValue RemoteConfigManager::ValueOrTable(const std::string& key) {
  return isFirebaseInitialized() ? ServiceValue(key) : TableValue(key);
}

std::int64_t RemoteConfigManager::GetLong(const std::string& key) {
  return RemoteValueAsLong(ValueOrTable(key));
}

bool RemoteConfigManager::GetBool(const std::string& key) { return RemoteValueAsBool(ValueOrTable(key)); }

double RemoteConfigManager::GetDouble(const std::string& key) {
  return RemoteValueAsDouble(ValueOrTable(key));
}

std::string RemoteConfigManager::GetString(const std::string& key) {
  return RemoteValueAsString(ValueOrTable(key));
}

std::string RemoteConfigManager::lastestVersion() {
  return GetString(StringConstants::LATEST_VERSION, "1.0.5");
}

std::string RemoteConfigManager::appUpdateType() {
  return GetString(StringConstants::FORCE_UPDATE_TYPE, "Flexible");
}

std::string RemoteConfigManager::updateMessage() {
  return GetString(StringConstants::UPDATE_MESSAGE, "Please update the latest version!");
}

// The fallback differs from the table, which holds true: before the service is ready this gives
// false, while GetBool without a default would give true.
bool RemoteConfigManager::enableForceUpdate() { return GetBool(StringConstants::ENABLE_FORCE_UPDATE, false); }

void RemoteConfigManager::Reset() {
  GetState() = State{};
  // Raises the service's generation, without which an answer still on its way would mark the fresh
  // state as complete. The stored texts stay in the preferences.
  RemoteConfigService::Reset();
}

}  // namespace lexitro
