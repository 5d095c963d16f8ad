// Every frame from the splash to the first screen of the game, as drawn: no panel shows before it
// is opened, and a returning player's home screen covers the board from the first frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrontPanels.h"
#include "engine/Application.h"
#include "engine/RecordingRenderer.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

// Lines only the panels and popups draw.
const std::vector<std::string> kPanelTexts{"OUT OF TRIES", "THE WORD WAS", "PLAY AGAIN", "YOU GOT",
                                           "GIFT BOX",     "FREE COINS",   "CLAIM 25",   "How do you like Lexitro?"};

class LaunchFramesTest : public DriverFixture {
 protected:
  struct Seen {
    int mainFrames = 0;    // frames of the main scene looked at
    int homeCovered = 0;   // of those, frames with the home screen fully shown
    bool boardDrawn = false;
  };

  // Frame by frame from `start` until the main scene has run a second; each frame drawn as a window
  // would draw it, and its panels looked at.
  Seen Launch() {
    Run("start");
    Seen seen;
    for (int frame = 0; frame < 600 && seen.mainFrames < 60; ++frame) {
      Run("frames 1");
      SCOPED_TRACE("frame " + std::to_string(frame));
      engine::RecordingRenderer renderer;
      driver->RunningApp().Render(renderer);
      const std::vector<std::string> texts = renderer.Texts();
      for (const std::string& text : kPanelTexts) {
        EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
      }
      if (Send("find PlayScreen").contains("error")) continue;  // still the splash
      ++seen.mainFrames;
      seen.boardDrawn = seen.boardDrawn || std::find(texts.begin(), texts.end(), "SUBMIT") != texts.end();
      for (const KnownPanel& panel : KnownPanels()) {
        const Json found = Run("find " + std::string(panel.groupPath));
        if (found["active"] == true) {
          EXPECT_EQ(found["alpha"].get<double>(), 0.0) << panel.name;
        }
      }
      EXPECT_EQ(Run("find PlayScreen/CongratsPanel")["active"], false);
      if (Run("find MainScreen")["alpha"].get<double>() == 1.0) ++seen.homeCovered;
    }
    return seen;
  }
};

TEST_F(LaunchFramesTest, AFirstLaunchShowsNoPanelAndNoHomeScreen) {
  const Seen seen = Launch();
  ASSERT_EQ(seen.mainFrames, 60);
  EXPECT_TRUE(seen.boardDrawn);
  EXPECT_EQ(seen.homeCovered, 0);
}

TEST_F(LaunchFramesTest, AReturningPlayerSeesTheHomeScreenFromItsFirstFrame) {
  Run("pref set user_is_first_open int 0");
  Run("pref set user_current_level int 5");
  const Seen seen = Launch();
  ASSERT_EQ(seen.mainFrames, 60);
  EXPECT_EQ(seen.homeCovered, 60);
}

}  // namespace
}  // namespace lexitro
