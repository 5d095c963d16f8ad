#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace words_test {

// A fresh install with a fixed clock, a seeded random source and captured debug lines.
class WordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    clock_ = std::make_shared<engine::ManualClock>(
        engine::DateTime::FromCivil(2025, 3, 14, 9, 30, 0, engine::DateTimeKind::Utc));
    engine::SetClock(clock_);
    engine::SetRandom(std::make_shared<engine::SeededRandom>(20250314));
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Debug) debug_.emplace_back(text);
    });
  }

  void TearDown() override {
    engine::Log::SetSink({});
    engine::SetRandom(nullptr);
    engine::SetClock(nullptr);
    engine::SetPrefs(nullptr);
  }

  bool Logged(const std::string& line) const {
    for (const std::string& l : debug_) {
      if (l == line) return true;
    }
    return false;
  }

  std::shared_ptr<engine::ManualClock> clock_;
  std::vector<std::string> debug_;
};

// A random source whose shuffles put a chosen element first: PickRandom takes the element with the
// smallest GUID, so each queued index wins one shuffle of `size` elements.
class ScriptedPicks final : public engine::Random {
 public:
  ScriptedPicks(std::size_t size, std::vector<std::size_t> picks) : size_(size), picks_(std::move(picks)) {}

  int Range(int minInclusive, int) override { return minInclusive; }
  float Value() override { return 0.0f; }
  engine::Guid NewGuid() override {
    const std::size_t element = calls_ % size_;
    const std::size_t shuffle = calls_ / size_;
    ++calls_;
    const std::size_t wanted = shuffle < picks_.size() ? picks_[shuffle] : 0;
    return {element == wanted ? 0u : 1u + element, 0};
  }
  std::size_t Shuffles() const { return calls_ / size_; }

 private:
  std::size_t size_;
  std::vector<std::size_t> picks_;
  std::size_t calls_ = 0;
};

}  // namespace words_test
