/*
 * Gives each data test a clean set of process-wide services: preferences in memory, a clock that
 * stands at a fixed time, an empty player id cache and a log sink that collects lines. SetUp
 * installs them and TearDown takes them out again, so no stored value or listener passes from one
 * test to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TamberPlayerPrefs.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace data_test {

// A fresh install: an empty in-memory store, a fixed clock, no cached player id, captured logs.
class FreshInstall : public ::testing::Test {
 protected:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  void SetUp() override {
    store_ = std::make_shared<engine::MemoryPrefStore>();
    engine::SetPrefs(store_);
    clock_ = std::make_shared<engine::ManualClock>(
        engine::DateTime::FromCivil(2025, 3, 14, 9, 30, 0, engine::DateTimeKind::Utc));
    engine::SetClock(clock_);
    lexitro::TamberPlayerPrefs::ResetCache();
    lexitro::TamberPlayerPrefs::SetPlayerIdListener({});
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    });
  }

  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed, or a later log line would write into freed memory.
    engine::Log::SetSink({});
    lexitro::TamberPlayerPrefs::SetPlayerIdListener({});
    lexitro::TamberPlayerPrefs::ResetCache();
    engine::SetClock(nullptr);
    engine::SetPrefs(nullptr);
  }

  std::vector<std::string> LinesAt(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
      if (line.level == level) out.push_back(line.text);
    }
    return out;
  }

  std::shared_ptr<engine::MemoryPrefStore> store_;
  std::shared_ptr<engine::ManualClock> clock_;
  std::vector<Line> lines_;
};

}  // namespace data_test
