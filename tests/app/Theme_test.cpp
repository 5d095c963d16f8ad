// The look's switches through the driver: they act at once, on the screen as drawn, and the stored
// choice comes back at the next launch.
#include <gtest/gtest.h>

#include <string>

#include "app/UiFactory.h"
#include "engine/Contrast.h"
#include "tests/app/DriverFixture.h"
#include "tests/engine/sdl/PngPixels.h"

namespace lexitro {
namespace {

using engine::test_support::PngPixels;

class ThemeTest : public DriverFixture {
 protected:
  // The colour drawn at the centre of a scene object, from a screenshot.
  engine::Color Drawn(const std::string& path) {
    const Json found = Run("find " + path);
    const auto& r = found["rect"];
    const int x = static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2);
    const int y = static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2);
    return DrawnAt(x, y);
  }
  engine::Color DrawnAt(int x, int y) {
    const std::string file = (dir / "shot.png").string();
    Run("screenshot " + file);
    const PngPixels png(file);
    EXPECT_TRUE(png.Loaded());
    return png.At(x, y);
  }
  Json Theme() { return Run("state")["theme"]; }
};

// A correct letter's cell, and a spot of the play screen's own background below the keyboard.
constexpr const char* kCorrectCell = "PlayScreen/Board/Cell_0";
constexpr int kBackgroundX = 540, kBackgroundY = 1900;

TEST_F(ThemeTest, SwitchesActAtOnceAndTheStoredChoiceComesBackAfterARestart) {
  Boot();
  Run("answer CRANE");
  Run("type CHORE");
  Run("enter");
  Run("advance 2");
  EXPECT_EQ(Drawn(kCorrectCell), Palette::Green);
  EXPECT_GT(engine::Lightness(DrawnAt(kBackgroundX, kBackgroundY)), 80);
  EXPECT_EQ(Theme(), (Json{{"dark", false}, {"highContrast", false}}));

  Run("theme highcontrast on");
  const engine::Color orange = Drawn(kCorrectCell);
  EXPECT_GT(orange.r, 200);
  EXPECT_LT(orange.b, 40) << "orange for the right place";
  Run("theme dark on");
  EXPECT_LT(engine::Lightness(DrawnAt(kBackgroundX, kBackgroundY)), 25);
  EXPECT_EQ(Drawn(kCorrectCell), orange) << "the marks keep their palette in the dark";
  EXPECT_EQ(Theme(), (Json{{"dark", true}, {"highContrast", true}}));
  EXPECT_EQ(Run("pref get user_dark_theme")["value"], 1);
  EXPECT_EQ(Run("pref get user_high_contrast")["value"], 1);

  Relaunch();
  EXPECT_EQ(Theme(), (Json{{"dark", true}, {"highContrast", true}}));
  EXPECT_LT(engine::Lightness(DrawnAt(kBackgroundX, kBackgroundY)), 25);
  EXPECT_EQ(Drawn(kCorrectCell), orange) << "the restored board in the stored palette";

  Run("theme dark off");
  Run("theme highcontrast off");
  EXPECT_EQ(Drawn(kCorrectCell), Palette::Green) << "switching back gives the exact colours";
  Relaunch();
  EXPECT_EQ(Theme(), (Json{{"dark", false}, {"highContrast", false}}));
  EXPECT_GT(engine::Lightness(DrawnAt(kBackgroundX, kBackgroundY)), 80);
}

TEST_F(ThemeTest, TheBadSwitchesAreRefusedAndNothingIsStored) {
  for (const char* line : {"theme dark maybe", "theme sepia on", "theme dark"}) {
    EXPECT_TRUE(Send(line).contains("error")) << line;
  }
  EXPECT_TRUE(Run("pref get user_dark_theme")["value"].is_null());
}

}  // namespace
}  // namespace lexitro
