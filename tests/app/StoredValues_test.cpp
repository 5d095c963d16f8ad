// Stored values the game did not write, or wrote long ago: out-of-range counters, an answer that is
// no word of the game, a saved board that does not fit its answer. The game plays on from them.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

class StoredValuesTest : public DriverFixture {
 protected:
  void Guess(const std::string& word) {
    Run("type " + word);
    Run("enter");
    Run("advance 1.6");
  }
};

TEST_F(StoredValuesTest, AWinAndARestartOnCountersAtTheirLimitHoldThem) {
  for (const char* key : {"user_score_number", "user_coin_number", "user_total_coin", "user_word_guess",
                          "user_total_level", "user_current_win_streak", "user_best_streak"}) {
    Run(std::string("pref set ") + key + " int " + std::to_string(kMax));
  }
  Run("pref set user_current_level int " + std::to_string(kMax - 1));
  Run("start");
  Run("advance 2.5");
  PressPlay();
  Run("answer CRANE");
  Guess("CRANE");
  EXPECT_EQ(UserData::ScoreNumber(), kMax);
  EXPECT_EQ(UserData::CurrentLevel(), kMax);
  EXPECT_EQ(UserStats::WordsGuessed(), kMax);
  EXPECT_EQ(UserStats::BestStreak(), kMax);
  Run("advance 2.5");  // the next level loads
  GameManager::instance()->Restart(false);
  EXPECT_EQ(UserData::CoinNumber(), kMax);
  EXPECT_EQ(UserData::TotalCoin(), kMax);
  EXPECT_EQ(UserData::ScoreNumber(), 0);
}

// An answer that is no word of the game could never be guessed: the level gets a new one.
TEST_F(StoredValuesTest, ASavedAnswerThatIsNoWordIsReplacedByAPlayableOne) {
  Boot();
  for (const char* stored : {"QZQZQ", "crane", "CRAN", "CRANES", "CR4NE", ""}) {
    SCOPED_TRACE(std::string("'") + stored + "'");
    const int level = UserData::CurrentLevel();
    UserData::SetCurrentWord(stored);
    Relaunch();  // resumes the saved level
    const std::string answer = Run("state")["answer"];
    ASSERT_NE(answer, stored);
    EXPECT_EQ(Run("state")["row"], 0);
    Guess(answer);
    EXPECT_EQ(UserData::CurrentLevel(), level + 1) << "the new answer " << answer << " cannot be won";
    Run("advance 2.5");
  }
}

// A board that does not fit its answer is cleared rather than half used; one that fits comes back.
TEST_F(StoredValuesTest, ASavedBoardIsCheckedAgainstItsAnswer) {
  const std::string empty = "-;Unknown|-;Unknown|-;Unknown|-;Unknown|-;Unknown|";
  const std::string slate = "S;Incorrect|L;Incorrect|A;Correct|T;Incorrect|E;Correct|";
  std::string rest;
  for (int row = 0; row < 4; ++row) rest += empty;
  const struct {
    const char* name;
    std::string letters;
    int row;  // where play goes on
    std::string shownInRow;
  } cases[] = {
      {"marks that evaluation does not give", "S;Correct|L;Correct|A;Correct|T;Correct|E;Incorrect|" + empty + rest, 0,
       "     "},
      {"a letter below the row in play", empty + slate + rest, 0, "     "},
      {"letters revealed in place, with gaps", slate + "-;Unknown|R;Correct|-;Unknown|-;Unknown|E;Correct|" + rest, 1,
       " R  E"},
  };
  Boot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run("answer CRANE");
    Guess("SLATE");
    UserData::SetDataLettersProgress(c.letters);
    Relaunch();
    const Json s = Run("state");
    EXPECT_EQ(s["answer"], "CRANE");
    EXPECT_EQ(s["row"], c.row);
    std::string shown;
    const auto row = static_cast<std::size_t>(c.row);
    for (std::size_t p = 0; p < 5; ++p) {
      const std::string letter = s["board"][row * 5 + p]["letter"];
      shown += letter.empty() ? ' ' : letter[0];
    }
    EXPECT_EQ(shown, c.shownInRow);
    for (std::size_t i = (row + 1) * 5; i < 30; ++i) EXPECT_EQ(s["board"][i]["letter"], "") << i;
  }
}

}  // namespace
}  // namespace lexitro
