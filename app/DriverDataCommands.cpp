// The driver's commands over the player's stored data and the event log: pref and events.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "engine/OutsideJson.h"
#include "engine/prefs/PrefStore.h"
#include "services/EventLog.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

// Where the previous `events` stopped reading; earlier runs' events are not this driver's.
struct EventsMark {
  std::uint64_t mark = 0;
};

Json ValueJson(const engine::PrefValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  return std::get<std::string>(value);
}

const char* TypeName(const engine::PrefValue& value) {
  // The cases are positions in PrefValue's list of types, so reordering that list would change the
  // names given here without a compile error.
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

// A key that is not stored is no error: the answer carries null for both type and value.
Json PrefGet(const std::string& key) {
  const auto value = engine::GetPrefs().Get(key);
  if (!value) return Json{{"key", key}, {"type", nullptr}, {"value", nullptr}};
  return Json{{"key", key}, {"type", TypeName(*value)}, {"value", ValueJson(*value)}};
}

Json PrefSet(const DriverCommand& c) {
  constexpr const char* kUsage = "usage: pref set KEY int|float|string VALUE";
  if (c.args.size() < 4) throw CommandError(kUsage);
  const std::string& key = c.Arg(1);
  const std::string& type = c.Arg(2);
  engine::PrefValue value;
  if (type == "string") {
    // Rest() keeps the spaces between words, which the split arguments have lost: "pref set K
    // string a  b" stores "a  b".
    value = c.Rest(3);
  } else if (c.args.size() > 4) {
    throw CommandError(kUsage);
  } else if (type == "int") {
    const auto v = ParseInteger(c.Arg(3));
    // The range is checked while the number is still a long long, so 2147483648 is refused instead
    // of wrapping in the cast below.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) throw CommandError("not a 32-bit integer: " + c.Arg(3));
    value = static_cast<std::int32_t>(*v);
  } else if (type == "float") {
    value = static_cast<float>(NumberArg(c.Arg(3), "float"));
  } else {
    throw CommandError("pref type must be int, float or string, not " + type);
  }
  engine::GetPrefs().Set(key, value);
  // The answer shows the converted value, not the text given: a float set to 0.1 reads back as
  // about 0.10000000149.
  return Json{{"ok", true}, {"key", key}, {"type", TypeName(value)}, {"value", ValueJson(value)}};
}

Json Pref(Driver&, const DriverCommand& c) {
  if (c.Arg(0) == "get") {
    // The table lets pref through with two or more arguments, so the exact count for get has to be
    // checked here.
    if (c.args.size() != 2) throw CommandError("usage: pref get KEY");
    return PrefGet(c.Arg(1));
  }
  if (c.Arg(0) == "set") return PrefSet(c);
  throw CommandError("pref takes get or set, not " + c.Arg(0));
}

Json Events(Driver& d, const DriverCommand&) {
  EventLog& log = GetEventLog();
  std::uint64_t& mark = d.AreaState<EventsMark>().mark;
  Json events = Json::array();
  // The file is outside the process (an earlier run wrote it, anyone may edit it): a line that is
  // no JSON, or nests too deep to write out again, is answered as its text.
  const std::vector<std::string> lines = log.LinesSince(mark);
  const std::size_t dropped = lines.size() > kDriverBufferEntries ? lines.size() - kDriverBufferEntries : 0;
  for (std::size_t i = dropped; i < lines.size(); ++i) {
    std::optional<Json> event = engine::ParseOutsideOrderedJson(lines[i]);
    events.push_back(event ? std::move(*event) : Json(lines[i]));
  }
  mark = log.Mark();
  return Json{{"ok", true}, {"events", events}, {"dropped", dropped}};
}

}  // namespace

void RegisterDataCommands(DriverCommandTable& table) {
  table.Add("pref", "pref get KEY | pref set KEY int|float|string VALUE", 2, DriverCommandTable::kAnyCount, Pref);
  table.Add("events", "events", 0, 0, Events);
  table.AddSetUp([](Driver& d) { d.AreaState<EventsMark>().mark = GetEventLog().Mark(); });
}

}  // namespace lexitro
