// The screens as the driver shows them, pixel for pixel: against reference pictures kept with the
// tests, and the cheap drawing paths against the plain blended ones.
//
// When a screen changes on purpose, run this test with LEXITRO_UPDATE_SCREENS=1 to write the new
// pictures over tests/app/data/screens, look at them, and commit them with the change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/app/DriverFixture.h"
#include "tests/engine/sdl/PngPixels.h"

namespace lexitro {
namespace {

using engine::test_support::PngPixels;
namespace fs = std::filesystem;

const fs::path kReferences = fs::path(LEXITRO_SOURCE_DIR) / "tests/app/data/screens";

// Empty when the two pictures are the same; else how they differ.
std::string Difference(const fs::path& expected, const fs::path& actual) {
  const PngPixels a(expected.string()), b(actual.string());
  if (!a.Loaded() || !b.Loaded()) return "cannot read " + (a.Loaded() ? actual : expected).string();
  if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
  long count = 0;
  std::string first;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      if (count++ == 0) first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
}

class ScreensTest : public DriverFixture {
 protected:
  fs::path Shot(const std::string& name) { return dir / (name + ".png"); }
  void Screenshot(const std::string& name) { Run("screenshot " + Shot(name).string()); }
};

// A fixed date, seed and level, and the moments worth seeing: the splash, the home screen, a row being
// typed (keys pressed, letters popping in), a reveal half way, and the congratulations under confetti.
struct Moment {
  const char* name;
  std::vector<const char*> before;  // commands that lead to it
};

const std::vector<Moment> kMoments = {
    {"splash", {"date 2025-03-01", "pref set user_current_level int 5", "start", "advance 0.5"}},
    {"home", {"advance 2.0"}},  // level 5 opens on the home screen
    {"typing", {"click MainScreen/PlayButton", "answer CRANE", "advance 1", "type HEA", "advance 0.05"}},
    {"reveal", {"type RT", "enter", "advance 0.45"}},
    {"confetti", {"advance 3", "type CRANE", "enter", "advance 2.7"}},
};

TEST_F(ScreensTest, DriverScreenshotsMatchTheReferencesPixelForPixel) {
  const bool update = std::getenv("LEXITRO_UPDATE_SCREENS") != nullptr;
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.name);
    for (const char* line : m.before) Run(line);
    Screenshot(m.name);
    const fs::path reference = kReferences / (std::string(m.name) + ".png");
    if (update) {
      fs::copy_file(Shot(m.name), reference, fs::copy_options::overwrite_existing);
      continue;
    }
    EXPECT_EQ(Difference(reference, Shot(m.name)), "");
  }
}

// The same frame drawn by a second offscreen target twice: opaque fills and pictures written as they
// are, then everything blended.
TEST_F(ScreensTest, UnblendedOpaqueDrawingGivesTheSamePixelsAsBlending) {
  auto target = engine::SdlOffscreenBackend::Create();
  ASSERT_TRUE(target);
  auto draw = [&](bool alwaysBlend, const std::string& name) {
    target->Drawing().SetAlwaysBlend(alwaysBlend);
    driver->host().app()->Render(target->BeginFrame());
    target->EndFrame();
    EXPECT_TRUE(target->SaveScreenshot(Shot(name).string()));
  };
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.name);
    for (const char* line : m.before) Run(line);
    draw(false, std::string(m.name) + "-fast");
    draw(true, std::string(m.name) + "-blended");
    EXPECT_EQ(Difference(Shot(std::string(m.name) + "-blended"), Shot(std::string(m.name) + "-fast")), "");
  }
}

}  // namespace
}  // namespace lexitro
