// lexitro: the game in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/CommandLineSettings.h"
#include "app/GameHost.h"
#include "app/SavedWindowPlacement.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/UrlOpener.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace {

constexpr const char* kUsage =
    "usage: lexitro [--data-dir DIR] [--dev-panel] [--settings FILE] [--server URL]\n"
    "  --data-dir DIR   the folder of the player's data (default: $XDG_DATA_HOME/lexitro,\n"
    "                   else ~/.local/share/lexitro)\n"
    "  --dev-panel      add the developer panel (another answer, more items, more coins)\n";
constexpr const char* kUsageEnd =
    "  --help           print this and exit\n"
    "For play without a display, use lexitro-sim.\n";

int Usage(const char* problem) {
  std::fprintf(stderr, "lexitro: %s\n%s%s%s", problem, kUsage, lexitro::kSettingsUsage, kUsageEnd);
  return 2;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dataDir;
  bool devPanel = false;
  lexitro::CommandLineSettings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s%s", kUsage, lexitro::kSettingsUsage, kUsageEnd);
      return 0;
    }
    std::string problem;
    if (arg == "--dev-panel") {
      devPanel = true;
    } else if (settings.Take(arg, argc, argv, i, problem)) {
      if (!problem.empty()) return Usage(problem.c_str());
    } else if (arg == "--data-dir") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return Usage("--data-dir needs a folder");
      dataDir = argv[++i];
    } else {
      return Usage(("unknown option: " + arg).c_str());
    }
  }
  if (const auto problem = settings.Install()) {
    std::fprintf(stderr, "lexitro: %s\n", problem->c_str());
    return 2;
  }
  // SDL would otherwise pick its offscreen driver and run a game nobody can see.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
    std::fprintf(stderr,
                 "lexitro: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "start it from a desktop session, or use lexitro-sim to play without one\n");
    return 1;
  }
  if (dataDir.empty()) dataDir = engine::DefaultDataFolder();
  // The store first: the window opens where it was left, which the store remembers.
  lexitro::GameHost host(dataDir);
  engine::WindowSettings windowSettings;
  if (!host.alreadyRunning()) windowSettings.placement = lexitro::LoadWindowPlacement();
  auto window = engine::SdlWindowBackend::Create(windowSettings);
  if (!window) {
    std::fprintf(stderr, "lexitro: cannot open a window (is a display available?)\n");
    return 1;
  }
  engine::SetClipboard(std::make_shared<engine::SdlClipboard>());
  engine::SetUrlOpener(std::make_shared<engine::SdlUrlOpener>());
  if (const auto& running = host.alreadyRunning()) {
    std::fprintf(stderr, "lexitro: %s\n", running->c_str());
    window->ShowMessage("Lexitro", *running);
    return 1;
  }
  // In a window real time does not wait for frames: the timers run on a thread of their own.
  host.SetTimerMode(engine::TimerMode::Thread);
  host.SetDevPanel(devPanel);
  host.Start();
  // As a release build does: from here on the game writes no log lines.
  engine::Log::SetEnabled(false);
  host.app()->Run(*window);
  lexitro::SaveWindowPlacement(window->Placement());
  return 0;
}
