// Level-flow cases found in review: a finished level cannot be played on, a damaged stored answer
// does not freeze the keyboard, a repeated letter's key colours at its first reveal, and a reset
// level leaves nothing of itself running.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Driver.h"
#include "core/GameManager.h"
#include "engine/Image.h"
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

// The E at position 0 has no copy left (the answer's only E is in place at position 4), but it is
// revealed first: the key turns at that first reveal, not 1.2 s later at the exact match.
TEST_F(ControllerReviewTest, TheKeyOfARepeatedLetterColoursAtItsFirstReveal) {
  Boot();
  GameManager& game = *GameManager::instance();
  Run("answer ABCDE");
  for (char c : std::string("EXXXE")) game.EnterLetter(c);
  game.CompareWordWithAnswer("EXXXE");
  Run("advance 0.4");  // the first reveal (0 s) and its 0.3 s of colour are over
  const lexitro::Key* keyE = nullptr;
  for (const lexitro::Key* key : game.m_keys) {
    if (key->KeyCode() == 'e') keyE = key;
  }
  ASSERT_NE(keyE, nullptr);
  EXPECT_EQ(keyE->GetState(), LetterState::Correct);
  EXPECT_EQ(keyE->GetComponent<engine::Image>()->color(), (engine::Color{47, 221, 146, 255}));
}

// What a level started in time (its reveals, the round-over wait, a pending reset) must not act on
// the board after the level has been reset.
TEST_F(ControllerReviewTest, AResetLevelStopsWhatTheLevelHadStarted) {
  Boot();
  GameManager& game = *GameManager::instance();
  const auto cellColor = [&](int i) {
    return game.m_letters[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color();
  };
  const engine::Color untouched = cellColor(29);
  const struct {
    const char* name;
    std::function<void()> startThenReset;
    std::function<void()> check;
  } cases[] = {
      {"the round-over wait",
       [&] {
         for (const char* w : {"SLATE", "PIOUS", "MOUND", "ADIEU", "SPEED"}) {
           Run(std::string("type ") + w);
           Run("enter");
           Run("advance 1.6");
         }
         Run("type HEART");
         Run("enter");
         game.KeepPlaying();
       },
       [&] {
         EXPECT_EQ(Run("state")["roundsOver"], 0);
         EXPECT_EQ(Run("state")["row"], 0);
       }},
      {"the reveal of a row",
       [&] {
         Run("type SLATE");
         Run("enter");
         game.KeepPlaying();
       },
       [&] {
         for (int i = 0; i < 5; ++i) EXPECT_EQ(cellColor(i), untouched) << "cell " << i;
       }},
      {"a pending reset",
       [&] {
         game.ResetLevelAfter(1.0f);
         game.KeepPlaying();
         Run("type SLA");
       },
       [&] { EXPECT_EQ(Run("state")["board"][2]["letter"], "A"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run("answer CRANE");
    const int level = UserData::CurrentLevel();
    c.startThenReset();
    Run("advance 3");
    c.check();
    EXPECT_EQ(UserData::CurrentLevel(), level);
  }
}

}  // namespace
}  // namespace lexitro
