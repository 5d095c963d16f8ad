#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DriverCommand.h"
#include "app/GameHost.h"
#include "engine/Math.h"

namespace engine {
class ManualClock;
class SeededRandom;
class SdlOffscreenBackend;
}  // namespace engine

namespace lexitro {

struct DriverOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
};

// The headless driver: runs the game's scenes offscreen at a fixed step and answers one command with
// one JSON object. docs/driver.md is its protocol.
class Driver {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr double kStep = 1.0 / 60.0;

  explicit Driver(const DriverOptions& options);
  ~Driver();

  // Runs one input line; nullopt for a blank or comment line. A failure answers {"error": ...}.
  std::optional<Json> ExecuteLine(const std::string& line);
  Json Execute(const DriverCommand& command);

  bool quitRequested() const { return quit_; }
  bool anyFailed() const { return failed_; }
  GameHost& host() { return host_; }

 private:
  Json Start();
  Json Restart();
  Json RunFrames(long frames);
  Json Tap(engine::Vec2 position);
  Json Click(const std::string& path);
  Json Key(const std::string& code);
  Json Find(const std::string& path);
  Json PrefGet(const std::string& key);
  Json PrefSet(const DriverCommand& command);
  Json Screenshot(const std::string& file);
  Json Seed(const std::string& value);
  Json SetDate(const std::string& value);
  Json Events();
  Json Type(const std::string& word);
  Json PressKey(const std::string& keyName);
  Json Answer(const DriverCommand& command);
  Json State();
  Json MoveClock(const std::string& value);

  engine::Application& RunningApp();
  void AttachApp();
  // The names of the sounds played since the previous call.
  Json SoundsSinceLastState();
  void Step();

  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::SeededRandom> random_;
  std::unique_ptr<engine::SdlOffscreenBackend> backend_;
  GameHost host_;
  std::uint64_t eventsMark_ = 0;
  std::size_t soundsMark_ = 0;  // where the previous `events` stopped reading
  bool quit_ = false;
  bool failed_ = false;
};

}  // namespace lexitro
