#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace lexitro {

// A remote-configuration value as the defaults table holds it.
using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;

// The conversions the service applies when a value is read in another type. Text converts the
// way the remote service's own parser does: "true"/"1"/"yes"/"on"... read as true, numbers by
// their decimal form, and text that is no number reads as 0.
std::int64_t RemoteValueAsLong(const RemoteValue& value);
bool RemoteValueAsBool(const RemoteValue& value);
double RemoteValueAsDouble(const RemoteValue& value);
std::string RemoteValueAsString(const RemoteValue& value);

}  // namespace lexitro
