// lexitro in a browser page: the game on the page's canvas, or with ?driver the headless driver's
// commands answered from window.lexitro.driver(line) over the game shown on the canvas.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLineSettings.h"
#include "app/Driver.h"
#include "app/GameHost.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ShareDialog.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/web/WebLoop.h"
#include "engine/web/WebPrefStore.h"
#include "engine/web/WebServices.h"
#include "services/BuildSettings.h"

namespace {

// The page mounts its IndexedDB folder here before the program starts.
constexpr const char* kDataDir = "/data/lexitro";

std::unique_ptr<lexitro::GameHost> g_host;
std::unique_ptr<lexitro::Driver> g_driver;
std::string g_answer;

}  // namespace

// One driver line; the answer is the JSON text lexitro-sim prints for it ("" for a blank line).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lexitro_driver_line(const char* line) {
  if (!g_driver) return "{\"error\":\"the page was not opened with ?driver\"}";
  const auto answer = g_driver->ExecuteLine(line);
  g_answer = answer ? answer->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : "";
  engine::RequestWebRedraw();
  return g_answer.c_str();
}

int main(int argc, char** argv) {
  bool driver = false;
  bool devPanel = false;
  lexitro::CommandLineSettings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string problem;
    if (arg == "--driver") {
      driver = true;
    } else if (arg == "--dev-panel") {
      devPanel = true;
    } else if (!settings.Take(arg, argc, argv, i, problem) || !problem.empty()) {
      std::fprintf(stderr, "lexitro: %s\n", problem.empty() ? ("unknown option: " + arg).c_str() : problem.c_str());
      return 2;
    }
  }
  if (const auto problem = settings.Install()) {
    std::fprintf(stderr, "lexitro: %s\n", problem->c_str());
    return 2;
  }
  // A page names the maker's server only when it was built for one: a player's browser has none on
  // its loopback address.
  if (settings.server.empty()) {
    lexitro::BuildSettings page = lexitro::BuildSettings::Current();
    page.serverBaseUrl.clear();
    page.remoteConfigUrl.clear();
    lexitro::BuildSettings::Install(std::move(page));
  }
  lexitro::GameHost::SetStoreOpener(
      [](const std::filesystem::path& file) { return std::make_shared<engine::WebPrefStore>(file); });
  engine::SetClipboard(std::make_shared<engine::WebClipboard>());
  engine::SetUrlOpener(std::make_shared<engine::WebUrlOpener>());
  engine::SetShareDialog(std::make_shared<engine::WebShareDialog>());

  auto window = engine::SdlWindowBackend::Create();
  if (!window) {
    std::fprintf(stderr, "lexitro: the page's canvas could not be drawn on\n");
    return 1;
  }
  engine::WebLoopHooks hooks;
  if (driver) {
    lexitro::DriverOptions options;
    options.dataDir = kDataDir;
    options.devPanel = devPanel;
    g_driver = std::make_unique<lexitro::Driver>(options);
    g_driver->ExecuteLine("start");
    hooks.app = [] { return g_driver->host().started() ? g_driver->host().app() : nullptr; };
    // The driver's fixed steps, as many as the real time passed asks for (a few at most a frame).
    hooks.step = [owed = 0.0](engine::Application&, double dt) mutable {
      owed = std::min(owed + dt, 4 * lexitro::Driver::kStep);
      for (; owed >= lexitro::Driver::kStep; owed -= lexitro::Driver::kStep) g_driver->Step();
    };
  } else {
    g_host = std::make_unique<lexitro::GameHost>(kDataDir);
    g_host->SetDevPanel(devPanel);
    g_host->SetTimerMode(engine::TimerMode::FrameClock);
    g_host->Start();
    engine::Log::SetEnabled(false);
    hooks.app = [] { return g_host->app(); };
  }
  engine::RunWebLoop(*window, std::move(hooks));
}
