// The driver's commands of the outside services: net (reachability and waiting for HTTP),
// attribution data, deep links and push tokens, and the `services` and `audience` parts of `state`.
#include <chrono>
#include <optional>
#include <string>

#include "ads/AudienceAdsManager.h"
#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "app/SDKInitializer.h"
#include "data/TamberPlayerPrefs.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/OutsideJson.h"
#include "server/GameServices.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// HTTP runs on the wall clock while frames do not: wait for it, then let one frame hand its
// results to the game.
Json NetWait(Driver& d, const DriverCommand& c) {
  d.RunningApp();
  // Argument 0 is the word "wait" itself, so the optional time is argument 1.
  double seconds = 5;
  if (c.args.size() > 1) seconds = NumberArg(c.Arg(1), "net wait");
  // Both ends are allowed. The message may read argument 1 because the default of 5 always passes;
  // only a given number can fail.
  if (seconds < 0 || seconds > 300) throw CommandError("net wait waits 0 to 300 seconds: " + c.Arg(1));
  std::size_t inFlight = 0;
  if (engine::HttpClient* http = d.host().http()) {
    // The fraction is kept down to whole milliseconds, so 0.25 waits up to 250. The range check
    // above keeps the cast from overflowing. Without an HTTP client there is no wait and
    // `inFlight` stays 0.
    inFlight = http->WaitIdle(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
  }
  d.Step();
  return Json{{"ok", true}, {"inFlight", inFlight}};
}

// "wait" is split off first because it alone may carry a second argument. The table lets one or
// two through for every mode, so `net offline 3` has to be refused here.
Json Net(Driver& d, const DriverCommand& c) {
  const std::string& mode = c.Arg(0);
  if (mode == "wait") return NetWait(d, c);
  if (c.args.size() != 1 || (mode != "offline" && mode != "online")) {
    throw CommandError("usage: net offline|online|wait [SECONDS]");
  }
  engine::GetDevice().SetForcedOffline(mode == "offline");
  // Reachability is asked of the device again, not derived from the mode: `online` only lifts the
  // forced state.
  return Json{{"ok", true}, {"online", engine::GetDevice().IsNetworkReachable()}};
}

// Hands out the start-up object for the commands that feed it outside data. It throws instead of
// returning null, so callers use the reference without a check.
SDKInitializer& RunningInitializer(Driver& d) {
  d.RunningApp();
  SDKInitializer* sdk = SDKInitializer::instance();
  if (!sdk) throw CommandError("the start-up sequence is not loaded yet (advance past the splash)");
  return *sdk;
}

// Entries whose value is null are missing, as the SDK leaves them out; other values as text.
AttributionData ToAttributionData(const std::string& text) {
  // The values are written out again as text, which walks them recursively: a bounded depth keeps
  // that walk off the end of the stack.
  if (engine::JsonNestingDepth(text) > engine::kMaxOutsideJsonDepth) {
    throw CommandError("attribution: the JSON is nested deeper than " + std::to_string(engine::kMaxOutsideJsonDepth) +
                       " levels");
  }
  // Parsed only once the depth is known to be within bounds. Text that does not parse and valid
  // JSON that is no object, such as `[1]`, end in the same error.
  const std::optional<Json> json = engine::ParseOutsideOrderedJson(text);
  if (!json || !json->is_object()) throw CommandError("attribution needs a JSON object: " + text);
  AttributionData data;
  for (const auto& [key, value] : json->items()) {
    if (value.is_null()) continue;
    // dump() would put quotes around a string, so strings are taken as they are. For example
    // {"a":"x","n":3,"b":true,"c":null} becomes a=x, n=3 and b=true, with c left out.
    data.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return data;
}

// Plays the part of the attribution SDK by calling the same object's callbacks: `conversion` and
// `appopen` differ only in which one gets the data.
Json Attribution(Driver& d, const DriverCommand& c) {
  const std::string& kind = c.Arg(0);
  if (kind != "conversion" && kind != "appopen")
    throw CommandError("usage: attribution conversion|appopen JSON");
  if (c.args.size() < 2) throw CommandError("usage: attribution conversion|appopen JSON");
  // Rest(1) rather than Arg(1), so the JSON may contain spaces. It is converted before the
  // initializer is looked up, so malformed JSON is reported even when the start-up sequence is not
  // loaded.
  const AttributionData data = ToAttributionData(c.Rest(1));
  SDKInitializer& sdk = RunningInitializer(d);
  if (kind == "conversion") {
    sdk.onConversionDataSuccess(data);
  } else {
    sdk.onAppOpenAttribution(data);
  }
  d.Step();
  // Both sources are read from the stored preferences after the callback and one frame, so the
  // answer shows what the game kept rather than what was sent.
  return Json{{"ok", true},
              {"campaignSource", TamberPlayerPrefs::FromCampaignSource()},
              {"networkSource", TamberPlayerPrefs::FromNetworkSource()}};
}

// The address is the whole rest of the line, unlike the push token below, which is a single
// argument.
Json DeepLink(Driver& d, const DriverCommand& c) {
  RunningInitializer(d).OnDeepLinkReceived(c.Rest(0));
  d.Step();
  return Json{{"ok", true}};
}

Json PushToken(Driver& d, const DriverCommand& c) {
  RunningInitializer(d).OnTokenReceived(c.Arg(0));
  d.Step();
  return Json{{"ok", true}};
}

// Reads shared values only and does not go through RunningInitializer, so this part does not
// depend on the start-up sequence being loaded.
void ServicesState(Driver&, Json& state) {
  state["services"] = Json{{"analyticsReady", GameAnalytics::isFirebaseInitialized()},
                           {"remoteReady", RemoteConfigManager::isFirebaseInitialized()},
                           {"fetchComplete", RemoteConfigManager::firebaseFectchComplete()},
                           {"playerId", TamberPlayerPrefs::PlayerId()}};
  const AudienceAdsManager& audience = AudienceAdsManager::Shared();
  Json positions = Json::array();
  // Positions go out as the enum's numbers, so renumbering InterstitialPositionType changes what
  // `state` reports.
  for (InterstitialPositionType place : audience.AllowedPositions())
    positions.push_back(static_cast<int>(place));
  state["audience"] = Json{{"positions", positions},
                           {"timeInterval", audience.timeInterval},
                           {"timeIntervalInGame", audience.timeIntervalInGame},
                           {"firstDelay", audience.firstDelay},
                           {"timeReward", audience.timeReward},
                           {"mediations", Json(audience.mediations)},
                           {"done", audience.loadInterstialDataDone}};
}

}  // namespace

// The commands whose last argument is free text, JSON or an address, have no upper limit on
// arguments, since a space in it would otherwise count as one more.
void RegisterServicesCommands(DriverCommandTable& table) {
  table.Add("net", "net offline|online|wait [SECONDS]", 1, 2, Net);
  table.Add("attribution", "attribution conversion|appopen JSON", 2, DriverCommandTable::kAnyCount,
            Attribution);
  table.Add("deeplink", "deeplink URL", 1, DriverCommandTable::kAnyCount, DeepLink);
  table.Add("pushtoken", "pushtoken T", 1, 1, PushToken);
  table.AddState(ServicesState);
}

}  // namespace lexitro
