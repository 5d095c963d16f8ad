/*
 * Fetches the configuration text over HTTP and serves single values out of it, in two stages held
 * under separate preference keys. Fetch stores an accepted answer as the fetched text, Activate
 * copies that text over the active one, and ActiveValue parses the active text once and then
 * answers from memory. Reads therefore do not change until Activate has run. A generation number
 * ties each request to the state it was sent from.
 */
#include "services/RemoteConfigService.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/SDKPlayerPrefs.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/OutsideJson.h"

namespace lexitro {
namespace {

constexpr const char* kFetchedKey = "remote_config_fetched";
constexpr const char* kActiveKey = "remote_config_active";

struct ServiceState {
  std::optional<RemoteValues> active;  // read from the store on first use
  int generation = 0;                  // answers of an earlier generation are dropped
};

ServiceState& GetServiceState() {
  static ServiceState state;
  return state;
}

std::optional<RemoteValue> ToRemoteValue(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean: return RemoteValue(value.get<bool>());
    case nlohmann::json::value_t::number_integer: return RemoteValue(value.get<std::int64_t>());
    // The JSON library reports non-negative whole numbers as unsigned, so an ordinary 50 comes
    // through here and becomes a signed 50. 9223372036854775808 is one above the signed maximum
    // and becomes a double, which may round it, instead of wrapping to a negative number.
    case nlohmann::json::value_t::number_unsigned: {
      const auto whole = value.get<std::uint64_t>();
      if (whole <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return RemoteValue(static_cast<std::int64_t>(whole));
      return RemoteValue(static_cast<double>(whole));
    }
    case nlohmann::json::value_t::number_float: return RemoteValue(value.get<double>());
    case nlohmann::json::value_t::string: return RemoteValue(value.get<std::string>());
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object: return RemoteValue(value.dump());
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<RemoteValues> ParseRemoteConfigAnswer(std::string_view body) {
  const auto json = engine::ParseOutsideJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : json->items()) {
    auto converted = ToRemoteValue(value);
    // One unusable member rejects the whole answer: {"a": 1, "b": null} gives nullopt, not a map
    // with "a" alone.
    if (!converted) return std::nullopt;
    values.emplace(key, std::move(*converted));
  }
  return values;
}

void RemoteConfigService::Fetch(const std::string& address, std::function<void(bool)> done) {
  engine::HttpRequest request;
  request.url = address;
  request.headers.emplace_back("Accept", "application/json");
  const int generation = GetServiceState().generation;
  engine::HttpSend(
      std::move(request), [generation, done = std::move(done)](const engine::HttpResponse& response) {
        // The number was copied when the request was sent. If Reset has raised it from 0 to 1
        // since, the answer is dropped without storing anything and without calling `done`.
        if (generation != GetServiceState().generation) return;
        bool fetched = false;
        if (response.status != 200) {
          engine::Log::Warning(
              "Remote config fetch failed: " +
              (response.status == 0 ? response.error : "status " + std::to_string(response.status)));
        } else if (!ParseRemoteConfigAnswer(response.body)) {
          engine::Log::Warning("Remote config fetch failed: the answer is not a configuration object");
        } else {
          // Kept as sent; ActiveValue parses it again.
          SDKPlayerPrefs::SetString(kFetchedKey, response.body);
          fetched = true;
        }
        if (done) done(fetched);
      });
}

void RemoteConfigService::Activate() {
  const std::string fetched = SDKPlayerPrefs::GetString(kFetchedKey, "");
  // An empty text means nothing has been fetched yet. An equal text means the parsed values are
  // still right, so the cache is kept.
  if (fetched.empty() || fetched == SDKPlayerPrefs::GetString(kActiveKey, "")) return;
  SDKPlayerPrefs::SetString(kActiveKey, fetched);
  // Without this, reads would go on answering from the values parsed out of the previous text.
  GetServiceState().active.reset();
}

std::optional<RemoteValue> RemoteConfigService::ActiveValue(const std::string& key) {
  ServiceState& state = GetServiceState();
  if (!state.active) {
    // A damaged stored text reads as no active values: the defaults apply.
    state.active =
        ParseRemoteConfigAnswer(SDKPlayerPrefs::GetString(kActiveKey, "")).value_or(RemoteValues{});
  }
  const auto found = state.active->find(key);
  if (found == state.active->end()) return std::nullopt;
  // Returns a copy, which stays valid when Activate or Reset later clears the map.
  return found->second;
}

void RemoteConfigService::Reset() {
  ServiceState& state = GetServiceState();
  state.active.reset();
  // Counted up and not set back to 0, because a repeated number would let an old answer match
  // again.
  ++state.generation;
}

}  // namespace lexitro
