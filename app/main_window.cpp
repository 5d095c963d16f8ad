// lexitro: the game in a desktop window.
#include <cstdio>

#include "app/GameHost.h"
#include "engine/Application.h"
#include "engine/prefs/DataFolder.h"
#include "engine/sdl/SdlWindowBackend.h"

int main(int argc, char** argv) {
  std::filesystem::path dataDir = engine::DefaultDataFolder();
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--data-dir") dataDir = argv[i + 1];
  }
  auto window = engine::SdlWindowBackend::Create();
  if (!window) {
    std::fprintf(stderr, "lexitro: cannot open a window (is a display available?)\n");
    return 1;
  }
  lexitro::GameHost host(dataDir);
  host.Start();
  host.app()->Run(*window);
  return 0;
}
