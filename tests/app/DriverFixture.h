#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "services/BuildSettings.h"

namespace lexitro {

// A driver on a fresh data folder of its own, removed afterwards.
class DriverFixture : public ::testing::Test {
 protected:
  using Json = Driver::Json;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("lexitro-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    shipped = BuildSettings::Current();
    // Whatever listens on this machine's ports, these runs see no server unless a test gives one.
    BuildSettings offline = shipped;
    offline.serverBaseUrl.clear();
    offline.remoteConfigUrl.clear();
    BuildSettings::Install(offline);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
  }
  void TearDown() override {
    driver.reset();
    std::filesystem::remove_all(dir);
    BuildSettings::Install(shipped);
  }
  // One command line and its answer, errors included.
  Json Send(const std::string& line) { return *driver->ExecuteLine(line); }
  // A command that must succeed.
  Json Run(const std::string& line) {
    Json answer = Send(line);
    EXPECT_FALSE(answer.contains("error")) << line << " -> " << answer.dump();
    return answer;
  }
  // Types a word, submits it and lets the reveal finish; the state afterwards.
  Json Guess(const std::string& word) {
    Run("type " + word);
    Run("enter");
    Run("advance 1.6");
    return Run("state");
  }
  // Launches on a given level, waits past the splash and, from level 3 on, where the game opens on
  // the home screen, presses Play.
  void Boot(int level = 5) {
    Run("pref set user_current_level int " + std::to_string(level));
    Run("start");
    Run("advance 2.5");
    if (level >= 3) PressPlay();
  }
  // After a restart from level 3 on: past the splash and through the home screen.
  void Relaunch() {
    Run("restart");
    Run("advance 2.5");
    if (Run("state")["level"].get<int>() >= 3) PressPlay();
  }
  // The parameters of the events named `name` since the previous `events`.
  std::vector<Json> EventParams(const std::string& name) {
    std::vector<Json> found;
    const Json answer = Run("events");
    for (const Json& event : answer["events"]) {
      if (event["name"] == name) found.push_back(event["params"]);
    }
    return found;
  }
  // A returning player (a first open's set-up would clear the statistics) launched on level 5, which
  // opens on the home screen, and past the splash; `prefs` ("KEY TYPE VALUE") stored before the start.
  void StartOnHome(const std::vector<std::string>& prefs = {}) {
    Run("pref set user_is_first_open int 0");
    Run("pref set user_current_level int 5");
    for (const std::string& line : prefs) Run("pref set " + line);
    Run("start");
    Run("advance 5");
  }
  // A new driver on an emptied data folder.
  void FreshDataFolder() {
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
  }
  void PressPlay() {
    Run("click MainScreen/PlayButton");
    Run("advance 0.3");
  }

  std::uint64_t seed = 7;
  BuildSettings shipped;
  std::filesystem::path dir;
  std::unique_ptr<Driver> driver;
};

}  // namespace lexitro
