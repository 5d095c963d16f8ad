/*
 * Builds the play screen's board and keyboard into a fresh scene and checks the objects, their
 * screen rectangles and the codes the keys raise. The fixture places two containers, hands them to
 * BuildBoard and BuildKeyboard, and keeps the returned vectors, whose order the tests rely on for
 * indexing. Layout is judged mostly by relations between rectangles, such as equal sizes, gaps and
 * shared edges, so exact pixel positions may change. The last test follows the path from a pointer
 * press to the Pressed listeners.
 */
#include "app/BoardBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/Frames.h"

namespace lexitro {
namespace {

// The play screen's containers where the screen builder puts them: the board within screen y
// 200..1190, the keyboard within 1380..1880.
class BoardBuilderTest : public ::testing::Test {
 protected:
  // The empty scene is loaded first because PlayScreen is created in app.scene(). The object names
  // matter: the tests look cells and keys up by paths that begin with PlayScreen/Board and
  // PlayScreen/Keyboard.
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    engine::GameObject* play = app.scene()->CreateObject("PlayScreen");
    play->transform().Stretch();
    board = play->CreateChild("Board");
    board->transform().Place({0.5f, 1}, {1000, 990}, {0, -200});
    keyboard = play->CreateChild("Keyboard");
    keyboard->transform().Place({0.5f, 1}, {1080, 500}, {0, -1380});
    letters = BuildBoard(board, 0.3f);
    keys = BuildKeyboard(keyboard);
  }
  static engine::Rect RectOf(const engine::Component* c) { return c->transform().ScreenRect(); }
  // The tolerance of 0.01 forgives float rounding, so a cell whose edge lies on the container's
  // edge still counts as inside.
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
  }
  // Strict comparisons: rectangles that merely share an edge do not overlap. A key spanning x
  // 0..100 and one starting at 100 pass, since 100 < 100 is false.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  // The raw pointers below refer to objects in this application's scene and own nothing, so they
  // hold only while that scene stays loaded.
  engine::Application app;
  engine::GameObject* board = nullptr;
  engine::GameObject* keyboard = nullptr;
  std::vector<Letter*> letters;
  std::vector<Key*> keys;
};

TEST_F(BoardBuilderTest, BuildsThirtyCellsRowByRowAtTheirPaths) {
  // An ASSERT, not an EXPECT: the loop indexes letters up to 29, and a shorter vector would be
  // read past its end.
  ASSERT_EQ(letters.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    const std::string path = "PlayScreen/Board/Cell_" + std::to_string(i);
    engine::GameObject* cell = app.Find(path);
    ASSERT_NE(cell, nullptr) << path;
    EXPECT_EQ(cell->GetComponent<Letter>(), letters[static_cast<std::size_t>(i)]) << path;
    EXPECT_NE(cell->GetComponent<engine::Image>(), nullptr) << path;
    EXPECT_NE(cell->GetComponent<engine::Animator>(), nullptr) << path;
    ASSERT_NE(app.Find(path + "/Text"), nullptr) << path;
    EXPECT_EQ(letters[static_cast<std::size_t>(i)]->text(), app.Find(path + "/Text")->GetComponent<engine::Text>());
    engine::GameObject* tut = app.Find(path + "/TutLetter");
    ASSERT_NE(tut, nullptr) << path;
    ASSERT_NE(tut->GetComponent<engine::CanvasGroup>(), nullptr) << path;
    // The child exists from the start and is hidden by its alpha alone.
    EXPECT_EQ(tut->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << path;
    EXPECT_NE(tut->GetComponent<engine::Text>(), nullptr) << path;
  }
  // The tutorial letter is wired: showing it makes the child visible.
  letters[3]->ShowTutLetter('t', true);
  // Compared with the cell's own tutAlpha, so tuning that value needs no change here.
  EXPECT_EQ(app.Find("PlayScreen/Board/Cell_3/TutLetter")->GetComponent<engine::CanvasGroup>()->alpha(),
            letters[3]->tutAlpha);
}

TEST_F(BoardBuilderTest, CellsAreEqualSquaresInAGridCentredInTheBoard) {
  ASSERT_EQ(letters.size(), 30u);
  const engine::Rect area = board->transform().ScreenRect();
  const engine::Rect first = RectOf(letters[0]);
  const engine::Rect last = RectOf(letters[29]);
  // The left margin must equal the right one: a grid 900 wide in the 1000 wide board would leave
  // 50 on both sides.
  EXPECT_NEAR(first.x - area.x, area.x + area.w - (last.x + last.w), 0.5f) << "centred horizontally";
  EXPECT_GT(first.w, 100.0f) << "the cells use the room they have";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const engine::Rect r = RectOf(letters[i]);
    EXPECT_NEAR(r.w, first.w, 0.01f);
    EXPECT_NEAR(r.h, r.w, 0.01f);
    EXPECT_TRUE(Inside(r, area)) << i;
    // The row's first cell gives the expected y, the column's top cell the expected x. For i = 17
    // these are cell 15 (17 - 2) and cell 2.
    const engine::Rect expectedRow = RectOf(letters[i - i % 5]);
    const engine::Rect expectedColumn = RectOf(letters[i % 5]);
    EXPECT_NEAR(r.y, expectedRow.y, 0.01f) << i;
    EXPECT_NEAR(r.x, expectedColumn.x, 0.01f) << i;
    if (i % 5 != 0) {
      EXPECT_GT(r.x, RectOf(letters[i - 1]).x + first.w) << "a gap to the left of " << i;
    }
    if (i >= 5) {
      EXPECT_GT(r.y, RectOf(letters[i - 5]).y + first.h) << "a gap above " << i;
    }
  }
}

TEST_F(BoardBuilderTest, BuildsTheKeysInTheGameOrderAtTheirPaths) {
  const std::string order = "QWERTYUIOPASDFGHJKLZXCVBNM";
  // The 26 letters come first, then Enter at index 26 and Delete at 27.
  ASSERT_EQ(keys.size(), 28u);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string path = std::string("PlayScreen/Keyboard/Key_") + order[i];
    ASSERT_NE(app.Find(path), nullptr) << path;
    EXPECT_EQ(app.Find(path)->GetComponent<Key>(), keys[i]) << path;
    // In ASCII a lowercase letter is 32 above its capital: 'Q' is 81 and the key's code 113, 'q'.
    // Codes are lowercase while labels and paths are uppercase.
    EXPECT_EQ(keys[i]->KeyCode(), order[i] + 32) << path;
    EXPECT_EQ(keys[i]->Label(), std::string(1, order[i])) << path;
  }
  EXPECT_EQ(keys[1]->KeyCode(), 'w');
  EXPECT_EQ(keys[1]->Label(), "W");
  EXPECT_EQ(keys[26], app.Find("PlayScreen/Keyboard/Key_Enter")->GetComponent<Key>());
  EXPECT_EQ(keys[26]->KeyCode(), kKeyEnter);
  EXPECT_EQ(keys[26]->Label(), "ENTER");
  EXPECT_EQ(keys[27], app.Find("PlayScreen/Keyboard/Key_Delete")->GetComponent<Key>());
  EXPECT_EQ(keys[27]->KeyCode(), kKeyDelete);
  EXPECT_EQ(keys[27]->Label(), "\xE2\x8C\xAB");  // a backspace symbol
}

TEST_F(BoardBuilderTest, KeysFillTheKeyboardInThreeStaggeredRows) {
  ASSERT_EQ(keys.size(), 28u);
  const engine::Rect area = keyboard->transform().ScreenRect();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(Inside(RectOf(keys[i]), area)) << keys[i]->gameObject().name();
    // Starting j after i tests a pair once and never compares a key with itself.
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      EXPECT_FALSE(Overlap(RectOf(keys[i]), RectOf(keys[j])))
          << keys[i]->gameObject().name() << " " << keys[j]->gameObject().name();
    }
  }
  const auto centre = [&](std::size_t i) { return RectOf(keys[i]).Center(); };
  const engine::Rect q = RectOf(keys[0]), p = RectOf(keys[9]);
  const engine::Rect enter = RectOf(keys[26]), del = RectOf(keys[27]);
  // Ten key widths, gaps not counted, must exceed 85% of the keyboard: 918 of 1080, so a key is
  // wider than 91.8.
  EXPECT_GT(q.w * 10, area.w * 0.85f) << "the top row spans the keyboard";
  // The middle row sits half a key in: A between Q and W, L between O and P.
  EXPECT_GT(centre(10).x, centre(0).x);
  // Indexes follow the order string: 0 to 9 are Q to P, 10 to 18 are A to L, 19 to 25 are Z to M.
  EXPECT_LT(centre(10).x, centre(1).x);
  EXPECT_GT(centre(18).x, centre(8).x);
  EXPECT_LT(centre(18).x, centre(9).x);
  // Three rows, top to bottom; Enter and Delete flank Z..M and are wider than a letter key.
  EXPECT_LT(centre(0).y, centre(10).y);
  EXPECT_LT(centre(10).y, centre(19).y);
  EXPECT_NEAR(centre(26).y, centre(19).y, 0.01f);
  EXPECT_NEAR(centre(27).y, centre(19).y, 0.01f);
  EXPECT_LT(enter.x + enter.w, RectOf(keys[19]).x);
  EXPECT_GT(del.x, RectOf(keys[25]).x + RectOf(keys[25]).w);
  EXPECT_GT(enter.w, q.w * 1.3f);
  // The bottom row's outer edges line up with the top row's: Enter starts where Q starts and
  // Delete ends where P ends.
  EXPECT_NEAR(enter.x, q.x, 0.5f);
  EXPECT_NEAR(del.x + del.w, p.x + p.w, 0.5f);
}

TEST_F(BoardBuilderTest, PressingAKeyOnScreenRaisesItsCode) {
  std::vector<int> pressed;
  // The listener holds pressed by reference, so no key may be pressed after this test's body has
  // returned.
  for (Key* key : keys) key->Pressed.AddListener([&pressed](int code) { pressed.push_back(code); });
  for (std::size_t i : {std::size_t{1}, std::size_t{26}, std::size_t{27}}) {
    const engine::Vec2 at = RectOf(keys[i]).Center();  // over the label: the label must not take it
    app.InjectPointer(at, true);
    app.InjectPointer(at, false);
    app.Step(kFrame);
  }
  // Comparing the whole vector checks the order and also that a press and its release together
  // raise the code once.
  EXPECT_EQ(pressed, (std::vector<int>{'w', kKeyEnter, kKeyDelete}));
}

}  // namespace
}  // namespace lexitro
