// Plays 100 levels through the real main scene, headless, at the fixed step: each level's answer is
// typed on the on-screen keys and submitted, then frames run until the next level is loaded.
// Prints levels per second, the update time of the busiest frame and the store's writes per level,
// for the store as shipped (WAL, checkpoints on a worker), for WAL with SQLite's own checkpoints on
// the game's thread, and for SQLite's default rollback journal (synchronous=FULL).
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
#include "engine/prefs/SqlitePrefStore.h"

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

struct Variant {
  const char* name;
  engine::SqlitePrefStore::Options options;
};

void PlayLevels(const Variant& variant) {
  using engine::SqlitePrefStore;
  const auto dir = std::filesystem::temp_directory_path() / "lexitro-play-levels-bench";
  std::filesystem::remove_all(dir);
  constexpr int kLevels = 100;
  {
    lexitro::Driver driver({dir, 1});
    auto store = std::make_shared<SqlitePrefStore>(dir / "bench.db", variant.options);
    engine::SetPrefs(store);
    driver.ExecuteLine("pref set user_current_level int 4");
    driver.ExecuteLine("start");
    driver.ExecuteLine("advance 2.5");
    driver.ExecuteLine("click MainScreen/PlayButton");  // from level 3 the game opens on the home screen
    driver.ExecuteLine("advance 0.3");
    FrameTimer timer{*driver.host().app()};

    const SqlitePrefStore::Stats atStart = store->stats();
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
    SqlitePrefStore::Stats stats = store->stats();
    stats.statements -= atStart.statements;
    stats.skipped -= atStart.skipped;
    stats.failed -= atStart.failed;
    stats.commits -= atStart.commits;
    std::printf("--- %s\n", variant.name);
    std::printf("levels: %d in %.3f s of wall time (%ld frames, %.1f s of game time)\n", kLevels, seconds,
                timer.frames, static_cast<double>(timer.frames) * kStep);
    std::printf("levels per second: %.1f\n", kLevels / seconds);
    std::printf("busiest frame: %.3f ms (frame %ld)\n", timer.busiest * 1000, timer.busiestFrame);
    std::printf("mean frame: %.3f ms\n", seconds * 1000 / static_cast<double>(timer.frames));
    const auto perLevel = [&](std::uint64_t n) { return static_cast<double>(n) / kLevels; };
    // Each setter call was one commit of its own before values were grouped and equal ones skipped.
    std::printf("per level: %.1f setter calls, %.1f values written, %.1f skipped as already stored, %.1f commits\n",
                perLevel(stats.statements + stats.skipped + stats.failed), perLevel(stats.statements),
                perLevel(stats.skipped), perLevel(stats.commits));
    std::printf("checkpoints on the worker: %llu\n", static_cast<unsigned long long>(store->Checkpoints()));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

int main() {
  engine::Log::SetEnabled(false);
  using engine::SqlitePrefStore;
  const Variant variants[] = {
      {"wal, checkpoints on a worker (shipped)", SqlitePrefStore::Options{}},
      {"wal, checkpoints on the game's thread", SqlitePrefStore::Options{SqlitePrefStore::Journal::Wal, 200, 1000, false}},
      {"rollback journal, synchronous=full (sqlite default)",
       SqlitePrefStore::Options{SqlitePrefStore::Journal::RollbackFull, 200}},
  };
  for (const Variant& v : variants) PlayLevels(v);
  return 0;
}
