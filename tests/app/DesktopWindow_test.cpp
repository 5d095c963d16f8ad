// What the desktop window keeps between runs, and the colour its bars take.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SavedWindowPlacement.h"
#include "app/UiFactory.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class SavedWindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::InstalledPrefs();
    engine::SetPrefs(store);
  }
  void TearDown() override { engine::SetPrefs(previous); }
  std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
  std::shared_ptr<engine::PrefStore> previous;
};

TEST_F(SavedWindowPlacementTest, ComesBackAsSavedAndOnlyWhenWhole) {
  EXPECT_EQ(LoadWindowPlacement(), std::nullopt);  // a first launch
  SaveWindowPlacement({-300, 40, 600, 1000});
  EXPECT_EQ(LoadWindowPlacement(), (engine::WindowPlacement{-300, 40, 600, 1000}));
  SaveWindowPlacement({10, 20, 30, 40});
  EXPECT_EQ(LoadWindowPlacement(), (engine::WindowPlacement{10, 20, 30, 40}));

  // A key missing or of another type: the window opens as on a first launch.
  store->DeleteKey("window_height");
  EXPECT_EQ(LoadWindowPlacement(), std::nullopt);
  store->SetString("window_height", "40");
  EXPECT_EQ(LoadWindowPlacement(), std::nullopt);
}

class BarColourTest : public DriverFixture {};

// The bars around a canvas of another shape take the colour of the background in front.
TEST_F(BarColourTest, FollowsTheScreenInFront) {
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  const auto clear = [this] { return driver->RunningApp().scene()->clearColor; };
  EXPECT_EQ(clear(), Palette::Night);  // the home screen
  PressPlay();
  Run("advance 0.5");
  EXPECT_EQ(clear(), Palette::Paper);
  Run("click PlayScreen/TopBar/BackButton");
  Run("advance 0.5");
  EXPECT_EQ(clear(), Palette::Night);
}

}  // namespace
}  // namespace lexitro
