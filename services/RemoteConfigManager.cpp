#include "services/RemoteConfigManager.h"

#include "ads/AdsNetworksConfig.h"
#include "services/StringConstants.h"

namespace lexitro {

namespace {

std::vector<RemoteConfigManager::Entry> BuiltInDefaults() {
  using S = StringConstants;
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

struct State {
  std::vector<RemoteConfigManager::Entry> defaults = BuiltInDefaults();
  std::optional<RemoteConfigParams> params;
  bool firebaseInitialized = false;
};

State& GetState() {
  static State state;
  return state;
}

}  // namespace

const std::vector<RemoteConfigManager::Entry>& RemoteConfigManager::Defaults() { return GetState().defaults; }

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
  // Nothing has been fetched and activated in this build: the service answers with the defaults
  // it was handed.
  return TableValue(key);
}

std::int64_t RemoteConfigManager::GetLong(const std::string& key, std::int64_t defaultValue) {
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

bool RemoteConfigManager::enableForceUpdate() { return GetBool(StringConstants::ENABLE_FORCE_UPDATE, false); }

void RemoteConfigManager::Reset() { GetState() = State{}; }

}  // namespace lexitro
