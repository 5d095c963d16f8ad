#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/HttpClient.h"
#include "engine/Application.h"

namespace engine {
class DataFolderLock;
class PrefStore;
}  // namespace engine

namespace lexitro {

namespace mediation {
class LocalMediationSdk;
struct LocalMediationSettings;
}  // namespace mediation

// Composition of one run of the game on a data folder: the preference store, the engine's
// application and the first scene. The window and the driver both run the game through it.
class GameHost {
 public:
  // Opens the store file of a data folder; the platform's way of keeping it (the desktop's: an
  // SqlitePrefStore with its defaults).
  using StoreOpener = std::function<std::shared_ptr<engine::PrefStore>(const std::filesystem::path& file)>;

  explicit GameHost(std::filesystem::path dataDir);
  // Used by the hosts made from now on; nullptr restores the desktop's.
  static void SetStoreOpener(StoreOpener opener);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Takes the data folder for this process, then opens its preference store and installs it
  // (done by the constructor). When another game holds the folder, nothing of it is opened: the
  // process must not start (see alreadyRunning) and writes nothing there.
  void OpenStore();
  // Creates the application (with the run's outside services) and loads the splash scene.
  void Start();
  // Ends the run as a killed process would: no component hears of it, no answer of its requests
  // arrives any more; the store is closed and the data folder released.
  void Abandon();

  // Used by the runs started from now on: whether the main scene has the developer panel.
  void SetDevPanel(bool enabled) { devPanel_ = enabled; }
  // Used by the runs started from now on instead of the settings' timeouts.
  void SetHttpOptions(const engine::HttpOptions& options) { httpOptions_ = options; }
  engine::HttpClient* http() const { return http_.get(); }
  // The window's timers run on a thread of their own; the driver's move with its frames.
  void SetTimerMode(engine::TimerMode mode) { timerMode_ = mode; }
  // The local mediation SDK's behaviour: from settings.json, kept across runs (a driver changes it).
  const std::shared_ptr<mediation::LocalMediationSettings>& mediationSettings() const { return mediationSettings_; }
  // The running SDK, or nullptr before Start.
  mediation::LocalMediationSdk* mediationSdk() const { return mediationSdk_.get(); }

  // What to tell the player when another game holds the data folder, or its lock file cannot be
  // locked; nullopt when this one holds it.
  const std::optional<std::string>& alreadyRunning() const { return alreadyRunning_; }

  bool started() const { return app_ != nullptr; }
  engine::Application* app() const { return app_.get(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  void EndNetwork();

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::DataFolderLock> lock_;
  std::optional<std::string> alreadyRunning_;
  bool devPanel_ = false;
  std::shared_ptr<engine::PrefStore> store_;
  std::unique_ptr<engine::Application> app_;
  // The run's network client: what it has in flight ends with the run.
  std::shared_ptr<engine::HttpClient> http_;
  std::optional<engine::HttpOptions> httpOptions_;
  engine::TimerMode timerMode_ = engine::TimerMode::FrameClock;
  std::shared_ptr<mediation::LocalMediationSettings> mediationSettings_;
  std::shared_ptr<mediation::LocalMediationSdk> mediationSdk_;
};

}  // namespace lexitro
