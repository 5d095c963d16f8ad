/*
 * Plays a board cell's animations frame by frame and checks scale, position and colours at chosen
 * moments. The tests call the Letter's methods, advance the application with Steps, then read the
 * cell's transform, image and text. Expected values come from a default CellAnimations::Looks, so
 * they follow changes to those defaults. Several tests interrupt or overlap animations, by a
 * reset, by hiding the cell or by a delayed letter, to pin down the look the cell must settle in.
 */
#include "app/CellAnimations.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/BoardBuilder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/Frames.h"

namespace lexitro {
namespace {
// Length of a whole flip in seconds: it closes for 0.15 s, switches colours, and opens for 0.15 s.
constexpr float kFlip = 0.3f;

// One board built as the play screen builds it; the tests drive its first cell.
class CellAnimationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    engine::GameObject* board = app.scene()->CreateObject("Board");
    board->transform().Place({0.5f, 0.5f}, {1000, 990});
    // Index 7 is the third cell of the second row. The returned vector is dropped here; the
    // pointer stays usable because the cell lives in the scene.
    cell = BuildBoard(board, kFlip)[7];
    image = cell->GetComponent<engine::Image>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient such as 8.9999 gives 9 and not 8.
  static int Frames(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
  engine::Vec2 Scale() const { return cell->transform().localScale(); }

  void ExpectEmptyLook() const {
    EXPECT_EQ(image->color(), looks.emptyFill);
    EXPECT_EQ(image->outlineColor(), looks.emptyOutline);
    EXPECT_GT(image->outlineThickness(), 0.0f);
    EXPECT_EQ(cell->text()->color(), looks.darkLetter);
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
  }

  engine::Application app;
  Letter* cell = nullptr;
  engine::Image* image = nullptr;
  CellAnimations::Looks looks;
};

TEST_F(CellAnimationsTest, EachMarkFlipsTheCellAndSwitchesItsColoursAtTheMiddle) {
  struct Case {
    LetterState mark;
    engine::Color fill;
  };
  const Case cases[] = {{LetterState::Correct, looks.correct},
                        {LetterState::Incorrect, looks.incorrect},
                        {LetterState::WrongLocation, looks.wrongLocation}};
  for (const Case& c : cases) {
    // One cell serves all three marks, so it must be back in the empty look before the next flip.
    cell->ResetState();
    ExpectEmptyLook();
    cell->EnterLetter('a', 0);
    Steps(Frames(0.3));
    cell->SetState(c.mark);
    cell->StartAnim(c.mark);

    // Stops two frames short of the middle; the four steps below then end two frames past it, on
    // the other side of the colour switch.
    Steps(Frames(kFlip / 2) - 2);  // closing: squashed, not yet coloured
    EXPECT_LT(Scale().y, 0.6f) << ToString(c.mark);
    EXPECT_EQ(Scale().x, 1.0f);
    EXPECT_EQ(image->color(), looks.emptyFill) << ToString(c.mark);

    Steps(4);  // opening in the mark's colours
    EXPECT_LT(Scale().y, 0.5f);
    EXPECT_EQ(image->color(), c.fill) << ToString(c.mark);
    EXPECT_EQ(image->outlineThickness(), 0.0f);
    EXPECT_EQ(cell->text()->color(), looks.markLetter);

    Steps(Frames(kFlip / 2) + 2);
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1})) << ToString(c.mark);
    EXPECT_EQ(image->color(), c.fill);
  }
}

TEST_F(CellAnimationsTest, TypedLetterPopsAndDarkensTheOutlineUntilDeleted) {
  cell->EnterLetter('p', 0);
  Steps(3);
  EXPECT_GT(Scale().x, 1.0f);
  EXPECT_EQ(image->outlineColor(), looks.typedOutline);
  Steps(Frames(looks.popDuration) + 2);
  EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(image->outlineColor(), looks.typedOutline);

  cell->DeleteLetter();
  ExpectEmptyLook();
}

TEST_F(CellAnimationsTest, ResetReturnsAMarkedCellToTheEmptyLook) {
  cell->EnterLetter('m', 0);
  cell->StartAnim(LetterState::Incorrect);
  // A third of the flip is 0.1 s, before the colour switch at 0.15 s.
  Steps(Frames(kFlip) / 3);  // cut short mid-flip
  cell->ResetState();
  ExpectEmptyLook();
  // Runs longer than a whole flip, so a leftover animation would have time to show itself.
  Steps(Frames(kFlip) + 2);
  ExpectEmptyLook();  // the cut flip doesn't come back
}

TEST_F(CellAnimationsTest, ShakeSwingsSidewaysAndComesBackToItsPlace) {
  const engine::Vec2 home = cell->transform().anchoredPosition();
  cell->EnterLetter('s', 0);
  cell->Shake();
  float furthest = 0;
  for (int i = 0; i < Frames(looks.shakeDuration); ++i) {
    Steps(1);
    const engine::Vec2 at = cell->transform().anchoredPosition();
    EXPECT_EQ(at.y, home.y);
    // The position is sampled once a frame and may miss the exact peak, so the check below asks
    // only for more than half of shakeDistance.
    furthest = std::max(furthest, std::abs(at.x - home.x));
  }
  Steps(3);
  EXPECT_GT(furthest, looks.shakeDistance / 2);
  EXPECT_EQ(cell->transform().anchoredPosition(), home);
  EXPECT_EQ(image->outlineColor(), looks.typedOutline) << "a shake keeps the typed look";
}

TEST_F(CellAnimationsTest, AFlipKeepsADelayedLetterHiddenUntilItsTime) {
  cell->EnterLetter('e', 1.0f);
  cell->SetState(LetterState::Correct);
  cell->StartAnim(LetterState::Correct);
  Steps(Frames(kFlip) + 2);
  EXPECT_EQ(image->color(), looks.correct);
  EXPECT_EQ(cell->text()->color().a, 0) << "the flip's white letter must not reveal it early";
  // The flip took about 0.3 s of the 1 s delay; another full second carries the cell past it, and
  // the letter appears in the mark's colour.
  Steps(Frames(1.0));
  EXPECT_EQ(cell->text()->color(), looks.markLetter);
}

TEST_F(CellAnimationsTest, HidingMidFlipThenShowingAgainSettlesInTheMarkLook) {
  cell->EnterLetter('h', 0);
  cell->StartAnim(LetterState::WrongLocation);
  Steps(Frames(kFlip) / 3);
  // Hidden before the colour switch and shown again with no frame stepped between, so the mark
  // look and full scale must be set by the hiding or showing itself, not by the rest of the flip.
  cell->gameObject().SetActive(false);
  cell->gameObject().SetActive(true);
  EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(image->color(), looks.wrongLocation);
  EXPECT_EQ(cell->text()->color(), looks.markLetter);
}

}  // namespace
}  // namespace lexitro
