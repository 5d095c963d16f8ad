#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DriverCommand.h"
#include "app/GameHost.h"
#include "engine/Math.h"

namespace engine {
class Application;
class ManualClock;
class SeededRandom;
class SdlOffscreenBackend;
}  // namespace engine

namespace lexitro {

class Driver;

struct DriverOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  bool devPanel = false;  // the developer panel in the main scene
};

// The commands the driver knows, filled by one registration function per area of commands
// (DriverAreas.h), and the sections that make up the answer of `state`.
class DriverCommandTable {
 public:
  using Json = nlohmann::ordered_json;
  using Handler = std::function<Json(Driver&, const DriverCommand&)>;
  // Adds its fields to the answer of `state`, in the order the sections were added.
  using StateSection = std::function<void(Driver&, Json& state)>;
  static constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

  struct Command {
    std::string usage;  // shown when the arguments do not fit
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;  // kAnyCount for commands whose last argument runs to the end of the line
    Handler run;
  };

  void Add(const std::string& name, std::string usage, std::size_t minArgs, std::size_t maxArgs, Handler run);
  void AddState(StateSection section) { stateSections_.push_back(std::move(section)); }
  // Runs once when the driver is made, after every area has registered.
  void AddSetUp(std::function<void(Driver&)> hook) { setUps_.push_back(std::move(hook)); }
  // Runs each time a run starts (`start`, `restart`), after the splash is loaded.
  void AddRunStart(std::function<void(Driver&)> hook) { runStarts_.push_back(std::move(hook)); }
  // Runs when the driver goes, after the run has ended: undoes what a set-up hook installed.
  void AddTearDown(std::function<void(Driver&)> hook) { tearDowns_.push_back(std::move(hook)); }

  const Command* Lookup(const std::string& name) const;
  const std::vector<StateSection>& stateSections() const { return stateSections_; }
  const std::vector<std::function<void(Driver&)>>& setUps() const { return setUps_; }
  const std::vector<std::function<void(Driver&)>>& runStarts() const { return runStarts_; }
  const std::vector<std::function<void(Driver&)>>& tearDowns() const { return tearDowns_; }

 private:
  std::map<std::string, Command> commands_;
  std::vector<StateSection> stateSections_;
  std::vector<std::function<void(Driver&)>> setUps_;
  std::vector<std::function<void(Driver&)>> runStarts_;
  std::vector<std::function<void(Driver&)>> tearDowns_;
};

// The headless driver: runs the game's scenes offscreen at a fixed step and answers one command with
// one JSON object. docs/driver.md is its protocol; the commands live in app/Driver*Commands.cpp.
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

  // --- for the command areas
  void RequestQuit() { quit_ = true; }
  // The running application; a command error before `start`.
  engine::Application& RunningApp();
  // One frame of kStep, with the driver's clocks moving along.
  void Step();
  Json RunFrames(long frames);
  // A pointer press and release at a point of the reference canvas, then one frame.
  Json Tap(engine::Vec2 position);
  Json Click(const std::string& path);
  // Launches a new run on the data folder (the store is already open).
  void StartRun();
  engine::ManualClock& clock() { return *clock_; }
  engine::SeededRandom& random() { return *random_; }
  engine::SdlOffscreenBackend& backend() { return *backend_; }
  // State an area keeps for the driver's lifetime (read marks and the like), made on first use.
  template <class T>
  T& AreaState() {
    auto& slot = areaState_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  Json State();

  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::SeededRandom> random_;
  std::unique_ptr<engine::SdlOffscreenBackend> backend_;
  GameHost host_;
  DriverCommandTable commands_;
  std::map<std::type_index, std::shared_ptr<void>> areaState_;
  bool quit_ = false;
  bool failed_ = false;
};

}  // namespace lexitro
