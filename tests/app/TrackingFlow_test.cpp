// The tracking record in the running game: built by real play, carried over a killed run, and
// reported at each end of a level with the level number of that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class TrackingFlowTest : public DriverFixture {
 protected:
  void Guess(const std::string& word) {
    Run("type " + word);
    Run("enter");
    Run("advance 1.6");
  }
  std::vector<Json> StageEnds() { return EventParams("stage_end"); }
};

TEST_F(TrackingFlowTest, AWinReportsTheRowsWithTheNextLevelsNumber) {
  Boot(5);
  Run("answer CRANE EASYII");
  StageEnds();
  Guess("SPEND");  // N in place
  EXPECT_EQ(Run("state")["tracking"]["guessRightLine1"], 1);
  Run("type CRANE");
  Run("enter");

  const std::vector<Json> ends = StageEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["type_pass"], "Win");
  EXPECT_EQ(ends[0]["level"], 6);
  EXPECT_EQ(ends[0]["key_word"], "CRANE");
  EXPECT_EQ(ends[0]["difficult"], "EASYII");
  EXPECT_EQ(ends[0]["guess_line"], 2);
  EXPECT_EQ(ends[0]["guess_line_1"], 1);
  EXPECT_EQ(ends[0]["guess_line_2"], 5);
  EXPECT_EQ(ends[0]["guess_line_3"], -1);
  EXPECT_EQ(Run("state")["tracking"]["currentLevel"], 5);

  // The next level starts its own record.
  Run("advance 4");
  const Json s = Run("state");
  EXPECT_EQ(s["tracking"]["currentLevel"], 6);
  EXPECT_EQ(s["tracking"]["keyWord"], s["answer"]);
  EXPECT_EQ(s["tracking"]["guessRightLine1"], -1);
}

TEST_F(TrackingFlowTest, ALossReportsTheLostLevelsOwnNumber) {
  Boot(5);
  Run("answer CRANE");
  StageEnds();
  for (const char* w : {"SLATE", "PIOUS", "MOUND", "ADIEU", "SPEED", "HEART"}) Guess(w);
  Run("advance 7");  // the round-over panel, its no-thanks shown
  Run("click RoundOver/NoThanksButton");
  const std::vector<Json> ends = StageEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["type_pass"], "Lose");
  EXPECT_EQ(ends[0]["level"], 5);
  EXPECT_EQ(ends[0]["guess_line"], 6);
  EXPECT_EQ(ends[0]["guess_line_6"], 1);  // HEART against CRANE: A in place
}

TEST_F(TrackingFlowTest, TimeAndRowsCarryOverAKilledRun) {
  Boot(5);
  Run("answer CRANE");
  Run("advance 40");
  Guess("SPEND");
  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["tracking"]["guessRightLine1"], 1);
  EXPECT_NEAR(s["tracking"]["timePlay"].get<double>(), 40.1, 0.2);  // as saved with the row

  Run("advance 20");
  StageEnds();
  Run("type CRANE");
  Run("enter");
  const std::vector<Json> ends = StageEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["guess_line_1"], 1);
  // 40.1 s before the kill, then 20 s and the typing, and the part of the splash's 2.5 s after the
  // restored level's load.
  const double played = ends[0]["time_play"].get<double>();
  EXPECT_GT(played, 60.1);
  EXPECT_LT(played, 62.6);
}

// Killed before the round-over moment of the sixth wrong row: the launch reports that loss before
// the run's first level load, and it must be the real record that is reported.
TEST_F(TrackingFlowTest, TheLaunchsResolutionOfALostBoardReportsTheSavedRecord) {
  Boot(5);
  Run("answer CRANE");
  for (const char* w : {"SLATE", "PIOUS", "MOUND", "ADIEU", "SPEED", "HEART"}) Guess(w);
  StageEnds();
  Relaunch();
  const std::vector<Json> ends = StageEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["type_pass"], "Lose");
  EXPECT_EQ(ends[0]["level"], 5);
  EXPECT_EQ(ends[0]["key_word"], "CRANE");
  EXPECT_EQ(ends[0]["guess_line"], 6);
  EXPECT_EQ(ends[0]["guess_line_6"], 1);
  const Json s = Run("state");
  EXPECT_EQ(s["tracking"]["currentLevel"], 6);
  EXPECT_EQ(s["tracking"]["keyWord"], s["answer"]);
}

}  // namespace
}  // namespace lexitro
