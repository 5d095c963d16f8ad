// Plays 100 levels through the real main scene, headless, at the fixed step: each level's answer is
// typed on the on-screen keys and submitted, then frames run until the next level is loaded.
// Prints levels per second and the update time of the busiest frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

struct FrameTimer {
  engine::Application& app;
  double busiest = 0;  // seconds
  long busiestFrame = 0;
  long frames = 0;

  void Step() {
    const auto start = Clock::now();
    app.Step(kStep);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (took > busiest) {
      busiest = took;
      busiestFrame = frames;
    }
    ++frames;
  }
  void Tap(const std::string& path) {
    engine::GameObject* key = app.Find(path);
    if (!key) {
      std::fprintf(stderr, "missing %s\n", path.c_str());
      std::exit(1);
    }
    const engine::Vec2 centre = key->transform().ScreenRect().Center();
    app.InjectPointer(centre, true);
    app.InjectPointer(centre, false);
    Step();
  }
};

}  // namespace

int main() {
  engine::Log::SetEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "lexitro-play-levels-bench";
  std::filesystem::remove_all(dir);
  constexpr int kLevels = 100;
  {
    lexitro::Driver driver({dir, 1});
    driver.ExecuteLine("pref set user_current_level int 4");
    driver.ExecuteLine("start");
    driver.ExecuteLine("advance 2.5");
    driver.ExecuteLine("click MainScreen/PlayButton");  // from level 3 the game opens on the home screen
    driver.ExecuteLine("advance 0.3");
    FrameTimer timer{*driver.host().app()};

    const auto start = Clock::now();
    for (int level = 0; level < kLevels; ++level) {
      const int number = lexitro::UserData::CurrentLevel();
      for (char c : lexitro::UserData::CurrentWord()) timer.Tap(std::string("PlayScreen/Keyboard/Key_") + c);
      timer.Tap("PlayScreen/Keyboard/Key_Enter");
      for (int f = 0; f < 600 && lexitro::UserData::CurrentLevel() == number; ++f) timer.Step();
      // The level number moves at the win; the next answer arrives with the congratulations' end.
      for (int f = 0; f < 600 && !timer.app.Find("PlayScreen/CongratsPanel")->activeInHierarchy(); ++f) timer.Step();
      for (int f = 0; f < 600 && timer.app.Find("PlayScreen/CongratsPanel")->activeInHierarchy(); ++f) timer.Step();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("levels: %d in %.3f s of wall time (%ld frames, %.1f s of game time)\n", kLevels, seconds,
                timer.frames, static_cast<double>(timer.frames) * kStep);
    std::printf("levels per second: %.1f\n", kLevels / seconds);
    std::printf("busiest frame: %.3f ms (frame %ld)\n", timer.busiest * 1000, timer.busiestFrame);
    std::printf("mean frame: %.3f ms\n", seconds * 1000 / static_cast<double>(timer.frames));
  }
  std::filesystem::remove_all(dir);
  return 0;
}
