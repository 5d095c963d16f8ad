// The frames with the most update work in play: a row's reveal, two coin flights and both confetti
// bursts, all started in the same frame, through the real main scene at the fixed step. Prints the
// wall time of each frame's update; under callgrind (bench/busiest_frame.sh) each frame's update is
// also dumped on its own, so the script can report the instructions of the busiest one.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else  // counting needs valgrind; the wall times do not
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/CollectingEffectManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;
constexpr int kFrames = 100;  // the reveal (1.5 s) and the flights (at most 1.5 s) end within these

}  // namespace

int main() {
  engine::Log::SetEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "lexitro-busiest-frame-bench";
  std::filesystem::remove_all(dir);
  {
    lexitro::Driver driver({dir, 1});
    for (const char* line : {"pref set user_current_level int 5", "start", "advance 2.5", "click MainScreen/PlayButton",
                             "advance 0.5", "answer CRANE", "type SLATE"}) {
      driver.ExecuteLine(line);
    }
    engine::Application& app = *driver.host().app();
    lexitro::GameManager& game = *lexitro::GameManager::instance();
    lexitro::CollectingEffectManager& coins = *lexitro::CollectingEffectManager::Instance();

    // All of it starts inside the first measured frame: Enter (the evaluation and the five reveal
    // sequences), two flights of 25 coins, and the confetti.
    double busiest = 0;
    int busiestFrame = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      CALLGRIND_ZERO_STATS;
      const auto start = Clock::now();
      if (frame == 0) {
        game.OnKeyPressed(lexitro::kKeyEnter);
        lexitro::UserData::SetCoinNumber(lexitro::UserData::CoinNumber() + 65);
        coins.EmitCoinPlayScene(25);
        coins.EmitCoinMenu(40);
        app.Find("PlayScreen/Confetti1")->SetActive(true);
        app.Find("PlayScreen/Confetti2")->SetActive(true);
      }
      app.Step(kStep);
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      CALLGRIND_DUMP_STATS_AT(("frame " + std::to_string(frame)).c_str());
      if (took > busiest) {
        busiest = took;
        busiestFrame = frame;
      }
    }
    std::printf("busiest update: %.3f ms of wall time (frame %d of %d)\n", busiest * 1000, busiestFrame, kFrames);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
