/*
 * A confetti burst starts when its object becomes active, flies, ends by itself and leaves the
 * rest of the game undisturbed. The fixture puts the effect, hidden, over a button, and each test
 * activates it and steps frames. What is on screen is read both from the effect's own pieces and
 * from the rectangles a recording renderer receives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/RecordingRenderer.h"
#include "engine/Scene.h"
#include "tests/support/Frames.h"
#include "ui/ConfettiEffect.h"

namespace lexitro {
namespace {

// A full-screen effect over a button, as on the play screen.
class ConfettiEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    engine::GameObject* key = app.scene()->CreateObject("Key");
    key->transform().Place({0.5f, 0.5f}, {200, 200});
    key->AddComponent<engine::Image>();
    key->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    object = app.scene()->CreateObject("Confetti");
    object->transform().Stretch();
    // Hidden before the effect is added, so that the first burst begins when a test activates the
    // object and not during set-up.
    object->SetActive(false);
    effect = object->AddComponent<ConfettiEffect>();
  }
  void Run(double seconds) {
    // Rounded because the division can come out just under a whole number, and a plain cast would
    // then lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) app.Step(kFrame);
  }
  int DrawnPieces() {
    engine::RecordingRenderer renderer;
    app.Render(renderer);
    return static_cast<int>(std::count_if(renderer.calls().begin(), renderer.calls().end(), [](const auto& c) {
      // The width limit tells the small pieces from larger rectangles such as the 200-wide key.
      return c.kind == engine::RecordingRenderer::Call::Kind::FillRect && c.rect.w < 40;
    }));
  }

  engine::Application app;
  engine::GameObject* object = nullptr;
  ConfettiEffect* effect = nullptr;
  int clicks = 0;
};

TEST_F(ConfettiEffectTest, ABurstFliesAcrossTheScreenAndThenEnds) {
  object->SetActive(true);
  ASSERT_EQ(effect->pieces().size(), 80u);
  Run(0.6);
  EXPECT_GT(effect->VisiblePieces(), 60);
  EXPECT_EQ(DrawnPieces(), effect->VisiblePieces());
  // From the left cannon the pieces spread well into the screen.
  float furthest = 0;
  for (const auto& p : effect->pieces()) furthest = std::max(furthest, p.x);
  EXPECT_GT(furthest, 500.0f);

  Run(8);
  EXPECT_EQ(effect->VisiblePieces(), 0);
  EXPECT_EQ(DrawnPieces(), 0);
  engine::RecordingRenderer renderer;
  // This render answers the redraws asked for so far; an effect still animating would ask again in
  // the step that follows.
  app.Render(renderer);
  app.Step(kFrame);
  EXPECT_FALSE(app.NeedsRedraw());  // finished: no more redraws asked for
}

TEST_F(ConfettiEffectTest, EachActivationStartsAFreshBurst) {
  object->SetActive(true);
  Run(1.5);
  // A copy, not a reference: the second activation replaces the pieces, and the old places are
  // needed for the comparison.
  const auto firstPlay = effect->pieces();
  object->SetActive(false);
  object->SetActive(true);
  Run(0.1);
  // Back at the cannon, not where the last burst had got to, and in a new pattern.
  int nearStart = 0, samePlace = 0;
  for (std::size_t i = 0; i < effect->pieces().size(); ++i) {
    const auto& p = effect->pieces()[i];
    if (p.x < 400) ++nearStart;
    // Pieces are compared index by index, and one counts as unmoved when both axes agree to within
    // one unit.
    if (std::fabs(p.x - firstPlay[i].x) < 1 && std::fabs(p.y - firstPlay[i].y) < 1) ++samePlace;
  }
  EXPECT_EQ(nearStart, 80);
  EXPECT_EQ(samePlace, 0);
}

TEST_F(ConfettiEffectTest, TheRightSideMirrorsTheLeft) {
  effect->side = ConfettiEffect::Side::Right;
  object->SetActive(true);
  Run(0.3);
  for (const auto& p : effect->pieces()) {
    if (p.done) continue;
    // The screen is 1080 wide, so after 0.3 s each live piece must still be right of x 280, within
    // 800 of its own edge.
    EXPECT_GT(p.x, 1080 - 800.0f);
    // Zero is allowed, for a piece that no longer moves sideways; a positive value would mean
    // flying off to the right.
    EXPECT_LE(p.vx, 0.0f);
  }
}

// The game's answers come from the shared random source; the confetti must not shift that sequence.
TEST_F(ConfettiEffectTest, LeavesTheGamesRandomSourceAlone) {
  struct Counting final : engine::Random {
    int calls = 0;
    // The comma counts the call and then returns the lower bound, a valid answer for a non-empty
    // range.
    int Range(int lo, int) override { return ++calls, lo; }
    float Value() override { return ++calls, 0.0f; }
    engine::Guid NewGuid() override { return ++calls, engine::Guid{}; }
  };
  auto counting = std::make_shared<Counting>();
  engine::SetRandom(counting);
  object->SetActive(true);
  Run(1);
  object->SetActive(false);
  // A second activation is included because each burst makes a new pattern, and that must not draw
  // from the shared source either.
  object->SetActive(true);
  Run(1);
  engine::SetRandom(nullptr);
  EXPECT_EQ(counting->calls, 0);
}

TEST_F(ConfettiEffectTest, PressesGoThroughTheConfetti) {
  object->SetActive(true);
  Run(0.5);
  const engine::Vec2 centre{540, 960};
  EXPECT_EQ(engine::HitTest(app.scene()->root(), centre), app.scene()->Find("Key"));
  app.InjectPointer(centre, true);
  app.InjectPointer(centre, false);
  app.Step(kFrame);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lexitro
