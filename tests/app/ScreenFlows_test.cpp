// The screens around the board as a player meets them: the home screen, the toast, the popup dim,
// the level-1 typing tutorial, the level-2 hint and the coins that fly when a round is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tests/app/DriverFixture.h"
#include "ui/ButtonAnimation.h"
#include "ui/CollectingEffectManager.h"
#include "ui/MainMenu.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

class ScreenFlowsTest : public DriverFixture {
 protected:
  static void Post(EventID id, const std::any& value = {}) { SingletonObject::Instance().PostEvent(id, value); }
  double Alpha(const std::string& path) { return Run("find " + path)["alpha"].get<double>(); }
  // How visible a dim is, whatever its own colour's opacity: its canvas groups only.
  double Shown(const std::string& path) {
    return engine::CanvasGroup::EffectiveAlpha(*driver->host().app()->Find(path));
  }
  // Physical keys, one at a time (they pass the level-1 tutorial's dim, as the exercise needs).
  void Keys(const std::string& keys) {
    for (char k : keys) Run(std::string("key ") + k);
  }
  std::string Typing() {
    const Json typing = Run("state")["tutorial"]["typing"];
    return typing.is_null() ? "" : typing.get<std::string>();
  }
  std::string FirstRow() {
    const Json board = Run("state")["board"];
    std::string row;
    for (std::size_t i = 0; i < 5; ++i) row += board[i]["letter"].get<std::string>();
    return row;
  }
  std::vector<std::string> Sounds() { return Run("state")["sounds"].get<std::vector<std::string>>(); }
  // A launch on a fresh data folder counts as the very first; this one as a later one.
  void NotTheFirstLaunch() { Run("pref set user_is_first_open int 0"); }
};

TEST_F(ScreenFlowsTest, TheHomeScreenHidesOnLevelsOneAndTwoAndCoversThePlayScreenFromLevelThree) {
  struct Case {
    int level;
    bool firstLaunch;
    bool home;
  };
  for (const Case c : {Case{1, true, false}, Case{2, false, false}, Case{3, false, true}, Case{12, true, true}}) {
    FreshDataFolder();
    if (!c.firstLaunch) NotTheFirstLaunch();
    Run("pref set user_current_level int " + std::to_string(c.level));
    Run("start");
    Run("advance 2.5");
    Json s = Run("state");
    // The record says what is shown, so coins earned now fly to a counter that can be seen.
    EXPECT_EQ(s["screen"], c.home ? "MainScreen" : "PlayScreen") << c.level;
    EXPECT_EQ(Alpha("MainScreen"), c.home ? 1.0 : 0.0) << c.level;
    const Json tap = Run("click PlayScreen/SubmitButton");
    EXPECT_EQ(tap["hit"].get<std::string>().rfind("MainScreen", 0) == 0, c.home) << tap.dump();
    if (!c.home) continue;
    EXPECT_EQ(Run("find MainScreen/LevelText")["text"], "LEVEL " + std::to_string(c.level));
    Run("click MainScreen/PlayButton");
    EXPECT_EQ(Run("state")["screen"], "PlayScreen");
    EXPECT_EQ(Alpha("MainScreen"), 0.0);
  }
}

TEST_F(ScreenFlowsTest, EveryButtonOfTheMainSceneShrinksWhenPressed) {
  Boot(5);
  const auto buttons = driver->host().app()->scene()->root().GetComponentsInChildren<engine::Button>(true);
  ASSERT_GT(buttons.size(), 30u);  // the keyboard alone has 28
  for (const engine::Button* button : buttons) {
    EXPECT_NE(button->gameObject().GetComponent<ButtonAnimation>(), nullptr) << button->gameObject().Path();
  }
}

TEST_F(ScreenFlowsTest, TheBackButtonOpensHomeAndEachWayBackRestoresTheScreenItRemembered) {
  Boot(5);
  // The ads' hook: raised on every opening, once the home screen already shows.
  std::vector<bool> homeShownAtRequest;
  MainMenu::instance()->onReturnHome.AddListener(
      [&] { homeShownAtRequest.push_back(MainMenu::instance()->mainScreenShown()); });
  for (int opening = 0; opening < 2; ++opening) {
    Run("state");  // clears the sounds heard so far
    Run("click PlayScreen/TopBar/BackButton");
    Json s = Run("state");
    EXPECT_EQ(s["screen"], "MainScreen");
    EXPECT_EQ(Alpha("MainScreen"), 1.0);
    EXPECT_EQ(s["sounds"], Json::array({"item"}));
    if (opening == 0) Run("click MainScreen/PlayButton");
  }
  EXPECT_EQ(homeShownAtRequest, std::vector<bool>({true, true}));

  // Opened from another screen (as the shop would be), leaving home returns there; Play always plays.
  MainMenu& menu = *MainMenu::instance();
  GameManager& game = *GameManager::instance();
  game.SetCurrentScreen(GameScreen::Shop);
  menu.ShowMainScreen();
  game.SetCurrentScreen(GameScreen::UserProfile);  // whatever happens in between
  menu.HideMainScreen();
  EXPECT_EQ(game.currentScreen(), GameScreen::Shop);
  menu.ShowMainScreen();
  Run("click MainScreen/PlayButton");
  EXPECT_EQ(Run("state")["screen"], "PlayScreen");
}

TEST_F(ScreenFlowsTest, PhysicalKeysActOnlyWhileThePlayScreenIsInFrontWithNoPopup) {
  Boot(5);
  Run("answer CRANE");
  struct Step {
    const char* what;
    std::function<void()> before;
    bool types;
  };
  const Step steps[] = {
      {"on the play screen", [] {}, true},
      {"under the home screen", [this] { Run("click PlayScreen/TopBar/BackButton"); }, false},
      {"back on the play screen", [this] { Run("click MainScreen/PlayButton"); }, true},
      {"under a popup", [] { Post(EventID::ShowPopup); }, false},
      {"after the popup", [] { Post(EventID::HidePopup); }, true},
      {"under the how-to-play panel", [this] { Run("click HowToPlay/OpenButton"); }, false},
      {"after the panel", [this] { Run("click HowToPlay/ContinueButton"); }, true},
  };
  for (const Step& step : steps) {
    step.before();
    Run("advance 0.5");
    const std::string before = FirstRow();
    Run("key a");
    EXPECT_EQ(FirstRow().size() > before.size(), step.types) << step.what;
    Run("key Backspace");
  }
}

TEST_F(ScreenFlowsTest, ASecondToastReplacesTheFirstAndStaysItsFullSecondAboveEverything) {
  Boot(1);  // the tutorial's lifted keys are on screen
  EXPECT_TRUE(Run("state")["toast"].is_null());
  Run("toast Video not available");
  Run("advance 0.5");
  EXPECT_EQ(Run("state")["toast"], "Video not available");
  Post(EventID::ShowToast, std::string("Second"));
  Run("advance 0.7");  // the first one's second is over, the second one's is not
  EXPECT_EQ(Run("state")["toast"], "Second");
  EXPECT_EQ(Run("find Toast/Text")["text"], "Second");
  Run("advance 0.4");
  EXPECT_TRUE(Run("state")["toast"].is_null());

  Post(EventID::ShowToast, std::string("Over the tutorial"));
  const std::vector<engine::GameObject*> order = engine::DrawOrder(driver->host().app()->scene()->root());
  const auto at = [&](const std::string& path) {
    return std::find(order.begin(), order.end(), driver->host().app()->Find(path)) - order.begin();
  };
  EXPECT_GT(at("Toast/Text"), at("PlayScreen/Keyboard/Key_W/HandPointer"));
  EXPECT_GT(at("Toast/Text"), at("PlayScreen/Board/Cell_0/TutLetter"));
}

TEST_F(ScreenFlowsTest, ThePopupDimBlocksTapsAndTheFirstHideHidesItWhateverTheCount) {
  Boot(5);
  Post(EventID::ShowPopup);
  Post(EventID::ShowPopup);
  Run("advance 0.4");
  EXPECT_EQ(Shown("PopupBackdrop"), 1.0);
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_A")["hit"], "PopupBackdrop");
  Post(EventID::HidePopup);
  Run("advance 0.15");
  EXPECT_GT(Shown("PopupBackdrop"), 0.0);  // fading
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_A")["hit"], "PlayScreen/Keyboard/Key_A");  // no longer blocking
  Run("advance 0.3");
  EXPECT_EQ(Shown("PopupBackdrop"), 0.0);
}

TEST_F(ScreenFlowsTest, TheTypingChainFollowsTheKeyPressedNotTheKeyLifted) {
  struct Case {
    const char* keys;      // physical keys pressed in turn on level 1
    const char* lifted;    // the key lifted afterwards
    const char* typed;     // the first row afterwards
  };
  const Case cases[] = {
      {"", "W", ""},
      {"w", "O", "W"},
      {"wo", "R", "WO"},
      {"d", "S", "D"},      // D at any time moves it to S
      {"wq", "O", "WQ"},    // a key outside the chain types but leaves it
      {"wors", "Return", "WORS"},
  };
  for (const Case& c : cases) {
    FreshDataFolder();
    Boot(1);
    for (const char* k = c.keys; *k; ++k) Run(std::string("key ") + *k);
    EXPECT_EQ(Typing(), c.lifted) << c.keys;
    EXPECT_EQ(FirstRow(), c.typed) << c.keys;
    // The hand pointer walks with the lift: one shows, on the lifted key.
    const std::string key = std::string(c.lifted) == "Return" ? "Enter" : c.lifted;
    EXPECT_GT(Alpha("PlayScreen/Keyboard/Key_" + key + "/HandPointer"), 0.0) << c.keys;
  }
}

TEST_F(ScreenFlowsTest, TheTapsOfTheLiftedKeysTypeTheAnswerAndEnterEndsTheTutorial) {
  Boot(1);
  EXPECT_TRUE(Run("find PlayScreen/TutorialBg")["active"]);
  // Keys not lifted are under the dim.
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_Q")["hit"], "PlayScreen/TutorialBg");
  for (const char* key : {"W", "O", "R", "D", "S"}) {
    EXPECT_EQ(Typing(), key);
    EXPECT_EQ(Run(std::string("click PlayScreen/Keyboard/Key_") + key)["hit"], std::string("PlayScreen/Keyboard/Key_") + key);
  }
  EXPECT_EQ(Typing(), "Return");
  Run("enter");
  Json s = Run("state");
  EXPECT_TRUE(s["tutorial"]["typing"].is_null());
  EXPECT_FALSE(Run("find PlayScreen/TutorialBg")["active"]);
  EXPECT_EQ(s["level"], 2);  // WORDS was the answer
  Run("advance 1");
  for (const char* key : {"W", "O", "R", "D", "S"}) {
    EXPECT_EQ(Alpha(std::string("PlayScreen/Keyboard/Key_") + key + "/HandPointer"), 0.0) << key;
  }
}

TEST_F(ScreenFlowsTest, AfterEnterTheChainsLettersLiftNothing) {
  Boot(1);
  Run("key q");
  Run("key Enter");  // ends the exercise even on a short row
  EXPECT_EQ(Typing(), "");
  for (const char* k : {"w", "o", "r", "d", "s"}) Run(std::string("key ") + k);
  EXPECT_EQ(Typing(), "");
  const GameManager& game = *GameManager::instance();
  for (const Key* key : game.m_keys) {
    const auto* canvas = key->GetComponent<engine::Canvas>();
    EXPECT_TRUE(!canvas || !canvas->enabled()) << KeyCodeName(key->KeyCode());
  }
}

TEST_F(ScreenFlowsTest, DeletingAFirstRowLetterOnLevelOneBringsItsTutorialLetterBackOnOtherRowsNot) {
  Boot(1);
  const std::string tut = "PlayScreen/Board/Cell_0/TutLetter";
  EXPECT_GT(Alpha(tut), 0.0);
  Run("key s");
  EXPECT_EQ(Alpha(tut), 0.0);
  Run("key Backspace");
  EXPECT_GT(Alpha(tut), 0.0);
  EXPECT_EQ(Run("find " + tut)["text"], "W");
  Run("key s");

  // A wrong guess: the first row is the player's now; typing and deleting on row 2 shows nothing.
  Keys("late");
  Run("key Enter");
  Run("advance 1.6");
  ASSERT_EQ(Run("state")["row"], 1);
  Run("key s");
  Run("key Backspace");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Alpha("PlayScreen/Board/Cell_" + std::to_string(i) + "/TutLetter"), 0.0) << i;
}

TEST_F(ScreenFlowsTest, AResumedLevelOneShowsTutorialLettersOnlyOnAnEmptyFirstRow) {
  Boot(1);
  Keys("slate");
  Run("key Enter");
  Run("advance 1.6");
  Relaunch();
  Json s = Run("state");
  ASSERT_EQ(s["row"], 1);
  EXPECT_EQ(FirstRow(), "SLATE");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Alpha("PlayScreen/Board/Cell_" + std::to_string(i) + "/TutLetter"), 0.0) << i;
  EXPECT_EQ(s["tutorial"]["typing"], "W");  // the exercise itself starts afresh
}

// The first two levels' line of words: on level 1 what to type, and while the full first row is not
// the word shown, how to put it right; on level 2 where the colours are explained. It sits over the
// dims, clear of the keys and the hand it goes with, and goes with its tutorial.
TEST_F(ScreenFlowsTest, TheTutorialLineSaysWhatToDoOnTheFirstTwoLevels) {
  const std::string hint = "PlayScreen/TutorialHint";
  const std::string typeTheWord = "Type the word shown in the first row, then press ENTER";
  const std::string notQuite = "Not quite: press \xE2\x8C\xAB and type the word shown";
  const auto top = [&](const std::string& path) { return Run("find " + path)["rect"][1].get<double>(); };
  const auto bottom = [&](const std::string& path) {
    const Json rect = Run("find " + path)["rect"];
    return rect[1].get<double>() + rect[3].get<double>();
  };
  Boot(1);
  Json line = Run("find " + hint);
  EXPECT_TRUE(line["active"]);
  EXPECT_EQ(line["text"], typeTheWord);
  EXPECT_LE(bottom(hint), top("PlayScreen/Keyboard"));
  EXPECT_GE(top(hint), bottom("PlayScreen/Board"));

  struct Step {
    const char* keys;
    const char* text;  // the line afterwards
  };
  const Step steps[] = {
      {"word", typeTheWord.c_str()},  // four letters of the word
      {"x", notQuite.c_str()},        // a full row that is not the word; the chain follows the key pressed
      {"\b", typeTheWord.c_str()},
      {"s", typeTheWord.c_str()},     // the word itself
      {"\bq", notQuite.c_str()},
  };
  for (const Step& step : steps) {
    for (const char* k = step.keys; *k; ++k) Run(*k == '\b' ? std::string("key Backspace") : std::string("key ") + *k);
    EXPECT_EQ(Run("find " + hint)["text"], step.text) << step.keys;
  }
  EXPECT_EQ(FirstRow(), "WORDQ");
  Run("key Backspace");
  Run("key s");
  Run("key Enter");
  EXPECT_FALSE(Run("find " + hint)["active"]) << "gone with the tutorial";

  // Level 2: the line under the hint's hand, until the panel opens.
  FreshDataFolder();
  Boot(2);
  line = Run("find " + hint);
  EXPECT_TRUE(line["active"]);
  EXPECT_EQ(line["text"], "Tap ? to learn how the colours work");
  EXPECT_GE(top(hint), bottom("HowToPlay/HandPointer"));
  Run("click HowToPlay/OpenButton");
  EXPECT_FALSE(Run("find " + hint)["active"]);
  Run("advance 0.3");
  Run("click HowToPlay/CloseButton");
  Run("advance 1");
  EXPECT_FALSE(Run("find " + hint)["active"]);
}

TEST_F(ScreenFlowsTest, TheLevelTwoHintShowsForANewBoardOnlyAndClosesWithThePanel) {
  Boot(2);
  EXPECT_TRUE(Run("state")["tutorial"]["hint"]);
  Run("advance 0.5");
  EXPECT_EQ(Shown("HowToPlay/HintBg"), 1.0);
  EXPECT_EQ(Run("click PlayScreen/Keyboard/Key_A")["hit"], "HowToPlay/HintBg");
  Run("click HowToPlay/OpenButton");
  Run("advance 0.3");
  EXPECT_EQ(Alpha("HowToPlay/Panel"), 1.0);
  EXPECT_EQ(Alpha("HowToPlay/CloseButton"), 1.0);
  Run("click HowToPlay/CloseButton");
  Run("advance 0.25");
  EXPECT_EQ(Alpha("HowToPlay/Panel"), 0.0);  // 0.2 s
  EXPECT_GT(Shown("HowToPlay/HintBg"), 0.0);  // 0.4 s
  Run("advance 0.2");
  EXPECT_EQ(Shown("HowToPlay/HintBg"), 0.0);
  EXPECT_FALSE(Run("state")["tutorial"]["hint"]);

  // Resumed from the board saved at its load: no hint.
  Relaunch();
  EXPECT_FALSE(Run("state")["tutorial"]["hint"]);
  EXPECT_EQ(Shown("HowToPlay/HintBg"), 0.0);
}

TEST_F(ScreenFlowsTest, RoundCoinsFlyToTheCounterInFrontAndTheCountersEndOnTheBalance) {
  struct Case {
    const char* where;
    bool home;
    const char* counter;
  };
  for (const Case c : {Case{"play screen", false, "PlayScreen/TopBar/CoinText"}, Case{"home", true, "MainScreen/CoinText"}}) {
    FreshDataFolder();
    Boot(5);
    if (c.home) Run("click PlayScreen/TopBar/BackButton");
    Run("state");
    const int before = UserData::CoinNumber();
    UserData::SetScoreNumber(6);
    GameManager::instance()->Restart(false);
    Run("frames 1");
    Json s = Run("state");
    EXPECT_EQ(s["flyingCoins"], 25) << c.where;
    const auto& sounds = s["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "coins_collect"), 1) << c.where;
    EXPECT_EQ(s["coins"], before + 30) << c.where;
    EXPECT_EQ(s["counters"][c.counter], before) << c.where << ": the counter waits for the coins";
    const CollectingEffect* effect = CollectingEffectManager::Instance()->coinEffect.Get();
    const engine::Rect target = driver->host().app()->Find(c.counter)->transform().ScreenRect();
    EXPECT_TRUE(target.Contains(effect->TargetPosition)) << c.where;
    Run("advance 3");
    s = Run("state");
    EXPECT_EQ(s["flyingCoins"], 0) << c.where;
    EXPECT_EQ(s["counters"]["PlayScreen/TopBar/CoinText"], before + 30) << c.where;
    EXPECT_EQ(s["counters"]["MainScreen/CoinText"], before + 30) << c.where;
  }
}

}  // namespace
}  // namespace lexitro
