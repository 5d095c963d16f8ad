/*
 * Drives real keys in a running Application and checks their label, mark, timed colour reveal,
 * resets, saved text, bus event and click. MakeKey builds each key in the empty scene that SetUp
 * loads, and results are read back from the image and label components the player would see. The
 * mark and the looks are separate: SetState only records a mark, ShowColorState schedules the
 * colours, and Steps has to run frames before they change. Sections that depend on timing
 * therefore count frames on both sides of the moment they check.
 */
#include "core/Key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/Frames.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {
constexpr engine::Color kRest{211, 214, 222, 255};
constexpr engine::Color kInk{33, 37, 48, 255};
constexpr engine::Color kWhite = engine::Color::White();
// What StateColor must answer: green for Correct, yellow for WrongLocation, grey for both
// Incorrect and Unknown. kRest and kInk, in contrast, are put on the components by MakeKey.
constexpr engine::Color kGreen{47, 221, 146, 255};
constexpr engine::Color kGrey{103, 103, 103, 255};
constexpr engine::Color kYellow{255, 195, 13, 255};

class KeyTest : public ::testing::Test {
 protected:
  // MakeKey creates its objects in app.scene(), so a scene has to be loaded before any test body
  // runs.
  void SetUp() override { app.LoadScene([](engine::Scene&) {}); }

  // A key as the keyboard builder makes one: image, button, label child, then the Key.
  Key* MakeKey(int keyCode, const std::string& sceneLabel = "") {
    engine::GameObject* object = app.scene()->CreateObject("Key_" + std::to_string(keyCode));
    object->transform().Place({0.5f, 0.5f}, {100, 140});  // centred on the canvas
    object->AddComponent<engine::Image>()->SetColor(kRest);
    object->AddComponent<engine::Button>();
    auto* label = object->CreateChild("Text")->AddComponent<engine::Text>();
    label->SetText(sceneLabel);
    label->SetColor(kInk);
    // The Key goes on last because it wakes inside this call: tests read its label right
    // afterwards without stepping a frame, so the parts it uses must already be there.
    return object->AddComponent<Key>(keyCode, kInk);
  }
  static engine::Color Background(const Key* key) { return key->GetComponent<engine::Image>()->color(); }
  static engine::Color LabelColor(const Key* key) {
    return key->gameObject().Find("Text")->GetComponent<engine::Text>()->color();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }
  // Adding 0.5 before the cast rounds to the nearest frame. With a frame of 1/60 s, 0.5 s gives 30
  // even if the division lands just under it, where plain truncation would give 29.
  static int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

  engine::Application app;
};

TEST(KeyCodeName, NamesLettersAndTheSpecialKeys) {
  struct Case {
    int code;
    const char* name;
  };
  // Lower-case letters are named in upper case, and a code without a name comes out as its decimal
  // number. 'A' is such a code, since letter keys use the lower-case values, so it reads "65".
  const Case cases[] = {{'a', "A"},           {'w', "W"},         {'z', "Z"},      {13, "Return"},
                        {127, "Delete"},      {8, "Backspace"},   {27, "27"},      {'A', "65"}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeName(c.code), c.name) << c.code;
}

TEST_F(KeyTest, WakesLabelledByItsCodeAtRestColours) {
  // The scene's "?" must be replaced by the name of the code.
  Key* w = MakeKey('w', "?");
  EXPECT_EQ(w->Label(), "W");
  EXPECT_EQ(w->KeyCode(), 'w');
  // The delete key shows a backspace symbol; its saved entry keeps the code's name.
  Key* del = MakeKey(kKeyDelete);
  EXPECT_EQ(del->Label(), "\xE2\x8C\xAB");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(del->GetStateDataToSave().rfind("Delete;", 0), 0u) << del->GetStateDataToSave();
  EXPECT_EQ(Background(w), kRest);
  EXPECT_EQ(LabelColor(w), kInk);
  EXPECT_EQ(w->GetState(), LetterState::Unknown);  // becoming active resets it
  EXPECT_EQ(w->StateColor(), kGrey);
}

TEST_F(KeyTest, MarkPrecedenceNeverLetsABetterMarkBeOverwritten) {
  using S = LetterState;
  struct Case {
    const char* name;
    std::vector<S> marks;
    S expected;
    engine::Color color;
    bool correct;
  };
  // The order is Correct over WrongLocation over Incorrect over Unknown. For example,
  // WrongLocation followed by Incorrect stays WrongLocation and yellow, while the reverse order
  // climbs to WrongLocation. A number outside the marks must not disturb the one already held.
  const Case cases[] = {
      {"correct then wrong location", {S::Correct, S::WrongLocation}, S::Correct, kGreen, true},
      {"correct then incorrect", {S::Correct, S::Incorrect}, S::Correct, kGreen, true},
      {"wrong location then incorrect", {S::WrongLocation, S::Incorrect}, S::WrongLocation, kYellow, false},
      {"wrong location then correct", {S::WrongLocation, S::Correct}, S::Correct, kGreen, true},
      {"incorrect then wrong location", {S::Incorrect, S::WrongLocation}, S::WrongLocation, kYellow, false},
      {"incorrect", {S::Incorrect}, S::Incorrect, kGrey, false},
      {"unknown ignored", {S::WrongLocation, S::Unknown}, S::WrongLocation, kYellow, false},
      {"unknown alone", {S::Unknown}, S::Unknown, kGrey, false},
      {"not a mark", {S::Correct, static_cast<S>(3)}, S::Correct, kGreen, true},
  };
  Key* key = MakeKey('e');
  for (const Case& c : cases) {
    // One key serves all the cases, so without this the Correct left by the first would outrank
    // the marks of the later ones.
    key->ResetState();
    for (S mark : c.marks) key->SetState(mark);
    EXPECT_EQ(key->GetState(), c.expected) << c.name;
    EXPECT_EQ(key->StateColor(), c.color) << c.name;
    EXPECT_EQ(key->isCorrect, c.correct) << c.name;
    EXPECT_EQ(Background(key), kRest) << c.name << ": nothing is shown before the reveal";
  }
}

TEST_F(KeyTest, ColourRevealWaitsForItsOffsetThenTweensToExactlyTheMarkColour) {
  Key* key = MakeKey('c');
  key->colorRevealDuration = 0.3f;
  key->SetState(LetterState::WrongLocation);
  const double offset = 0.5;
  key->ShowColorState(static_cast<float>(offset));
  EXPECT_TRUE(key->isShowing);  // at once, so a save during the reveal records it

  // Two frames short of the offset: at 1/60 s a frame this is 28 of 30, a margin for rounding in
  // the accumulated time.
  Steps(Frames(offset) - 2);
  EXPECT_EQ(Background(key), kRest);
  EXPECT_EQ(LabelColor(key), kInk);

  // Eleven more frames at that rate make 39, or 0.65 s: the 0.5 s wait plus half of the 0.3 s
  // tween. The background must then be neither end colour.
  Steps(Frames(0.15) + 2);  // half way through the tween
  const engine::Color half = Background(key);
  EXPECT_NE(half, kRest);
  EXPECT_NE(half, kYellow);
  EXPECT_EQ(LabelColor(key), kWhite);  // white from the start of the tween

  // Now 50 frames, about 0.83 s, which is past the end of the tween at 0.8 s. The final colour
  // must equal the mark's exactly, with no interpolation residue.
  Steps(Frames(0.15) + 2);
  EXPECT_EQ(Background(key), kYellow);
  EXPECT_EQ(LabelColor(key), kWhite);
}

// A letter guessed at several positions reveals its key once per position, each later; the key
// colours at the first one.
TEST_F(KeyTest, ARepeatedRevealKeepsTheEarliestOffset) {
  Key* key = MakeKey('e');
  key->colorRevealDuration = 0.3f;
  key->SetState(LetterState::WrongLocation);
  key->ShowColorState(0);
  key->SetState(LetterState::Incorrect);  // a later copy: the mark stays
  key->ShowColorState(1.2f);
  // The reveal at offset 0 ends after 0.3 s, while the one asked for at 1.2 s is still far off.
  // Yellow here shows that the second request did not push back the first.
  Steps(Frames(0.4));
  EXPECT_EQ(Background(key), kYellow);
  // This runs to 1.9 s, beyond the 1.5 s at which a second reveal would have ended, so a late
  // repaint would be noticed.
  Steps(Frames(1.5));
  EXPECT_EQ(Background(key), kYellow);

  // A better mark still takes over with its own reveal.
  key->SetState(LetterState::Correct);
  key->ShowColorState(0.2f);
  Steps(Frames(0.6));
  EXPECT_EQ(Background(key), kGreen);
}

TEST_F(KeyTest, ResetDuringARevealCancelsIt) {
  Key* key = MakeKey('c');
  key->SetState(LetterState::Correct);
  key->ShowColorState(0.2f);
  // 0.3 s is past the 0.2 s offset, so the reset arrives after the reveal has begun. The further
  // second of frames gives a tween that survived the reset time to paint over the rest colours.
  Steps(Frames(0.3));
  key->ResetState();
  Steps(Frames(1.0));
  EXPECT_EQ(Background(key), kRest);
  EXPECT_EQ(LabelColor(key), kInk);
  EXPECT_FALSE(key->isShowing);
  EXPECT_FALSE(key->isCorrect);
  EXPECT_EQ(key->GetState(), LetterState::Unknown);
}

TEST_F(KeyTest, ResetDataKeepsTheLooksAndClearsTheFlags) {
  Key* key = MakeKey('r');
  key->SetState(LetterState::Correct);
  key->isExistInAnswer = true;
  key->ShowColorState(0);
  Steps(Frames(0.5));
  ASSERT_EQ(Background(key), kGreen);

  // Unlike ResetState, this leaves the colours on screen and clears only the mark and the three
  // flags.
  key->ResetData();
  EXPECT_EQ(Background(key), kGreen);
  EXPECT_EQ(LabelColor(key), kWhite);
  EXPECT_EQ(key->GetState(), LetterState::Unknown);
  EXPECT_FALSE(key->isCorrect);
  EXPECT_FALSE(key->isExistInAnswer);
  EXPECT_FALSE(key->isShowing);
  // Incorrect could not replace the earlier Correct, so its being accepted proves that the stored
  // mark was really cleared.
  key->SetState(LetterState::Incorrect);  // the precedence starts afresh
  EXPECT_EQ(key->GetState(), LetterState::Incorrect);
}

TEST_F(KeyTest, EnterKeepsItsLabelAndColoursThroughEveryReset) {
  Key* enter = MakeKey(kKeyEnter, "ENTER");
  engine::Text* label = enter->gameObject().Find("Text")->GetComponent<engine::Text>();
  const engine::Color sceneLabel{250, 250, 250, 255};
  // Label and fill get colours that differ from kInk and kRest, so a reset that restored the usual
  // ones would show up below.
  label->SetColor(sceneLabel);
  auto* image = enter->GetComponent<engine::Image>();
  const engine::Color sceneFill{90, 100, 120, 255};
  image->SetColor(sceneFill);

  enter->SetState(LetterState::Correct);
  enter->ShowColorState(0);
  Steps(Frames(0.5));
  enter->ResetState();
  enter->ResetData();
  enter->ResetTextColor();
  // Besides the direct calls, a key is also reset by this event and by becoming active again;
  // Enter has to ignore both routes as well.
  SingletonObject::Instance().PostEvent(EventID::LoadLevel);
  enter->gameObject().SetActive(false);
  enter->gameObject().SetActive(true);

  EXPECT_EQ(enter->Label(), "ENTER");
  EXPECT_EQ(label->color(), sceneLabel);
  EXPECT_EQ(image->color(), sceneFill);
  EXPECT_EQ(enter->GetStateDataToSave(), "Return;Correct;True");  // resets leave its entry alone
}

TEST_F(KeyTest, SavedEntryIsNameMarkAndShown) {
  Key* a = MakeKey('a');
  EXPECT_EQ(a->GetStateDataToSave(), "A;Unknown;False");
  a->SetState(LetterState::Correct);
  EXPECT_EQ(a->GetStateDataToSave(), "A;Correct;False");
  // The third field turns True in this call, with no frame stepped.
  a->SaveFirstThenShow();
  EXPECT_EQ(a->GetStateDataToSave(), "A;Correct;True");
  // Enter starts out as Incorrect, where the other keys start as Unknown.
  EXPECT_EQ(MakeKey(kKeyEnter, "ENTER")->GetStateDataToSave(), "Return;Incorrect;False");
  EXPECT_EQ(MakeKey(kKeyDelete)->GetStateDataToSave(), "Delete;Unknown;False");
}

TEST_F(KeyTest, LoadLevelOnTheBusRestoresTheLabelOnlyWhileTheKeyIsActive) {
  Key* key = MakeKey('l');
  engine::Text* label = key->gameObject().Find("Text")->GetComponent<engine::Text>();
  EventDispatcher& bus = SingletonObject::Instance();
  const engine::Color marked{1, 2, 3, 255};

  label->SetColor(marked);
  // Posted here with a payload and further down without one; the key must react the same way to
  // both.
  bus.PostEvent(EventID::LoadLevel, std::any(7));
  EXPECT_EQ(label->color(), kInk);

  // An inactive key is off the bus, so the marked colour set next has to survive the event.
  key->gameObject().SetActive(false);
  label->SetColor(marked);
  bus.PostEvent(EventID::LoadLevel);
  EXPECT_EQ(label->color(), marked);

  // Active again: registered once more, and only once.
  const std::size_t before = bus.ListenerCount(EventID::LoadLevel);
  key->gameObject().SetActive(true);
  EXPECT_EQ(bus.ListenerCount(EventID::LoadLevel), before + 1);
  label->SetColor(marked);
  bus.PostEvent(EventID::LoadLevel);
  EXPECT_EQ(label->color(), kInk);
}

TEST_F(KeyTest, ClickRaisesPressedWithTheKeyCode) {
  Key* key = MakeKey('q');
  std::vector<int> pressed;
  key->Pressed.AddListener([&pressed](int code) { pressed.push_back(code); });
  const engine::Vec2 centre = key->transform().ScreenRect().Center();
  // Press and release are both injected before the single frame below and must come out as exactly
  // one click.
  app.InjectPointer(centre, true);
  app.InjectPointer(centre, false);
  Steps(1);
  EXPECT_EQ(pressed, std::vector<int>{'q'});

  // The listener belongs to the 'q' key alone, so a click on another key adds nothing to the list.
  MakeKey('z')->OnButtonClick();  // nobody listens: nothing happens
  EXPECT_EQ(pressed, std::vector<int>{'q'});
}

}  // namespace
}  // namespace lexitro
