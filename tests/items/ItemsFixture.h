/*
 * Gives each item test its own in-memory store and event log, and detaches them afterwards. Tests
 * act through the global services, then read what was reported through ParamsOf.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TamberPlayerPrefs.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "services/EventLog.h"
#include "services/GameAnalytics.h"
#include "services/MemoryEventLog.h"
#include "services/RemoteConfigManager.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

// An empty in-memory store and event log, analytics ready, an empty bus.
class ItemsFixture : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    engine::SetPrefs(store);
    SetEventLog(log);
    TamberPlayerPrefs::ResetCache();
    GameAnalytics::Reset();
    RemoteConfigManager::Reset();
    GameAnalytics::SetFirebaseInitialized(true);
  }
  void TearDown() override {
    // Listeners may hold pointers into the test, so they go first, while the store and the log are
    // still installed.
    SingletonObject::Instance().Clear();
    GameAnalytics::Reset();
    SetEventLog(nullptr);
    engine::SetPrefs(nullptr);
  }

  // The parameters of the events of that name logged since `mark`.
  std::vector<Json> ParamsOf(const std::string& name, std::uint64_t mark = 0) const {
    std::vector<Json> found;
    for (const std::string& line : log->LinesSince(mark)) {
      // Each logged line is a JSON object of its own; the ordered type keeps the parameters in the
      // order they were written.
      const Json event = Json::parse(line);
      if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
  }

  // GoogleTest builds a new fixture object for every test, so no stored value or event carries
  // over.
  std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
  std::shared_ptr<MemoryEventLog> log = std::make_shared<MemoryEventLog>();
};

}  // namespace lexitro
