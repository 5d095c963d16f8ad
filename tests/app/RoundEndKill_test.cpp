// A process killed at any write of a round's end: the next launch sees all of the round's end or
// none of it, never a loss counted twice or a round paid twice. The kill points are sampled (see
// KillSweep.h); bench/kill_sweep.sh tries every one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KillSweep.h"

namespace lexitro {
namespace {

using testing::KillScenario;

// Level 5 with a round score of 4 and a win streak of 2; five wrong guesses at CRANE on the board.
#define LEXITRO_FIVE_WRONG_ROWS(sixth)                                                                    \
  "pref set user_current_level int 5\npref set user_score_number int 4\n"                                \
  "pref set user_current_win_streak int 2\npref set user_best_streak int 2\npref set user_elo int 50\n"  \
  "pref set user_total_level int 4\npref set user_word_guess int 3\npref set user_total_coin int 300\n"  \
  LEXITRO_KILL_LAUNCH "answer CRANE\n"                                                                    \
  "type SLATE\nenter\nadvance 1.6\ntype PIOUS\nenter\nadvance 1.6\ntype MOUND\nenter\nadvance 1.6\n"    \
  "type ADIEU\nenter\nadvance 1.6\ntype SPEED\nenter\nadvance 1.6\n" sixth "quit\n"

// Lost, the round is paid by the next launch (killed in the guess, or in that launch), or by the
// answer panel's play-again before the quit.
const KillScenario kRoundEnds[] = {
    {"lost", LEXITRO_FIVE_WRONG_ROWS(""), LEXITRO_KILL_LAUNCH, "type HEART\nenter\nadvance 4\n", "CRANE"},
    {"lost and paid at the next launch", LEXITRO_FIVE_WRONG_ROWS("type HEART\nenter\nadvance 4\n"), "",
     LEXITRO_KILL_LAUNCH "advance 5\n", "CRANE"},
    {"lost and played again", LEXITRO_FIVE_WRONG_ROWS(""), LEXITRO_KILL_LAUNCH,
     "type HEART\nenter\nadvance 4\nadvance 6\nclick RoundOver/NoThanksButton\nadvance 0.4\n"
     "click TheWordWas/PlayAgainButton\nadvance 1\n",
     "CRANE"},
    {"won", LEXITRO_FIVE_WRONG_ROWS(""), LEXITRO_KILL_LAUNCH, "type CRANE\nenter\nadvance 4\n", "CRANE"},
};

class RoundEndKillTest : public testing::KillTest {};

TEST_P(RoundEndKillTest, AKillAtAnyWriteOfTheRoundsEndLeavesAllOrNothingOfIt) {
  const KillScenario& c = GetParam();
  const bool lost = std::string(c.name) != "won";
  testing::KillSweeper sweeper(c, base);
  sweeper.Run();
  const testing::Progress& before = sweeper.before();
  const testing::Progress& after = sweeper.after();
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.at("level"), 6);
  EXPECT_EQ(after.at("row"), 0);
  EXPECT_EQ(after.at("newAnswer"), true);
  if (lost) {
    // The board of before is the lost one when the guess was made already: its relaunch pays it.
    const int paid = std::string(c.name) == "lost and paid at the next launch" ? 0 : 20;
    EXPECT_EQ(before.at("row"), paid == 0 ? 0 : 5);
    EXPECT_EQ(after.at("coins").get<int>(), before.at("coins").get<int>() + paid) << "4 points at 5 coins";
    EXPECT_EQ(after.at("user_current_lose_streak"), 1);
    EXPECT_EQ(after.at("user_current_win_streak"), 0);
    EXPECT_EQ(after.at("score"), 0);
  } else {
    EXPECT_EQ(before.at("row"), 5);
    EXPECT_EQ(after.at("user_current_win_streak"), 3);
    EXPECT_EQ(after.at("user_word_guess").get<int>(), before.at("user_word_guess").get<int>() + 1);
    EXPECT_GT(after.at("score").get<int>(), 4);
  }
}

INSTANTIATE_TEST_SUITE_P(RoundEnds, RoundEndKillTest, ::testing::ValuesIn(kRoundEnds),
                         testing::ScenarioName);

}  // namespace
}  // namespace lexitro
