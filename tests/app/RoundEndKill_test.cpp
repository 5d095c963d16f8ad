// A process killed at any write of a round's end: the next launch sees all of the round's end or
// none of it, never a loss counted twice or a round paid twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/app/SimProcess.h"

namespace lexitro {
namespace {

namespace fs = std::filesystem;
using testing::RunSim;

// What a relaunch shows of the player's progress once it has settled.
using Progress = std::map<std::string, nlohmann::json>;

const char* const kStoredKeys[] = {"user_current_win_streak", "user_current_lose_streak", "user_best_streak",
                                   "user_elo", "user_total_level", "user_word_guess", "user_total_coin"};

// Past the splash and through the home screen, which opens from level 3 on.
#define LEXITRO_LAUNCH "start\nadvance 2.5\nclick MainScreen/PlayButton\nadvance 0.3\n"

// Level 5 with a round score of 4 and a win streak of 2; five wrong guesses at CRANE are on the board.
const char* kFiveWrongRows =
    "pref set user_current_level int 5\npref set user_score_number int 4\n"
    "pref set user_current_win_streak int 2\npref set user_best_streak int 2\npref set user_elo int 50\n"
    "pref set user_total_level int 4\npref set user_word_guess int 3\npref set user_total_coin int 300\n"
    LEXITRO_LAUNCH "answer CRANE\n"
    "type SLATE\nenter\nadvance 1.6\ntype PIOUS\nenter\nadvance 1.6\ntype MOUND\nenter\nadvance 1.6\n"
    "type ADIEU\nenter\nadvance 1.6\ntype SPEED\nenter\nadvance 1.6\nquit\n";

Progress Relaunch(const fs::path& dir) {
  std::string script = LEXITRO_LAUNCH "advance 5\nstate\n";
  for (const char* key : kStoredKeys) script += std::string("pref get ") + key + "\n";
  const testing::RunResult r = RunSim(script + "quit\n", dir);
  Progress p;
  if (r.answers.size() != 7 + std::size(kStoredKeys)) return p;
  const nlohmann::json& state = r.answers[5];
  for (const char* field : {"level", "coins", "score", "row", "congratulating"}) p[field] = state[field];
  for (std::size_t i = 0; i < std::size(kStoredKeys); ++i) p[kStoredKeys[i]] = r.answers[6 + i]["value"];
  p["newAnswer"] = state["answer"] != "CRANE";
  return p;
}

std::string Show(const Progress& p) { return nlohmann::json(p).dump(); }

class RoundEndKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef LEXITRO_SHIP
    GTEST_SKIP() << "a LEXITRO_SHIP build has no kill-after-writes hook";
#endif
    base = fs::temp_directory_path() / ("lexitro-kill-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path Copy(const fs::path& from, const std::string& name) {
    const fs::path to = base / name;
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    return to;
  }
  fs::path base;
};

TEST_F(RoundEndKillTest, AKillAtAnyWriteOfTheLastGuessLeavesAllOrNothingOfTheRoundsEnd) {
  // Lost, the round is paid by the next launch, or by the answer panel's play-again before the quit.
  const struct {
    const char* name;
    const char* lastGuess;
    const char* then;
  } cases[] = {{"lost", "HEART", ""},
               {"lost and played again", "HEART",
                "advance 6\nclick RoundOver/NoThanksButton\nadvance 0.4\nclick TheWordWas/PlayAgainButton\nadvance 1\n"},
               {"won", "CRANE", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool lost = std::string(c.lastGuess) == "HEART";
    const fs::path board = base / (std::string(c.name) + "-board");
    ASSERT_EQ(RunSim(kFiveWrongRows, board).status, 0);
    const std::string lastGuess =
        std::string(LEXITRO_LAUNCH "type ") + c.lastGuess + "\nenter\nadvance 4\n" + c.then + "quit\n";

    const Progress before = Relaunch(Copy(board, "before"));
    const fs::path played = Copy(board, "played");
    ASSERT_EQ(RunSim(lastGuess, played).status, 0);
    const Progress after = Relaunch(played);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(before.at("row"), 5);
    EXPECT_EQ(after.at("level"), 6);
    EXPECT_EQ(after.at("row"), 0);
    EXPECT_EQ(after.at("newAnswer"), true);
    if (lost) {
      EXPECT_EQ(after.at("coins").get<int>(), before.at("coins").get<int>() + 20) << "4 points at 5 coins";
      EXPECT_EQ(after.at("user_current_lose_streak"), 1);
      EXPECT_EQ(after.at("user_current_win_streak"), 0);
      EXPECT_EQ(after.at("user_elo").get<int>(), before.at("user_elo").get<int>() - 6);
      EXPECT_EQ(after.at("score"), 0);
    } else {
      EXPECT_EQ(after.at("user_current_win_streak"), 3);
      EXPECT_EQ(after.at("user_word_guess").get<int>(), before.at("user_word_guess").get<int>() + 1);
      EXPECT_GT(after.at("score").get<int>(), 4);
    }

    // Killed at the 1st, 2nd, ... write of the last guess's process, until one lives to the end.
    int none = 0, all = 0;
    for (int n = 1; n < 200; ++n) {
      const fs::path dir = Copy(board, "trial");
      const testing::RunResult trial = RunSim(lastGuess, dir, "LEXITRO_KILL_AFTER_WRITES=" + std::to_string(n));
      if (!trial.killed) {
        ASSERT_EQ(trial.status, 0);
        break;
      }
      const Progress seen = Relaunch(dir);
      if (seen == before) {
        ++none;
      } else if (seen == after) {
        ++all;
      } else {
        ADD_FAILURE() << "killed at write " << n << ": " << Show(seen) << "\nbefore: " << Show(before)
                      << "\nafter:  " << Show(after);
      }
    }
    std::printf("%s: %d kills, %d left none of the round's end, %d all of it\n", c.name, none + all, none, all);
    EXPECT_GT(none, 0);
    EXPECT_GT(all, 0);
  }
}

}  // namespace
}  // namespace lexitro
