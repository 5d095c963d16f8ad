#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/RemoteValue.h"

namespace lexitro {

using RemoteValues = std::map<std::string, RemoteValue>;

// A fetched configuration: a JSON object whose members are texts, numbers or booleans, or arrays and
// objects (kept as their JSON text). Anything else, a null member included, is nullopt.
std::optional<RemoteValues> ParseRemoteConfigAnswer(std::string_view body);

// The remote-configuration service: fetches a JSON object over HTTP and keeps the fetched and the
// active values in the store, so that what was activated once stays in force in later launches.
class RemoteConfigService {
 public:
  // A GET of `address`; `done(fetched)` runs once, on the main thread. Only a 200 answer of the
  // documented shape is kept as the fetched values.
  static void Fetch(const std::string& address, std::function<void(bool fetched)> done);
  // The latest fetched values become the active ones (nothing changes when they already are).
  static void Activate();
  // The active value of a key, when the active values have it.
  static std::optional<RemoteValue> ActiveValue(const std::string& key);
  // Forgets what was read from the store and drops answers still on their way.
  static void Reset();
};

}  // namespace lexitro
