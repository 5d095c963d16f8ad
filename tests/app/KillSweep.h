#pragma once

// What a kill at a store write leaves behind, for one scripted player action: the process running the
// action is killed at its N-th write (LEXITRO_KILL_AFTER_WRITES=N) and a relaunch shows what was kept.
// Every relaunch must show the progress of before the action or of after it.
//
// The tests sample a few kill points in the action's writes, drawn with a seed they print
// (LEXITRO_KILL_SEED=S replays one); LEXITRO_KILL_SWEEP=all kills at every write instead and prints a
// line of the table that bench/kill_sweep.sh gathers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/app/SimProcess.h"

namespace lexitro::testing {

// Past the splash and through the home screen, which opens from level 3 on.
#define LEXITRO_KILL_LAUNCH "start\nadvance 2.5\nclick MainScreen/PlayButton\nadvance 0.3\n"

struct KillScenario {
  const char* name;
  const char* board;   // run once on an empty folder: the state the action starts from (ends with quit)
  const char* launch;  // the start of the killed process, before the action
  const char* action;  // the action and the frames after it (the process then quits)
  const char* answer;  // the board's answer: a relaunch that shows another has a new level
};

// GoogleTest shows a scenario by its name.
inline void PrintTo(const KillScenario& scenario, std::ostream* os) { *os << scenario.name; }

// What a relaunch shows of the player's progress once it has settled.
using Progress = std::map<std::string, nlohmann::json>;

inline const char* const kKillStoredKeys[] = {
    "user_total_coin", "user_total_level", "user_current_win_streak", "user_current_lose_streak",
    "user_best_streak", "user_elo", "user_word_guess", "user_round_win_by_skip", "user_quickSuggest",
    "daily_played", "daily_days", "daily_board_rows"};

inline Progress Relaunch(const std::filesystem::path& dir, const std::string& answer) {
  std::string script = LEXITRO_KILL_LAUNCH "advance 5\nstate\n";
  for (const char* key : kKillStoredKeys) script += std::string("pref get ") + key + "\n";
  const RunResult r = RunSim(script + "quit\n", dir);
  Progress p;
  if (r.answers.size() != 7 + std::size(kKillStoredKeys)) return p;
  const nlohmann::json& state = r.answers[5];
  for (const char* field : {"level", "coins", "score", "row", "items", "board", "congratulating"}) {
    p[field] = state[field];
  }
  // A key's mark counts once it is shown: the hidden ones follow the answer, which a new level draws anew.
  p["keys"] = nlohmann::json::object();
  for (const auto& [label, key] : state["keys"].items()) {
    if (key["shown"] == true) p["keys"][label] = key["mark"];
  }
  for (std::size_t i = 0; i < std::size(kKillStoredKeys); ++i) p[kKillStoredKeys[i]] = r.answers[6 + i]["value"];
  p["newAnswer"] = state["answer"] != answer;
  return p;
}

inline std::string Show(const Progress& p) { return nlohmann::json(p).dump(); }

enum class Seen { Before, After, Lost, HalfPaid, Doubled };

// Doubled: a number moved past its value after the action (paid or counted twice). Half-paid: each
// part is as before or as after, but not all alike. Lost: a part is neither.
inline Seen Classify(const Progress& seen, const Progress& before, const Progress& after) {
  if (seen == before) return Seen::Before;
  if (seen == after) return Seen::After;
  bool neither = false;
  if (seen.size() != before.size() || seen.size() != after.size()) return Seen::Lost;
  for (const auto& [field, value] : seen) {
    if (!before.contains(field) || !after.contains(field)) return Seen::Lost;
    const nlohmann::json& b = before.at(field);
    const nlohmann::json& a = after.at(field);
    if (value.is_number() && b.is_number() && a.is_number()) {
      const double v = value.get<double>(), vb = b.get<double>(), va = a.get<double>();
      if ((va > vb && v > va) || (va < vb && v < va)) return Seen::Doubled;
    }
    if (value != b && value != a) neither = true;
  }
  return neither ? Seen::Lost : Seen::HalfPaid;
}

struct SweepCount {
  int kills = 0, before = 0, after = 0, lost = 0, halfPaid = 0, doubled = 0;
};

// Runs one scenario in `base` (a fresh folder of its own); adds a failure for every kill that leaves a
// state between before and after.
class KillSweeper {
 public:
  KillSweeper(const KillScenario& scenario, std::filesystem::path base)
      : scenario_(scenario), base_(std::move(base)) {}

  SweepCount Run() {
    namespace fs = std::filesystem;
    SweepCount count;
    const fs::path board = base_ / "board";
    if (RunSim(scenario_.board, board).status != 0) {
      ADD_FAILURE() << "the board's script failed";
      return count;
    }
    const std::string script = std::string(scenario_.launch) + scenario_.action + "quit\n";
    before_ = Relaunch(Copy(board, "before"), scenario_.answer);
    const fs::path played = Copy(board, "played");
    if (RunSim(script, played).status != 0) ADD_FAILURE() << "the action's script failed";
    after_ = Relaunch(played, scenario_.answer);
    if (before_.empty() || after_.empty()) {
      ADD_FAILURE() << "a relaunch did not show the play screen";
      return count;
    }

    // The writes of the whole script, and of its launch alone: the action's are those between.
    const int launch = LastWrite(std::string(scenario_.launch) + "quit\n");
    const int all = LastWrite(script, launch);
    std::vector<int> points;
    if (Exhaustive()) {
      for (int n = 1; n <= all; ++n) points.push_back(n);
    } else {
      for (int n = launch + 1; n <= all; ++n) points.push_back(n);
      const unsigned seed = Seed();
      std::printf("%s: kill points drawn with LEXITRO_KILL_SEED=%u from writes %d..%d\n", scenario_.name, seed,
                  launch + 1, all);
      std::mt19937 random(seed);
      std::shuffle(points.begin(), points.end(), random);
      if (points.size() > kSampled) points.resize(kSampled);
      std::sort(points.begin(), points.end());
    }
    for (int n : points) {
      const fs::path dir = Copy(board, "trial");
      const RunResult trial = RunSim(script, dir, "LEXITRO_KILL_AFTER_WRITES=" + std::to_string(n));
      if (!trial.killed) {
        // The launch's network answers come on the wall clock: a run may write once less than counted.
        EXPECT_EQ(trial.status, 0) << "neither killed nor ended at write " << n << " of " << all;
        continue;
      }
      ++count.kills;
      const Progress seen = Relaunch(dir, scenario_.answer);
      switch (Classify(seen, before_, after_)) {
        case Seen::Before: ++count.before; continue;
        case Seen::After: ++count.after; continue;
        case Seen::Lost: ++count.lost; break;
        case Seen::HalfPaid: ++count.halfPaid; break;
        case Seen::Doubled: ++count.doubled; break;
      }
      ADD_FAILURE() << "killed at write " << n << ": " << Show(seen) << "\nbefore: " << Show(before_)
                    << "\nafter:  " << Show(after_);
    }
    if (Exhaustive()) {
      std::printf("kill-sweep|%s|%d|%d|%d|%d|%d|%d\n", scenario_.name, count.kills, count.before, count.after,
                  count.lost, count.halfPaid, count.doubled);
    }
    return count;
  }

  const Progress& before() const { return before_; }
  const Progress& after() const { return after_; }

 private:
  static constexpr std::size_t kSampled = 4;

  static bool Exhaustive() {
    const char* sweep = std::getenv("LEXITRO_KILL_SWEEP");
    return sweep != nullptr && std::string(sweep) == "all";
  }
  static unsigned Seed() {
    if (const char* text = std::getenv("LEXITRO_KILL_SEED")) return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return std::random_device{}();
  }

  std::filesystem::path Copy(const std::filesystem::path& from, const std::string& name) {
    const std::filesystem::path to = base_ / name;
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    return to;
  }

  // The number of store writes `script` makes on the board (the last kill point that kills it), known
  // to be at least `from`.
  int LastWrite(const std::string& script, int from = 0) {
    int killed = from, step = 16;
    while (Killed(script, killed + step)) {
      killed += step;
      step *= 2;
    }
    int lives = killed + step;
    while (lives - killed > 1) {
      const int middle = killed + (lives - killed) / 2;
      (Killed(script, middle) ? killed : lives) = middle;
    }
    return killed;
  }
  bool Killed(const std::string& script, int n) {
    return RunSim(script, Copy(base_ / "board", "count"), "LEXITRO_KILL_AFTER_WRITES=" + std::to_string(n)).killed;
  }

  const KillScenario& scenario_;
  std::filesystem::path base_;
  Progress before_, after_;
};

// The name of a scenario's test: its words joined by underscores.
inline std::string ScenarioName(const ::testing::TestParamInfo<KillScenario>& param) {
  std::string name = param.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// A fresh folder per test, removed by the caller.
inline std::filesystem::path KillTestFolder() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "lexitro-kill-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A test over kill scenarios, each in a folder of its own; skipped where the hook is not built.
class KillTest : public ::testing::TestWithParam<KillScenario> {
 protected:
  void SetUp() override {
#ifdef LEXITRO_SHIP
    GTEST_SKIP() << "a LEXITRO_SHIP build has no kill-after-writes hook";
#endif
    base = KillTestFolder();
  }
  void TearDown() override {
    if (!base.empty()) std::filesystem::remove_all(base);
  }
  std::filesystem::path base;
};

}  // namespace lexitro::testing
