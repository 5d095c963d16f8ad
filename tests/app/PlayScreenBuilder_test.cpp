/*
 * Builds the play screen into a bare engine application, without the driver or a running game, and
 * checks what the builder hands over. Each test starts from a freshly built scene and an empty
 * in-memory preference store. Objects are then reached in two ways, by path through the
 * application and by the pointers in the returned view, and the tests hold the two against each
 * other. Layout, starting texts, picture files and pointer input are covered. Time moves only when
 * a test steps the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PlayScreenBuilder.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/HitTest.h"
#include "engine/Scene.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "items/CoinsText.h"
#include "items/ScoreText.h"
#include "ui/ConfettiEffect.h"

namespace lexitro {
namespace {

class PlayScreenBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store goes in before the scene is built, because the coin counter shows its balance as
    // soon as its active bar exists.
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    app.LoadScene([this](engine::Scene& scene) { view = BuildPlayScreen(scene); });
  }
  void TearDown() override {
    // The application is a member and outlives TearDown, so the built scene is replaced by an
    // empty one first. Otherwise its objects would be destroyed after the preferences were taken
    // away.
    app.LoadScene([](engine::Scene&) {});
    engine::SetPrefs(nullptr);
  }

  engine::Application app;
  PlayScreenView view;
};

// The paths are the driver's handles; the bands are where the board, button and keys must fit.
TEST_F(PlayScreenBuilderTest, ObjectsSitAtTheirPathsWithinTheirBands) {
  struct Case {
    const char* path;
    float top, bottom;  // screen y band the rect must lie in
    bool active;
  };
  // The bands of bar, board, button and keyboard leave gaps between them, such as 1190 to 1215
  // above the button, so objects that keep to them cannot overlap. The panel and the confetti
  // share space with the others and start inactive.
  const Case cases[] = {
      {"PlayScreen/TopBar", 0, 180, true},
      {"PlayScreen/TopBar/BackButton", 0, 180, true},
      {"PlayScreen/TopBar/LevelText", 0, 180, true},
      {"PlayScreen/TopBar/ScoreText", 0, 180, true},
      {"PlayScreen/TopBar/CoinText", 0, 180, true},
      {"PlayScreen/Board", 200, 1190, true},
      {"PlayScreen/SubmitButton", 1215, 1335, true},
      {"PlayScreen/SubmitButton/Text", 1215, 1335, true},
      {"PlayScreen/Keyboard", 1380, 1880, true},
      {"PlayScreen/CongratsPanel", 200, 1190, false},
      {"PlayScreen/Confetti1", 0, 1920, false},
      {"PlayScreen/Confetti2", 0, 1920, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* object = app.Find(c.path);
    // ASSERT rather than EXPECT, since the pointer is used on the next line; one missing path ends
    // the whole test.
    ASSERT_NE(object, nullptr);
    const engine::Rect r = object->transform().ScreenRect();
    // Half a pixel of slack absorbs rounding: the submit button may start at 1214.5 but not at
    // 1214.
    EXPECT_GE(r.y, c.top - 0.5f);
    EXPECT_LE(r.y + r.h, c.bottom + 0.5f);
    EXPECT_GE(r.x, -0.5f);
    EXPECT_LE(r.x + r.w, 1080.5f);
    EXPECT_EQ(object->activeInHierarchy(), c.active);
  }
  // The containers are handed over empty, for the cells and keys.
  EXPECT_EQ(view.board->ChildCount(), 0u);
  EXPECT_EQ(view.keyboard->ChildCount(), 0u);
  // Right side of the bar, as the counters' chips are.
  EXPECT_GT(app.Find("PlayScreen/TopBar/CoinText")->transform().ScreenRect().x, 700);
  EXPECT_LT(app.Find("PlayScreen/TopBar/BackButton")->transform().ScreenRect().x, 100);
}

// Most checks compare pointers, not contents: a second component that merely looked the same would
// fail, as code using the view would then update something other than what the path finds.
TEST_F(PlayScreenBuilderTest, TheViewHandsOverTheLiveParts) {
  EXPECT_EQ(view.levelText->text(), "LEVEL 1");
  EXPECT_EQ(view.submitText->text(), "SUBMIT");
  // The level flow finds the button's looks the way it does at start.
  EXPECT_EQ(view.submitButton->GetComponent<engine::Image>(), view.submitImage);
  EXPECT_EQ(view.submitButton->gameObject().GetComponentInChildren<engine::Text>(true), view.submitText);
  EXPECT_EQ(app.Find("PlayScreen/TopBar/CoinText")->GetComponent<CoinsText>(), view.coinsText);
  EXPECT_EQ(app.Find("PlayScreen/TopBar/ScoreText")->GetComponent<ScoreText>(), view.scoreText);
  // With nothing stored, the counter shows the starting balance of 200.
  EXPECT_EQ(view.coinsText->coinText->text(), "200");  // shown at once: the bar is active
  EXPECT_EQ(view.confetti1->GetComponent<ConfettiEffect>()->side, ConfettiEffect::Side::Left);
  EXPECT_EQ(view.confetti2->GetComponent<ConfettiEffect>()->side, ConfettiEffect::Side::Right);
}

TEST_F(PlayScreenBuilderTest, EveryCongratsPictureIsShippedAndTheCardStartsWithOne) {
  // An empty list would let the loop below pass without checking anything, and front() on it would
  // be undefined.
  ASSERT_FALSE(CongratsPictureNames().empty());
  for (const std::string& name : CongratsPictureNames()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::AssetPath("pictures/" + name + ".png"))) << name;
  }
  const auto* card = app.Find("PlayScreen/CongratsPanel/Card/Picture")->GetComponent<engine::Image>();
  EXPECT_EQ(card->picture(), CongratsPictureNames().front());
}

TEST_F(PlayScreenBuilderTest, ButtonsTakePressesAndTheConfettiDoNot) {
  const engine::Vec2 back = view.backButton->transform().ScreenRect().Center();
  const engine::Vec2 submit = view.submitButton->transform().ScreenRect().Center();
  int backs = 0, submits = 0;
  // The listeners hold references to this test's local counters, so no press may follow once the
  // test body ends.
  view.backButton->onClick.AddListener([&backs] { ++backs; });
  view.submitButton->onClick.AddListener([&submits] { ++submits; });

  // Both effects start inactive and must be switched on, or the presses would prove nothing about
  // them. The 0.3 s step lets them run before the first press.
  view.confetti1->SetActive(true);
  view.confetti2->SetActive(true);
  app.Step(0.3);
  for (engine::Vec2 p : {back, submit}) {
    // Checked apart from the click, so a failure shows whether the point finds no handler or the
    // press is not delivered.
    EXPECT_NE(engine::FindPointerHandler(engine::HitTest(app.scene()->root(), p)), nullptr);
    app.InjectPointer(p, true);
    app.InjectPointer(p, false);
    app.Step(1.0 / 60);
  }
  // Exactly one each: a press on one button must not reach the other or count twice.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace lexitro
