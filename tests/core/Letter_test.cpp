/*
 * Runs one board cell through typing, delayed appearance, marking, resets and saving. The fixture
 * gives it a real Animator whose states append their names to a list, so a test reads which clips
 * played, and in what order, next to the text and its alpha. A mark is held apart from its
 * animation: SetState stores it and StartAnim shows it. A delayed letter gets its text at once but
 * stays at alpha 0 until enough frames have been stepped.
 */
#include "core/Letter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/Frames.h"

namespace lexitro {
namespace {

// A cell as the scene builds one, with an animator whose clips only record that they played.
class LetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    engine::GameObject* cell = app.scene()->CreateObject("Cell_0");
    text = cell->CreateChild("Text")->AddComponent<engine::Text>();
    text->SetText("Q");  // the scene's placeholder, emptied when the cell wakes
    engine::GameObject* tut = cell->CreateChild("TutLetter");
    tutGroup = tut->AddComponent<engine::CanvasGroup>();
    tutText = tut->AddComponent<engine::Text>();

    animator = cell->AddComponent<engine::Animator>();
    // The lambda captures the loop's pointer by value; it points to a string literal, so it stays
    // valid whenever a clip plays later.
    for (const char* state : {"Empty", "Typed", "Shake", "Mark0", "Mark1", "Mark2"}) {
      animator->AddState(state, [this, state](engine::Animator&) { played.emplace_back(state); });
    }
    animator->AddTriggerTransition(Letter::k_animatorResetTrigger, "Empty");
    animator->AddTriggerTransition(Letter::k_animatorPopTrigger, "Typed");
    animator->AddTriggerTransition(Letter::k_animatorShakeTrigger, "Shake");
    // The integer picks the clip: -1 leads to Empty, and 0 to 2 lead to Mark0 to Mark2. Empty can
    // thus be reached both by this value and by the Reset trigger.
    animator->AddIntegerTransition(Letter::k_animatorStateTrigger, -1, "Empty");
    for (int i = 0; i < 3; ++i) {
      animator->AddIntegerTransition(Letter::k_animatorStateTrigger, i, "Mark" + std::to_string(i));
    }
    // Added after the children and the animator, because the cell looks for its parts as it wakes
    // and the tests read them without stepping a frame.
    letter = cell->AddComponent<Letter>();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }
  int Frames(double seconds) const { return static_cast<int>(seconds / kFrame + 0.5); }

  engine::Application app;
  // Plain pointers into the scene's objects, usable only while that scene is loaded.
  engine::Text* text = nullptr;
  engine::CanvasGroup* tutGroup = nullptr;
  engine::Text* tutText = nullptr;
  engine::Animator* animator = nullptr;
  Letter* letter = nullptr;
  std::vector<std::string> played;
};

TEST_F(LetterTest, WakesEmptyWithItsPartsFoundAndTheTutorialLetterHidden) {
  EXPECT_EQ(letter->text(), text);
  EXPECT_EQ(letter->animator(), animator);
  EXPECT_EQ(letter->ShownText(), "");
  EXPECT_EQ(letter->GetState(), LetterState::Unknown);
  EXPECT_EQ(tutGroup->alpha(), 0.0f);

  letter->ShowTutLetter('s', true);
  // The alpha shown is the cell's own tutAlpha, not necessarily full opacity.
  EXPECT_EQ(tutGroup->alpha(), letter->tutAlpha);
  EXPECT_EQ(tutText->text(), "S");
  EXPECT_TRUE(letter->hasShowTut);
  letter->HideTutLetter();
  EXPECT_EQ(tutGroup->alpha(), 0.0f);
  EXPECT_TRUE(letter->hasShowTut);  // hiding does not forget that it was shown
}

TEST_F(LetterTest, TypedLetterShowsAtOnceInUpperCaseWithThePop) {
  letter->EnterLetter('k', 0);
  EXPECT_EQ(letter->ShownText(), "K");
  EXPECT_EQ(text->alpha(), 1.0f);
  // Comparing the whole list also proves that waking the cell played nothing before the pop.
  EXPECT_EQ(played, (std::vector<std::string>{"Typed"}));

  letter->DeleteLetter();
  EXPECT_EQ(letter->ShownText(), "");
  EXPECT_EQ(played.back(), "Empty");
}

TEST_F(LetterTest, DelayedLetterStaysInvisibleUntilTheDelayThenLaterOnesShowAtOnce) {
  const double delay = 0.5;
  letter->EnterLetter('a', static_cast<float>(delay));
  EXPECT_EQ(letter->ShownText(), "A");
  EXPECT_EQ(text->alpha(), 0.0f);
  // At 1/60 s a frame the delay is 30 frames. This stops at 28, and the four frames below reach
  // 32, so the letter has to appear between the two checks.
  Steps(Frames(delay) - 2);
  EXPECT_EQ(text->alpha(), 0.0f);
  EXPECT_FALSE(letter->isShowingText);
  Steps(4);
  EXPECT_EQ(text->alpha(), 1.0f);
  EXPECT_TRUE(letter->isShowingText);
  EXPECT_TRUE(played.empty());  // a delayed appearance is covered by the mark's flip, not the pop

  // Since the reset, a letter has appeared once: the next delayed one needs no wait.
  letter->EnterLetter('b', static_cast<float>(delay));
  EXPECT_EQ(letter->ShownText(), "B");
  EXPECT_EQ(text->alpha(), 1.0f);

  // After a reset the wait applies again.
  letter->ResetState();
  letter->EnterLetter('c', static_cast<float>(delay));
  EXPECT_EQ(text->alpha(), 0.0f);
}

TEST_F(LetterTest, ResetWhileALetterIsPendingDropsThePendingAppearance) {
  letter->EnterLetter('a', 0.5f);
  // Ten frames leave the 0.5 s delay running. The 60 after the reset go well past the moment it
  // would have ended.
  Steps(10);
  letter->ResetState();
  Steps(60);
  EXPECT_FALSE(letter->isShowingText);  // the old board's timer must not count for the new one
  // Had the dropped timer still counted as an appearance, this letter would show at once; alpha 0
  // proves that it waits.
  letter->EnterLetter('d', 0.5f);
  EXPECT_EQ(text->alpha(), 0.0f);
}

TEST_F(LetterTest, MarksAreKeptApartFromTheirAnimation) {
  letter->SetState(LetterState::WrongLocation);
  EXPECT_EQ(letter->GetState(), LetterState::WrongLocation);
  EXPECT_TRUE(played.empty());  // setting the mark shows nothing

  letter->StartAnim(LetterState::WrongLocation);
  // The mark's own numeric value is handed to the animator: WrongLocation is 2, which selects
  // Mark2.
  EXPECT_EQ(animator->GetInteger(Letter::k_animatorStateTrigger), 2);
  EXPECT_EQ(played, (std::vector<std::string>{"Mark2"}));

  letter->Shake();
  EXPECT_EQ(played.back(), "Shake");
}

TEST_F(LetterTest, ResetStateEmptiesTheCellWhileResetDataLeavesItsLooks) {
  letter->EnterLetter('r', 0);
  letter->SetState(LetterState::Correct);
  letter->StartAnim(LetterState::Correct);
  letter->ShowTutLetter('r', true);

  // The mark goes, but the letter, the animator's integer and the last clip stay. The 0 below is
  // what StartAnim wrote for Correct.
  letter->ResetData();
  EXPECT_EQ(letter->GetState(), LetterState::Unknown);
  EXPECT_EQ(letter->ShownText(), "R");
  EXPECT_EQ(animator->GetInteger(Letter::k_animatorStateTrigger), 0);
  EXPECT_EQ(played.back(), "Mark0");

  // ResetData has just cleared the mark, so it is set again to give ResetState something to clear.
  letter->SetState(LetterState::Correct);
  letter->ResetState();
  EXPECT_EQ(letter->GetState(), LetterState::Unknown);
  EXPECT_EQ(letter->ShownText(), "");
  EXPECT_EQ(animator->GetInteger(Letter::k_animatorStateTrigger), -1);
  EXPECT_EQ(played.back(), "Empty");  // the Reset trigger fires even after State -1 chose Empty
  EXPECT_EQ(tutGroup->alpha(), 0.0f);
}

TEST_F(LetterTest, SavedEntryNamesTheShownLetterOnlyOnceTheCellIsMarked) {
  struct Case {
    const char* name;
    char typed;  // 0: nothing shown
    std::optional<char> charToEnter;
    LetterState state;
    const char* expected;
  };
  // An entry is a letter, a semicolon and the mark. An Unknown cell always saves "-" for the
  // letter; a marked one takes the shown letter first, then charToEnter in upper case, then "-".
  // So a shown 'w' with charToEnter 'e' saves W, and 'e' alone saves E.
  const Case cases[] = {
      {"unknown with a letter", 'a', std::nullopt, LetterState::Unknown, "-;Unknown"},
      {"unknown with a search letter", 'a', 'e', LetterState::Unknown, "-;Unknown"},
      {"correct", 'a', std::nullopt, LetterState::Correct, "A;Correct"},
      {"shown letter wins over the search letter", 'w', 'e', LetterState::WrongLocation, "W;WrongLocation"},
      {"search letter fallback, upper case", 0, 'e', LetterState::Correct, "E;Correct"},
      {"neither", 0, std::nullopt, LetterState::Incorrect, "-;Incorrect"},
  };
  for (const Case& c : cases) {
    letter->ResetState();
    // For a 0 nothing is entered, and the reset above has already emptied the cell, so no letter
    // is left over from the previous case.
    if (c.typed) letter->EnterLetter(c.typed, 0);
    // Assigned in every case, nullopt included, so that an earlier search letter cannot carry
    // over.
    letter->charToEnter = c.charToEnter;
    letter->SetState(c.state);
    EXPECT_EQ(letter->GetStateDataToSave(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace lexitro
