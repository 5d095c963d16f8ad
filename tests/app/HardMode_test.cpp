// Hard mode through the driver: a guess that leaves out a found letter is refused at Enter, and a
// board keeps the mode it started with, whatever the setting says later.
#include <gtest/gtest.h>

#include <string>

#include "data/UserData.h"
#include "engine/prefs/PrefStore.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class HardModeTest : public DriverFixture {
 protected:
  static std::string Row(const Json& state, std::size_t row) {
    std::string letters;
    for (std::size_t p = 0; p < 5; ++p) letters += state["board"][row * 5 + p]["letter"].get<std::string>();
    return letters;
  }
  double CellX(int cell) { return Run("find PlayScreen/Board/Cell_" + std::to_string(cell))["rect"][0]; }
};

TEST_F(HardModeTest, AGuessLeavingOutAFoundLetterIsRefusedWithTheRowKept) {
  Boot();
  Run("hardmode on");
  Run("answer CRANE");  // a new answer takes the setting
  Guess("SLATE");       // A 3rd and E 5th in place
  Guess("GRACE");       // R 2nd in place, C elsewhere
  const double rest = CellX(10);

  Run("type TRACK");
  Run("enter");
  Json s = Run("state");
  EXPECT_EQ(s["toast"], "5th letter must be E");
  EXPECT_EQ(s["rowShakes"], 1);
  EXPECT_EQ(s["row"], 2);
  EXPECT_EQ(s["guessNeeded"], 2);
  EXPECT_TRUE(s["canType"]);
  Run("advance 0.1");
  EXPECT_NE(CellX(10), rest) << "the row shakes";
  Run("advance 0.5");
  s = Run("state");
  EXPECT_EQ(CellX(10), rest);
  EXPECT_EQ(Row(s, 2), "TRACK") << "a refused row is not cleared";
  for (std::size_t p = 0; p < 5; ++p) EXPECT_EQ(s["board"][10 + p]["mark"], "Unknown");

  // The kept row can be typed over; the letters come next.
  for (int i = 0; i < 5; ++i) Run("delete");
  Run("type TRADE");
  Run("enter");
  EXPECT_EQ(Run("state")["toast"], "Guess must contain C");
  for (int i = 0; i < 5; ++i) Run("delete");
  s = Guess("CRATE");
  EXPECT_EQ(s["row"], 3) << "a guess that keeps the rules is submitted";
}

TEST_F(HardModeTest, AResumedBoardKeepsItsModeWhileTheSettingChanges) {
  Boot();
  Run("hardmode on");
  Run("answer CRANE");
  Guess("SLATE");
  Json mode = Run("hardmode off");
  EXPECT_EQ(mode["setting"], false);
  EXPECT_EQ(mode["board"], true);
  EXPECT_EQ(mode["note"], "Takes effect on the next word");

  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["hardMode"], Json({{"setting", false}, {"board", true}, {"note", "Takes effect on the next word"}}));
  Run("type BOUND");
  Run("enter");
  EXPECT_EQ(Run("state")["toast"], "3rd letter must be A");

  // The next answer takes the setting.
  for (int i = 0; i < 5; ++i) Run("delete");
  Guess("CRANE");
  Run("advance 2.5");
  s = Run("state");
  EXPECT_EQ(s["hardMode"], Json({{"setting", false}, {"board", false}, {"note", nullptr}}));
}

TEST_F(HardModeTest, ABoardSavedWithoutAModePlaysNormally) {
  Boot();
  Run("answer CRANE");
  Guess("SLATE");
  // As a board saved before boards kept their mode, with the setting on since.
  engine::GetPrefs().DeleteKey("user_progress_hard_mode");
  UserData::SetHardModeSetting(true);
  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["hardMode"]["board"], false);
  s = Guess("BOUND");
  EXPECT_EQ(s["row"], 2);
}

}  // namespace
}  // namespace lexitro
