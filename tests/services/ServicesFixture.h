#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/TamberPlayerPrefs.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"
#include "services/MemoryEventLog.h"
#include "services/RemoteConfigManager.h"

namespace lexitro::test {

// One line of the event log, parsed back.
struct LoggedEvent {
  std::string service;
  std::string kind;
  std::string name;
  nlohmann::ordered_json params;
  std::string time;

  // "service:name", the short form used to compare sequences.
  std::string Tag() const { return service + ":" + name; }
};

// A fresh launch: memory store and event log, a fixed clock, both facades in their launch state.
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = std::make_shared<engine::MemoryPrefStore>();
    engine::SetPrefs(prefs);
    log = std::make_shared<MemoryEventLog>();
    SetEventLog(log);
    engine::SetClock(std::make_shared<engine::ManualClock>(
        engine::DateTime::FromCivil(2024, 3, 1, 12, 30, 15, engine::DateTimeKind::Utc)));
    TamberPlayerPrefs::ResetCache();
    GameAnalytics::Reset();
    RemoteConfigManager::Reset();
  }

  void TearDown() override {
    GameAnalytics::Reset();
    RemoteConfigManager::Reset();
    SetEventLog(nullptr);
    engine::SetPrefs(nullptr);
    engine::SetClock(nullptr);
    TamberPlayerPrefs::ResetCache();
  }

  std::vector<LoggedEvent> Events() const {
    std::vector<LoggedEvent> events;
    for (const std::string& line : log->Lines()) {
      const auto json = nlohmann::ordered_json::parse(line);
      events.push_back({json.at("service").get<std::string>(), json.at("kind").get<std::string>(),
                        json.at("name").get<std::string>(), json.at("params"),
                        json.at("time").get<std::string>()});
    }
    return events;
  }

  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    for (const LoggedEvent& event : Events()) tags.push_back(event.Tag());
    return tags;
  }

  // The parameter names of an event, in the order they were written.
  static std::vector<std::string> ParamNames(const LoggedEvent& event) {
    std::vector<std::string> names;
    for (const auto& item : event.params.items()) names.push_back(item.key());
    return names;
  }

  std::shared_ptr<engine::MemoryPrefStore> prefs;
  std::shared_ptr<MemoryEventLog> log;
};

}  // namespace lexitro::test
