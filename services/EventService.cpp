/*
 * Turns events, user properties and ids into one JSON line format and appends each line to the
 * process-wide event log. The three public methods differ only in the kind and parameters they
 * pass to Record.
 */
#include "services/EventService.h"

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "services/EventLog.h"

namespace lexitro {

void EventService::LogEvent(const std::string& name, const Parameters& parameters) const {
  Record("event", name, parameters);
}

void EventService::SetUserProperty(const std::string& name, const std::string& value) const {
  Record("user_property", name, {{"value", value}});
}

void EventService::SetUserId(const std::string& name, const std::string& id) const {
  Record("user_id", name, {{"value", id}});
}

void EventService::Record(const char* kind, const std::string& name, const Parameters& parameters) const {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& parameter : parameters) {
    // The visit stores the value under its own JSON type, so a number is not turned into text. A
    // repeated name overwrites the earlier value and keeps its place.
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["service"] = service_;
  line["kind"] = kind;
  line["name"] = name;
  line["params"] = std::move(params);
  // The time is taken when the line is recorded, so a report held back by its caller carries the
  // time of sending.
  line["time"] = engine::GetClock().UtcNow().ToIsoString() + "Z";
  // Replace rather than throw on text that is not valid UTF-8 (names of outside data).
  GetEventLog().Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace lexitro
