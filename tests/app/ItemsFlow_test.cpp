// The hint items in the running game: their buttons clicked through the driver as a player would.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "items/ItemManager.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

constexpr const char* kSearch = "PlayScreen/Items/SearchButton";
constexpr const char* kTarget = "PlayScreen/Items/TargetButton";
constexpr const char* kSkip = "PlayScreen/Items/SkipButton";
constexpr const char* kBack = "PlayScreen/TopBar/BackButton";
constexpr const char* kSubmit = "PlayScreen/SubmitButton";

class ItemsFlowTest : public DriverFixture {
 protected:
  void Guess(const std::string& word) {
    Run("type " + word);
    Run("enter");
    Run("advance 1.6");
  }
  void SetCounts(int search, int target, int skip, int coins) {
    Run("pref set user_search_item_number int " + std::to_string(search));
    Run("pref set user_target_item_number int " + std::to_string(target));
    Run("pref set user_skip_item_number int " + std::to_string(skip));
    Run("pref set user_coin_number int " + std::to_string(coins));
  }
  // A launch on `level`: the first one starts the driver, later ones restart it on the same data.
  void Launch(int level) {
    if (!launched_) {
      launched_ = true;
      Boot(level);
      return;
    }
    Run("pref set user_current_level int " + std::to_string(level));
    Relaunch();
  }
  bool Pressable(const char* path) { return Run(std::string("find ") + path)["interactable"]; }
  static std::string RowText(const Json& state, std::size_t row) {
    std::string text;
    for (std::size_t p = 0; p < 5; ++p) text += state["board"][row * 5 + p]["letter"].get<std::string>();
    return text;
  }
  static std::set<std::string> GreyKeys(const Json& state) {
    std::set<std::string> grey;
    for (const auto& [label, key] : state["keys"].items()) {
      if (key["shown"] && key["mark"] == "Incorrect") grey.insert(label);
    }
    return grey;
  }

 private:
  bool launched_ = false;
};

// What the Search item does to the controller's board, without its button.
void Reveal(int position) {
  GameManager& game = *GameManager::instance();
  Letter* cell = game.m_letters[static_cast<std::size_t>(game.m_currentRow * 5 + position)];
  cell->charToEnter = game.answerDictPosition[position];
  cell->SetState(LetterState::Correct);
  std::erase(game.checkWordAppears, position);
  game.PlayLetterAnimAfter(1.4f, position, {});
}

TEST_F(ItemsFlowTest, ARevealedLetterCountsOnceInItsRowsCount) {
  Boot(5);
  Run("answer CRANE");
  Reveal(0);
  Run("advance 1.6");
  Run("type LOTH");  // CLOTH: only the revealed C in place
  Run("enter");
  const Json s = Run("state");
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["tracking"]["guessRightLine1"], 1);
}

// With none of the item left: coins exactly at its price pay for it; one coin short, nothing is
// spent, shown or saved and the shop opens.
TEST_F(ItemsFlowTest, CoinsAtThePricePayAndOneBelowLeaveEverythingAsItWas) {
  const struct {
    const char* path;
    const char* item;
    int cost;
  } items[] = {{kSearch, "search", 150}, {kTarget, "target", 125}, {kSkip, "skip", 200}};
  for (const auto& item : items) {
    for (int coins : {item.cost, item.cost - 1}) {
      SCOPED_TRACE(std::string(item.item) + " with " + std::to_string(coins));
      SetCounts(0, 0, 0, coins);
      Launch(5);
      Run("answer CRANE");
      Run("type SPE");
      EXPECT_TRUE(Run(std::string("find ") + item.path + "/Price")["active"]);
      EXPECT_FALSE(Run(std::string("find ") + item.path + "/Count")["active"]);
      const Json before = Run("state");
      const std::string savedCells = UserData::DataLettersProgress();
      const std::string savedKeys = UserData::DataKeyboardsProgress();

      Run(std::string("click ") + item.path);
      Run("advance 0.1");
      const Json after = Run("state");
      if (coins == item.cost) {
        EXPECT_EQ(after["coins"], 0);
        // The counters count down over a second.
        const int shown = std::stoi(Run("find PlayScreen/TopBar/CoinText")["text"].get<std::string>());
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, item.cost);
        Run("advance 1");
        EXPECT_EQ(Run("find PlayScreen/TopBar/CoinText")["text"], "0");
        EXPECT_EQ(Run("find MainScreen/CoinText")["text"], "0");
        EXPECT_EQ(after["screen"], "PlayScreen");
        EXPECT_NE(std::string(item.item) == "target" ? after["keys"] : after["board"],
                  std::string(item.item) == "target" ? before["keys"] : before["board"]);
      } else {
        EXPECT_EQ(after["coins"], coins);
        EXPECT_EQ(after["items"], before["items"]);
        EXPECT_EQ(after["board"], before["board"]);
        EXPECT_EQ(after["keys"], before["keys"]);
        EXPECT_EQ(after["level"], before["level"]);
        EXPECT_EQ(UserData::DataLettersProgress(), savedCells);
        EXPECT_EQ(UserData::DataKeyboardsProgress(), savedKeys);
        // The shop slides in over the play screen, which it will give back.
        EXPECT_EQ(after["screen"], "Shop");
        Run("advance 0.3");
        EXPECT_EQ(Run("find Shop")["rect"][0], 0);
        Run("click Shop/BackButton");
        Run("advance 0.4");
        EXPECT_EQ(Run("state")["screen"], "PlayScreen");
      }
    }
  }
}

// Seven Targets of three keys each: with five different letters (21 absent) every absent key ends
// grey; with a repeated letter (22 absent) one is left. Then the button is off and a click costs nothing.
TEST_F(ItemsFlowTest, TargetStopsAtItsLimitAndAFurtherClickChargesNothing) {
  const struct {
    const char* answer;
    std::size_t greyAtEnd;
    int keysLeft;
  } cases[] = {{"CRANE", 21, 0}, {"SPEED", 21, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    SetCounts(0, 7, 0, 125);
    Launch(5);
    Run(std::string("answer ") + c.answer);
    for (int use = 0; use < 7; ++use) {
      EXPECT_TRUE(Pressable(kTarget)) << use;
      Run(std::string("click ") + kTarget);
      EXPECT_FALSE(Pressable(kTarget));  // during the darts
      EXPECT_FALSE(Pressable(kSkip));
      EXPECT_TRUE(Pressable(kSearch));
      Run("advance 1.5");
    }
    Json s = Run("state");
    EXPECT_EQ(GreyKeys(s).size(), c.greyAtEnd);
    EXPECT_EQ(static_cast<int>(GameManager::instance()->incorrectKeys.size()), c.keysLeft);
    EXPECT_EQ(s["items"]["target"], 0);
    EXPECT_FALSE(Pressable(kTarget));
    EXPECT_TRUE(Pressable(kSkip));
    // Even a press that reaches the item (past its switched-off button) pays and marks nothing.
    ItemManager::instance()->UseItemTarget();
    Run("advance 1.5");
    s = Run("state");
    EXPECT_EQ(s["coins"], 125);
    EXPECT_EQ(GreyKeys(s).size(), c.greyAtEnd);
  }
}

TEST_F(ItemsFlowTest, FiveSearchesWinAndNothingCanBePressedDuringTheCongratulations) {
  SetCounts(5, 0, 1, 200);
  Boot(5);
  Run("answer CRANE");
  Run("type SP");  // typed letters are written over and do not count
  for (int use = 0; use < 5; ++use) {
    ASSERT_TRUE(Pressable(kSearch)) << use;
    Run(std::string("click ") + kSearch);
    if (use < 4) {
      EXPECT_FALSE(Pressable(kSkip));
      EXPECT_TRUE(Pressable(kTarget));
      Run("advance 1.5");
    }
  }
  Json s = Run("state");
  EXPECT_TRUE(s["congratulating"]);
  EXPECT_EQ(s["level"], 6);
  EXPECT_FALSE(s["hasProgress"]);  // the winning reveal saves no board of the old answer
  Run("advance 1.6");              // past the reveal's delay, when the buttons used to come back
  for (const char* path : {kSkip, kBack, kSubmit, kSearch, kTarget}) EXPECT_FALSE(Pressable(path)) << path;
  Run(std::string("click ") + kSkip);
  Run("advance 0.1");
  EXPECT_EQ(Run("state")["level"], 6);
  EXPECT_EQ(Run("state")["items"]["skip"], 1);

  // Killed during the congratulations: the new run plays a new answer.
  Relaunch();
  s = Run("state");
  EXPECT_EQ(s["level"], 6);
  EXPECT_NE(s["answer"], "CRANE");
  EXPECT_EQ(RowText(s, 0), "");
}

// Letters typed and deleted stay in the controller's guess; the reveal must go by what the row holds.
TEST_F(ItemsFlowTest, ARevealAfterDeletedLettersDoesNotLockTheButtons) {
  SetCounts(1, 1, 1, 200);
  Boot(5);
  Run("answer CRANE");
  Guess("CRANK");     // every position found but the last
  Run("type CRANE");  // typed, not submitted, then taken back
  for (int i = 0; i < 5; ++i) Run("delete");
  Run(std::string("click ") + kSearch);
  EXPECT_TRUE(Pressable(kTarget));  // a reveal locks only the buttons it must
  Run("advance 1.6");
  const Json s = Run("state");
  EXPECT_EQ(RowText(s, 1), "E");
  EXPECT_FALSE(s["congratulating"]);
  for (const char* path : {kSkip, kBack, kSubmit}) EXPECT_TRUE(Pressable(path)) << path;
}

TEST_F(ItemsFlowTest, ASearchAndATargetSurviveARestart) {
  SetCounts(2, 2, 1, 200);
  Boot(5);
  Run("answer CRANE");
  Guess("SPEND");
  Run(std::string("click ") + kSearch);
  Run("advance 1.5");
  Run(std::string("click ") + kTarget);
  Run("advance 1.5");
  const Json before = Run("state");
  const std::set<std::string> grey = GreyKeys(before);
  ASSERT_EQ(grey.size(), 6u);  // S, P, D from the guess and three by Target
  const std::string revealed = RowText(before, 1);
  ASSERT_EQ(revealed.size(), 1u);

  Relaunch();
  Json s = Run("state");
  EXPECT_EQ(s["items"], before["items"]);
  EXPECT_EQ(GreyKeys(s), grey);
  EXPECT_EQ(RowText(s, 1), revealed);
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["tracking"]["searchUsed"], 1);
  EXPECT_EQ(s["tracking"]["targetUsed"], 1);
  Run("delete");  // a revealed letter cannot be deleted
  EXPECT_EQ(RowText(Run("state"), 1), revealed);

  // The keys already grey are not picked again, and neither is the revealed position.
  Run(std::string("click ") + kTarget);
  Run("advance 1.5");
  s = Run("state");
  EXPECT_EQ(GreyKeys(s).size(), 9u);
  Run(std::string("click ") + kSearch);
  Run("advance 1.5");
  EXPECT_EQ(RowText(Run("state"), 1).size(), 2u);
}

TEST_F(ItemsFlowTest, ASkipAfterTwoWrongRowsPassesTheLevelAndKeepsTheDifficulty) {
  SetCounts(0, 0, 1, 0);
  Boot(25);
  Run("answer CRANE HARDVII");
  Guess("SLATE");
  Guess("PIOUS");
  Run("type SPEND");  // a full row, not submitted: the answer is written over it
  const int totalLevel = UserData::TotalLevel();
  const int skipsBefore = UserStats::RoundWinBySkip();
  Run(std::string("click ") + kSkip);
  Run("advance 1.6");
  Json s = Run("state");
  EXPECT_EQ(RowText(s, 2), "CRANE");
  EXPECT_EQ(s["level"], 26);
  EXPECT_EQ(s["score"], 1);
  EXPECT_EQ(UserData::TotalLevel(), totalLevel + 1);
  EXPECT_EQ(UserStats::RoundWinBySkip(), skipsBefore + 1);
  EXPECT_FALSE(s["canType"]);
  for (const char* path : {kSkip, kBack, kSubmit, kSearch, kTarget}) EXPECT_FALSE(Pressable(path)) << path;
  Run("type Q");
  EXPECT_EQ(Run("state")["board"], s["board"]);

  // 0.3 s x 5 + 1 s after the click, the next level, at the same difficulty.
  Run("advance 0.8");
  EXPECT_EQ(Run("state")["answer"], "CRANE");
  Run("advance 0.2");
  s = Run("state");
  EXPECT_NE(s["answer"], "CRANE");
  EXPECT_EQ(s["difficulty"], "HARDVII");
  EXPECT_EQ(s["row"], 0);
  EXPECT_TRUE(s["canType"]);
  EXPECT_TRUE(Pressable(kSubmit));
  EXPECT_EQ(s["tracking"]["currentLevel"], 26);

  const Json events = Run("events")["events"];
  Json end;
  for (const Json& e : events) {
    if (e["name"] == "stage_end") end = e["params"];
  }
  EXPECT_EQ(end["type_pass"], "Skip");
  EXPECT_EQ(end["level"], 26);
  EXPECT_EQ(end["skip_used"], 1);
  EXPECT_EQ(end["guess_line"], 1);
  EXPECT_EQ(end["guess_line_1"], 0);
  EXPECT_EQ(end["guess_line_2"], 0);  // PIOUS against CRANE: nothing in place
}

// Each press gives one 15 ms pulse, even one that cannot act; none with the setting off.
TEST_F(ItemsFlowTest, EveryItemPressPulsesUnderTheVibrationSetting) {
  const Json pulse = Json::array({Json{{"kind", "pulse"}, {"value", 15}}});
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    Run(std::string("pref set user_vibration_setting int ") + (on ? "1" : "0"));
    SetCounts(1, 1, 1, 0);
    Launch(5);
    Run("answer CRANE");
    for (const char* path : {kSearch, kTarget, kSkip}) {
      Run("state");
      Run(std::string("click ") + path);
      EXPECT_EQ(Run("state")["vibrations"], on ? pulse : Json::array()) << path;
      Run("advance 1.6");
    }
  }
}

}  // namespace
}  // namespace lexitro
