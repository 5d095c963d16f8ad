// What the desktop window keeps between runs, and the colour its bars take.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SavedWindowPlacement.h"
#include "app/UiFactory.h"
#include "engine/Application.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/app/DriverFixture.h"
#include "tests/engine/sdl/PngPixels.h"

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

class BarColourTest : public DriverFixture {
 protected:
  // The left bar's colour in the frame as a window of 1600 x 1000 would show it.
  engine::Color Bar() {
    auto wide = engine::SdlOffscreenBackend::Create(1600, 1000);
    EXPECT_TRUE(wide);
    if (!wide) return {};
    driver->host().app()->Render(wide->BeginFrame());
    wide->EndFrame();
    const std::string file = (dir / "wide.png").string();
    EXPECT_TRUE(wide->SaveScreenshot(file));
    const engine::test_support::PngPixels png(file);
    EXPECT_TRUE(png.Loaded());
    if (!png.Loaded()) return {};
    EXPECT_GT(wide->Drawing().Geometry().CanvasPixels().x, 10);
    return png.At(10, 500);
  }
};

// The bars around a canvas of another shape take the colour of the background in front.
TEST_F(BarColourTest, FollowsTheScreenInFront) {
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  EXPECT_EQ(Bar(), Palette::Night) << "the home screen";
  PressPlay();
  Run("advance 0.5");
  EXPECT_EQ(Bar(), Palette::Paper) << "the play screen, around its light picture";
  Run("click PlayScreen/TopBar/BackButton");
  Run("advance 0.5");
  EXPECT_EQ(Bar(), Palette::Night);
  Run("click MainScreen/ShopButton");
  Run("advance 0.35");
  EXPECT_EQ(Bar(), Palette::Paper) << "the shop over it";
  Run("click Shop/BackButton");
  Run("advance 0.5");
  EXPECT_EQ(Bar(), Palette::Night) << "home again, the free-coins card on its way";
}

}  // namespace
}  // namespace lexitro
