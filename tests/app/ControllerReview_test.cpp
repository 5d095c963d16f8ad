// Level-flow cases found in review: a finished level cannot be played on, and a damaged stored
// answer does not freeze the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class ControllerReviewTest : public DriverFixture {
 protected:
  // Physical keys, which reach the controller without the on-screen keyboard.
  void PressKeys(const std::string& word) {
    for (char c : word) Run(std::string("key ") + c);
    Run("key Enter");
  }
};

TEST_F(ControllerReviewTest, TheWonAnswerCannotBeWonAgainWhileTheCongratulationsShow) {
  Boot();
  Run("answer CRANE");
  Run("type CRANE");
  Run("enter");
  const int words = UserStats::WordsGuessed();
  const int level = UserData::CurrentLevel();
  const int score = UserData::ScoreNumber();

  Run("advance 1.7");  // the reveal is over, the panel shows for 2 s
  ASSERT_TRUE(Run("state")["congratulating"]);
  PressKeys("crane");
  EXPECT_EQ(UserStats::WordsGuessed(), words);
  EXPECT_EQ(UserData::CurrentLevel(), level);
  EXPECT_EQ(UserData::ScoreNumber(), score);

  Run("advance 2.5");
  Json s = Run("state");
  EXPECT_FALSE(s["congratulating"]);
  EXPECT_EQ(s["level"], level);
  EXPECT_NE(s["answer"], "CRANE");
  PressKeys("slate");  // the next level takes guesses again
  EXPECT_EQ(Run("state")["row"], 1);
}

TEST_F(ControllerReviewTest, AStoredAnswerOfTheWrongLengthStillEndsEachReveal) {
  Boot();
  for (const char* word : {"CAT", ""}) {
    UserData::SetCurrentWord(word);
    Relaunch();  // resumes the saved board with the damaged answer
    const int row = Run("state")["row"];
    Run("type SLATE");
    Run("enter");
    Run("advance 1.6");
    Json s = Run("state");
    EXPECT_EQ(s["row"], row + 1) << "'" << word << "'";
    EXPECT_TRUE(s["canType"]) << "'" << word << "'";
  }
}

}  // namespace
}  // namespace lexitro
