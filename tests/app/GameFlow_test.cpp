// The level flow through the driver, the way a player (or a test script) meets it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/Driver.h"
#include "core/GameManager.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Image.h"
#include "tests/app/DriverFixture.h"
#include "vocab/EventDispatcher.h"
#include "words/AnswerDefinitions.h"

namespace lexitro {
namespace {


class GameFlowTest : public DriverFixture {
 protected:
  static std::string Marks(const Json& state, int row) {
    std::string marks;
    for (int p = 0; p < 5; ++p) {
      const std::string m = state["board"][static_cast<std::size_t>(row * 5 + p)]["mark"];
      marks += m == "Correct" ? 'C' : m == "WrongLocation" ? 'W' : m == "Incorrect" ? 'I' : '?';
    }
    return marks;
  }

};

TEST_F(GameFlowTest, AGuessMarksCellsAndKeysWithRepeatedLettersCounted) {
  Boot();
  Run("answer SPEED");
  Json s = Guess("EERIE");
  EXPECT_EQ(Marks(s, 0), "WWIII");
  EXPECT_EQ(s["keys"]["E"]["mark"], "WrongLocation");
  EXPECT_EQ(s["keys"]["R"]["mark"], "Incorrect");
  EXPECT_TRUE(s["keys"]["E"]["shown"]);
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["guessNeeded"], 1);
  EXPECT_TRUE(s["canType"]);

  s = Guess("SPEND");  // S P E in place: the E key improves to Correct and stays there
  EXPECT_EQ(Marks(s, 1), "CCCIC");
  EXPECT_EQ(s["keys"]["E"]["mark"], "Correct");
}

TEST_F(GameFlowTest, KeyMarksKeepTheBestMarkWhateverTheOrder) {
  Boot();
  GameManager& game = *GameManager::instance();
  struct Case {
    const char* answer;
    const char* guess;
    const char* marks;
    char key;
    const char* keyMark;
  };
  const Case cases[] = {{"ABBEY", "BBBBB", "ICCII", 'B', "Correct"},
                        {"ABCDE", "XXBBX", "IIWII", 'B', "WrongLocation"}};
  for (const Case& c : cases) {
    Run(std::string("answer ") + c.answer);
    // Not dictionary words: typed into the row, then evaluated directly instead of submitted.
    for (int p = 0; p < 5; ++p) game.EnterLetter(c.guess[p]);
    game.CompareWordWithAnswer(c.guess);
    Run("advance 1.6");
    Json s = Run("state");
    EXPECT_EQ(Marks(s, 0), c.marks) << c.guess;
    EXPECT_EQ(s["keys"][std::string(1, c.key)]["mark"], c.keyMark) << c.guess;
    EXPECT_EQ(s["keys"]["X"]["mark"], "Incorrect");
  }
}

TEST_F(GameFlowTest, AFullRowOutsideTheDictionaryShakesOnEnterAndThenClears) {
  Boot();
  Run("answer CRANE");
  const Json rest = Run("find PlayScreen/Board/Cell_0")["rect"];
  Run("type QZQZQ");
  Json s = Run("state");
  EXPECT_EQ(s["submit"]["text"], "NOT A WORD");
  EXPECT_EQ(s["submit"]["color"], Json::array({224, 56, 56, 255}));
  Run("enter");
  Run("advance 0.1");
  s = Run("state");
  EXPECT_EQ(s["rowShakes"], 1);
  EXPECT_NE(Run("find PlayScreen/Board/Cell_0")["rect"], rest) << "the row shakes";
  EXPECT_EQ(s["board"][0]["letter"], "Q") << "the clear waits for the shake";
  EXPECT_EQ(s["submit"]["text"], "NOT A WORD");
  EXPECT_EQ(s["toast"], nullptr) << "the row's colour says why";
  Run("type A");  // ignored while the row goes
  Run("advance 0.4");
  s = Run("state");
  EXPECT_EQ(Run("find PlayScreen/Board/Cell_0")["rect"], rest);
  EXPECT_EQ(s["submit"]["text"], "SUBMIT");
  EXPECT_EQ(s["row"], 0);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(s["board"][i]["letter"], "") << i;
  EXPECT_TRUE(s["canType"]);

  Run("type CRAN");
  Run("enter");  // a row that is not full shakes and says so
  s = Run("state");
  EXPECT_EQ(s["toast"], "Not enough letters");
  EXPECT_EQ(s["rowShakes"], 2);
  Run("advance 0.6");
  s = Run("state");
  EXPECT_EQ(s["board"][3]["letter"], "N");
  EXPECT_EQ(s["row"], 0);
  EXPECT_TRUE(s["canType"]);
  Run("type E");
  s = Run("state");
  EXPECT_EQ(s["submit"]["color"], Json::array({47, 221, 146, 255}));
}

TEST_F(GameFlowTest, TheSixthWrongGuessEndsTheRoundAfterTheReveal) {
  Boot();
  Run("answer CRANE");
  for (const char* w : {"SLATE", "PIOUS", "MOUND", "ADIEU", "SPEED"}) Guess(w);
  Run("type HEART");
  Run("enter");
  Json s = Run("state");
  EXPECT_EQ(s["row"], 6);
  EXPECT_FALSE(s["canType"]);
  const int level = s["level"];

  Run("advance 2.0");  // the reveal is over, the round-over moment not yet (0.3 x 5 + 1 s)
  const Json boardBefore = Run("state")["board"];
  Run("type Q");
  s = Run("state");
  EXPECT_EQ(s["row"], 6);
  EXPECT_EQ(s["roundsOver"], 0);
  EXPECT_EQ(s["board"], boardBefore);

  Run("advance 0.6");
  s = Run("state");
  EXPECT_EQ(s["roundsOver"], 1);
  EXPECT_TRUE(s["roundEnd"]["roundOver"]["shown"]);
  EXPECT_EQ(s["level"], level);  // nothing is recorded before the player chooses
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 0);

  // Declined, then played again.
  Run("advance 5.5");
  Run("click RoundOver/NoThanksButton");
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 1);
  Run("advance 0.4");
  Run("click TheWordWas/PlayAgainButton");
  s = Run("state");
  EXPECT_EQ(s["level"], level + 1);
  EXPECT_EQ(s["row"], 0);
  EXPECT_TRUE(s["canType"]);
}

TEST_F(GameFlowTest, WinningLevelTwoInThreeGuesses) {
  Run("pref set user_score_number int 3");
  Run("pref set user_word_guess int 1");
  Run("pref set user_average_guess float 2");
  Boot(2);
  // Level 2 points to how-to-play first; the keyboard takes taps once the panel has been closed.
  Run("click HowToPlay/OpenButton");
  Run("advance 0.3");
  Run("click HowToPlay/CloseButton");
  Run("advance 0.5");
  Json s = Run("state");
  ASSERT_EQ(s["answer"], "HEART");
  Guess("SLATE");
  Guess("PIOUS");
  Run("type HEART");
  Run("enter");
  s = Run("state");
  EXPECT_EQ(s["level"], 3);
  EXPECT_EQ(s["score"], 7);
  EXPECT_EQ(UserStats::GuessDistribution()[2], 1);
  EXPECT_FLOAT_EQ(UserStats::AverageGuess(), 2.5f);  // (2 x 1 + 3) / 2
  EXPECT_EQ(UserStats::WordsGuessed(), 2);

  Run("advance 1.4");
  EXPECT_FALSE(Run("find PlayScreen/CongratsPanel")["active"]);
  Run("advance 0.2");  // 0.3 x 5 s after the submit
  EXPECT_TRUE(Run("find PlayScreen/CongratsPanel")["active"]);
  EXPECT_TRUE(Run("state")["congratulating"]);
  // The winning row shows its marks although the level's data were reset at the win.
  for (int i = 10; i < 15; ++i) {
    const auto* image = GameManager::instance()->m_letters[static_cast<std::size_t>(i)]->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), (engine::Color{47, 221, 146, 255})) << "cell " << i;
  }
  Run("advance 1.8");
  EXPECT_EQ(Run("state")["answer"], "HEART");  // 3.4 s: the next level is not loaded yet
  Run("advance 0.2");
  s = Run("state");
  EXPECT_NE(s["answer"], "HEART");
  EXPECT_FALSE(s["congratulating"]);
  EXPECT_EQ(s["row"], 0);
  EXPECT_FALSE(Run("find PlayScreen/CongratsPanel")["active"]);
}

TEST_F(GameFlowTest, TheCongratulationsShowTheAnswersMeaning) {
  Boot();
  Run("answer PANDA");
  Run("type PANDA");
  Run("enter");
  Run("advance 1.6");
  ASSERT_TRUE(Run("find PlayScreen/CongratsPanel")["active"]);
  const AnswerDefinition panda = AnswerDefinitions::Shipped().Definition("PANDA");
  ASSERT_FALSE(panda.empty());
  const Json text = Run("find PlayScreen/CongratsPanel/Definition/Text");
  EXPECT_TRUE(text["active"]);
  EXPECT_EQ(text["text"], panda.text);
  EXPECT_NE(panda.text.find("bamboo"), std::string::npos) << panda.text;
  EXPECT_EQ(Run("find PlayScreen/CongratsPanel/Definition/PartOfSpeech/Text")["text"], "noun");
}

// Frame by frame through the congratulations of a few wins: one word of the list per showing, the
// same on every frame the panel is up.
TEST_F(GameFlowTest, TheCongratulationsWordStaysWhileThePanelShows) {
  const std::set<std::string> words{"GREAT", "INCREDIBLE", "AMAZING", "UNBELIEVABLE", "DAZZLING"};
  Boot();
  for (const char* answer : {"PANDA", "HEART", "CRANE"}) {
    SCOPED_TRACE(answer);
    Run(std::string("answer ") + answer);
    Run(std::string("type ") + answer);
    Run("enter");
    std::set<std::string> shown;
    int frames = 0;
    for (int i = 0; i < 400 && (frames == 0 || Run("find PlayScreen/CongratsPanel")["active"]); ++i) {
      const Json word = Run("find PlayScreen/CongratsPanel/Word");
      if (word["active"]) {
        shown.insert(word["text"].get<std::string>());
        ++frames;
      }
      Run("frames 1");
    }
    EXPECT_GT(frames, 100);  // the panel is up for 2 s
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(words.count(*shown.begin())) << *shown.begin();
    Run("advance 2");  // the next level loads
  }
}

TEST_F(GameFlowTest, RestartPaysTheRound) {
  struct Case {
    int score;
    bool isDouble;
    int coins;
  };
  Boot();
  GameManager& game = *GameManager::instance();
  for (const Case& c : {Case{7, false, 35}, Case{7, true, 70}, Case{0, false, 0}, Case{0, true, 25}}) {
    UserData::SetScoreNumber(c.score);
    const int before = UserData::CoinNumber();
    Run("events");
    game.Restart(c.isDouble);
    EXPECT_EQ(UserData::CoinNumber() - before, c.coins) << c.score << " doubled=" << c.isDouble;
    EXPECT_EQ(UserData::ScoreNumber(), 0);
    bool logged = false;
    const Json events = Run("events")["events"];
    for (const Json& e : events) {
      if (e["name"] == "earn_virtual_currency" && e["params"]["value"] == c.coins &&
          e["params"]["source"] == "earn_end_level") {
        logged = true;
      }
    }
    EXPECT_TRUE(logged) << events.dump();
  }
}

TEST_F(GameFlowTest, LevelTwentyOneResetsTheRatingOnlyForANewBoard) {
  Run("pref set user_elo int 60");
  Boot(21);
  EXPECT_EQ(UserStats::PlayerElo(), 34);

  Run("pref set user_elo int 60");
  Relaunch();  // the board of level 21 was saved at load: it resumes
  EXPECT_EQ(UserStats::PlayerElo(), 60);
}

TEST_F(GameFlowTest, ASavedBoardWithTwoWrongRowsComesBackAfterRestart) {
  Boot();
  Run("answer CRANE");
  Guess("SLATE");
  Json before = Guess("PIOUS");
  Run("type MOU");  // typed but not submitted: not saved
  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["answer"], "CRANE");
  EXPECT_EQ(s["row"], 2);
  EXPECT_EQ(s["guessNeeded"], 2);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(s["board"][i], before["board"][i]) << i;
  }
  for (std::size_t i = 10; i < 30; ++i) EXPECT_EQ(s["board"][i]["letter"], "") << i;
  EXPECT_EQ(s["keys"]["A"], before["keys"]["A"]);
  EXPECT_EQ(s["keys"]["S"]["mark"], "Incorrect");
  EXPECT_TRUE(s["keys"]["S"]["shown"]);
  EXPECT_FALSE(s["keys"]["M"]["shown"]);
  // The colours are shown again, not just remembered.
  GameManager& game = *GameManager::instance();
  const auto keyColor = [&](int code) {
    for (const lexitro::Key* k : game.m_keys) {
      if (k->KeyCode() == code) return k->GetComponent<engine::Image>()->color();
    }
    return engine::Color{};
  };
  EXPECT_EQ(keyColor('s'), (engine::Color{103, 103, 103, 255}));
  EXPECT_EQ(keyColor('a'), (engine::Color{47, 221, 146, 255}));
  EXPECT_NE(keyColor('m'), (engine::Color{103, 103, 103, 255}));
  const auto* cell = game.m_letters[2]->GetComponent<engine::Image>();
  EXPECT_EQ(cell->color(), (engine::Color{47, 221, 146, 255}));  // SLATE's A
}

TEST_F(GameFlowTest, AResumedBoardLostAtTheLastRowIsResolvedAsADeclinedLoss) {
  Boot();
  Run("answer CRANE");
  for (const char* w : {"SLATE", "PIOUS", "MOUND", "ADIEU", "SPEED", "HEART"}) Guess(w);
  // Killed before the round-over moment.
  const int level = UserData::CurrentLevel();
  UserData::SetScoreNumber(4);
  const int coins = UserData::CoinNumber();
  Run("restart");
  int loads = 0;
  SingletonObject::Instance().RegisterListener(EventID::LoadAWord,
                                               Listener(this, "count", [&](const std::any&) { ++loads; }));
  Run("advance 2.5");
  PressPlay();
  Json s = Run("state");
  EXPECT_EQ(s["level"], level + 1);
  EXPECT_EQ(s["coins"], coins + 20);  // paid once, at single rate
  EXPECT_EQ(s["score"], 0);
  EXPECT_EQ(s["row"], 0);
  EXPECT_EQ(UserStats::CurrentLoseStreak(), 1);
  const std::string answer = s["answer"];
  EXPECT_NE(answer, "CRANE");
  EXPECT_EQ(loads, 1) << "the new level is loaded once";
  // The new level's keys keep the states its load gave them: letters not in the answer are out.
  for (char c = 'A'; c <= 'Z'; ++c) {
    const std::string mark = s["keys"][std::string(1, c)]["mark"];
    if (answer.find(c) == std::string::npos) {
      EXPECT_EQ(mark, "Incorrect") << c;
    }
  }
}

TEST_F(GameFlowTest, AResumedBoardWithAnUnevaluatedCellIsNotResolved) {
  Boot();
  Run("answer CRANE");
  Guess("SLATE");
  const int level = UserData::CurrentLevel();
  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["level"], level);
  EXPECT_EQ(s["row"], 1);
}

TEST_F(GameFlowTest, AResumedBoardSavedAtAWinShowsTheCongratulationsWithoutCountingTheWin) {
  Boot();
  Run("answer CRANE");
  Guess("SLATE");
  // A board whose second row is the answer, as a save at the moment of the win would leave it.
  std::string letters = "S;Incorrect|L;Incorrect|A;Correct|T;Incorrect|E;Correct|";
  letters += "C;Correct|R;Correct|A;Correct|N;Correct|E;Correct|";
  for (int i = 10; i < 30; ++i) letters += "-;Unknown|";
  UserData::SetDataLettersProgress(letters);
  const int words = UserStats::WordsGuessed();
  Relaunch();
  EXPECT_TRUE(Run("state")["congratulating"]);
  EXPECT_EQ(UserStats::WordsGuessed(), words);
  Run("advance 3");
  EXPECT_FALSE(Run("state")["congratulating"]);
}

// A row the store cannot save (another connection holds the file past the busy timeout) is told
// once on the toast; the next one that cannot be saved either is not told again.
TEST_F(GameFlowTest, ProgressThatCannotBeSavedIsToldOnceOnTheToast) {
  Boot();
  Run("answer CRANE");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Run("state")["toast"], nullptr);
  Run("type SLATE");
  Run("enter");
  EXPECT_EQ(Run("state")["toast"], "Progress cannot be saved right now");
  Run("advance 1.6");
  Run("type PIOUS");
  Run("enter");
  EXPECT_EQ(Run("state")["toast"], nullptr);
  EXPECT_EQ(Run("state")["row"], 2) << "the game goes on";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

}  // namespace
}  // namespace lexitro
