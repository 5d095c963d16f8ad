// The settings popup and the rating prompt as a player meets them on the home screen: the switches,
// the pages they open, the stars and the three ways a rating ends, in this run and the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "services/BuildSettings.h"
#include "tests/app/DriverFixture.h"
#include "ui/RateUs.h"
#include "ui/SettingsSwitches.h"

namespace lexitro {
namespace {

// Must stay longer than the longest of those motions, or the checks made after a wait would read a
// knob or an alpha still on its way.
constexpr float kSettled = 0.35f;  // past the 0.3 s slides, fades and switch tweens

// Everything goes through driver commands and their Json answers. Some answers use up what they
// report: `state` lists the sounds, and `urls` the pages, since the last such call. A test
// therefore often reads once just to empty the list before the press it checks.
class SettingsAndRatingTest : public DriverFixture {
 protected:
  // From level 3 the game opens on the home screen, where both popups' buttons are.
  void Home() {
    // Stored before `start`, so that the launch already finds the level; 5 is past the 3 needed
    // for the home screen.
    Run("pref set user_current_level int 5");
    Run("start");
    Run("advance 2.5");
  }
  // The stored preferences outlive the restart, so what a test sees afterwards was saved, not
  // merely held in memory.
  void Relaunch() {
    Run("restart");
    Run("advance 2.5");
  }
  // Serves for any button that starts a slide or fade, closing and screen changes included. Tests
  // that look at the frame of the press itself run `click` directly instead, without this wait.
  void Open(const std::string& button) {
    Run("click " + button);
    Run("advance " + std::to_string(kSettled));
  }
  Json Find(const std::string& path) { return Run("find " + path); }
  double Alpha(const std::string& path) { return Find(path)["alpha"].get<double>(); }
  // How visible the dim is, whatever its own colour's opacity: its canvas groups only.
  double Dim() { return engine::CanvasGroup::EffectiveAlpha(*driver->host().app()->Find("PopupBackdrop")); }
  bool Active(const std::string& path) { return Find(path)["active"].get<bool>(); }
  // The driver gives a colour as four numbers in the order of engine::Color's members, so it can
  // be compared exactly with the constants of the UI.
  engine::Color Colour(const std::string& path) {
    const Json c = Find(path)["color"];
    return {c[0].get<unsigned char>(), c[1].get<unsigned char>(), c[2].get<unsigned char>(),
            c[3].get<unsigned char>()};
  }
  // The knob's centre from the track's: +40 on, -40 off.
  double KnobOffset(const std::string& toggle) {
    // A rect is x, y, width, height, so a centre is x plus half the width. For example, a knob at
    // 140 with width 60 has its centre at 170; a track at 50 with width 160 has it at 130; the
    // offset is +40.
    const Json knob = Find(toggle + "/Track/Knob")["rect"];
    const Json track = Find(toggle + "/Track")["rect"];
    return (knob[0].get<double>() + knob[2].get<double>() / 2) - (track[0].get<double>() + track[2].get<double>() / 2);
  }
  // The colour must match exactly and the knob to 0.01, so call it once the tween has ended;
  // halfway through, it fails for either value of `on`.
  void ExpectSwitch(const std::string& toggle, bool on) {
    const SwitchLook look = SwitchLookFor(on);
    EXPECT_EQ(Colour(toggle + "/Track"), look.track) << toggle;
    EXPECT_NEAR(KnobOffset(toggle), look.knobX, 0.01) << toggle;
  }
  Json Urls() { return Run("urls")["urls"]; }
  // A new player on an empty data folder.
  void FreshPlayer() {
    // The old driver goes before its folder is removed, so it is not running on files deleted
    // under it. The new one gets the same path and seed, and differs from the last by having no
    // stored data.
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
  }
  // Matches the whole text of a line, not a part of it.
  bool Logged(const std::string& text) {
    // The named local keeps the whole answer alive while the loop walks the array inside it.
    const Json answer = Run("logs");
    for (const Json& line : answer["logs"]) {
      if (line["text"] == text) return true;
    }
    return false;
  }
  bool Reported(const std::string& name) {
    const Json answer = Run("events");
    for (const Json& event : answer["events"]) {
      if (event["name"] == name) return true;
    }
    return false;
  }
};

TEST_F(SettingsAndRatingTest, TheSwitchesTweenAreStoredAndTheVolumeFollowsAtOnceAndAtRelaunch) {
  Home();
  EXPECT_LT(Alpha("Settings"), 0.01);
  Open("MainScreen/SettingsButton");
  EXPECT_GT(Alpha("Settings"), 0.99);
  EXPECT_GT(Dim(), 0.99);
  // This read also takes the opening sound off the list, so the single "item" expected after the
  // next press can only be that press.
  EXPECT_EQ(Run("state")["sounds"], Json::array({"item"})) << "opening plays the item sound";
  ExpectSwitch("Settings/SoundToggle", true);
  ExpectSwitch("Settings/VibrationToggle", true);

  Run("click Settings/SoundToggle");
  Json state = Run("state");
  EXPECT_EQ(state["sounds"], Json::array({"item"})) << "the press is heard before the sound goes off";
  Json settings = state["settings"];
  EXPECT_EQ(settings["sound"], false);
  EXPECT_EQ(settings["volume"], 0.0) << "the volume follows the switch in the frame of the press";
  EXPECT_EQ(Run("pref get user_sound_setting")["value"], 0);
  EXPECT_NE(Colour("Settings/SoundToggle/Track"), kSwitchOffColor) << "the track's colour is tweened";
  // Off rests at -40, so anything above -39 means the knob has not jumped there.
  EXPECT_GT(KnobOffset("Settings/SoundToggle"), -39.0) << "the knob is tweened";
  Run("advance " + std::to_string(kSettled));
  ExpectSwitch("Settings/SoundToggle", false);

  Run("click Settings/VibrationToggle");
  Run("advance " + std::to_string(kSettled));
  ExpectSwitch("Settings/VibrationToggle", false);
  EXPECT_EQ(Run("state")["settings"]["vibration"], false);

  Open("Settings/CloseButton");
  EXPECT_LT(Alpha("Settings"), 0.01);
  EXPECT_LT(Dim(), 0.01);

  Relaunch();
  settings = Run("state")["settings"];
  EXPECT_EQ(settings["sound"], false);
  EXPECT_EQ(settings["vibration"], false);
  EXPECT_EQ(settings["volume"], 0.0) << "silent from the relaunch on";
  Open("MainScreen/SettingsButton");
  ExpectSwitch("Settings/SoundToggle", false);
  ExpectSwitch("Settings/VibrationToggle", false);

  // Empties the sound list, so that the empty array expected below speaks of the press alone.
  Run("state");
  Run("click Settings/SoundToggle");
  state = Run("state");
  EXPECT_EQ(state["settings"]["volume"], 1.0);
  EXPECT_EQ(state["sounds"], Json::array()) << "the press that turns the sound on is made in silence";
  Relaunch();
  EXPECT_EQ(Run("state")["settings"]["volume"], 1.0);
}

// The three option switches: a press stores the setting, shows in `state` and moves the knob; all
// three are read back at the next launch and shown on the right side.
TEST_F(SettingsAndRatingTest, TheOptionSwitchesAreStoredShownAndReadBackAtRelaunch) {
  struct Case {
    std::string toggle;
    std::string pref;
    std::string statePart;  // where `state` shows the setting
    std::string stateKey;
  };
  // Hard mode has its own part of `state`, while the other two settings share `theme`; the keys
  // here must follow that layout.
  const std::vector<Case> cases{{"Settings/HardModeToggle", "user_hard_mode_setting", "hardMode", "setting"},
                                {"Settings/HighContrastToggle", "user_high_contrast", "theme", "highContrast"},
                                {"Settings/DarkThemeToggle", "user_dark_theme", "theme", "dark"}};
  // Each call reads `state` and so uses up the sound list too; it must not come between a press
  // and a check of its sound.
  const auto shown = [&](const Case& c) { return Run("state")[c.statePart][c.stateKey].get<bool>(); };
  Home();
  Open("MainScreen/SettingsButton");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    ExpectSwitch(c.toggle, false);
    EXPECT_FALSE(shown(c));
    Run("state");
    Run("click " + c.toggle);
    // One answer serves both checks below, since a second `state` would no longer list the sound.
    const Json state = Run("state");
    EXPECT_EQ(state["sounds"], Json::array({"item"}));
    EXPECT_TRUE(state[c.statePart][c.stateKey].get<bool>()) << "at once, in the frame of the press";
    EXPECT_EQ(Run("pref get " + c.pref)["value"], 1);
    // The two bounds together place the knob between the ends: it has already left -40 and has not
    // yet reached +40.
    EXPECT_GT(KnobOffset(c.toggle), -39.0) << "the knob is tweened";
    EXPECT_LT(KnobOffset(c.toggle), 39.0) << "the knob is tweened";
    Run("advance " + std::to_string(kSettled));
    ExpectSwitch(c.toggle, true);
  }
  // The other switches are left as they were.
  ExpectSwitch("Settings/SoundToggle", true);
  ExpectSwitch("Settings/VibrationToggle", true);

  Relaunch();
  // Checked before the panel is opened, so the values come from the launch and not from the panel
  // refreshing itself.
  for (const Case& c : cases) EXPECT_TRUE(shown(c)) << c.toggle;
  Open("MainScreen/SettingsButton");
  for (const Case& c : cases) ExpectSwitch(c.toggle, true);

  // The three tweens overlap, so the one wait after the last press covers them all.
  for (const Case& c : cases) Run("click " + c.toggle);
  Run("advance " + std::to_string(kSettled));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    ExpectSwitch(c.toggle, false);
    EXPECT_FALSE(shown(c));
    // Switching off stores 0 and does not remove the key, which would read as null.
    EXPECT_EQ(Run("pref get " + c.pref)["value"], 0);
  }
}

// A setting changed another way while the panel was closed shows when it opens.
TEST_F(SettingsAndRatingTest, TheOptionSwitchesFollowTheSettingsWhenThePanelOpens) {
  Home();
  // The panel is shown once with the switches off and closed again, so the second opening has to
  // refresh switches already drawn, not just set them up for the first time.
  Open("MainScreen/SettingsButton");
  Open("Settings/CloseButton");
  Run("hardmode on");
  Run("theme dark on");
  Open("MainScreen/SettingsButton");
  ExpectSwitch("Settings/HardModeToggle", true);
  ExpectSwitch("Settings/DarkThemeToggle", true);
  ExpectSwitch("Settings/HighContrastToggle", false);
}

// The note under the hard-mode switch: shown while the board in play runs in the other mode, gone
// once the next answer takes the setting.
TEST_F(SettingsAndRatingTest, TheHardModeNoteShowsMidLevelUntilTheNextAnswer) {
  // A hidden note reads as the empty string, so text left in an inactive object does not count as
  // shown.
  const auto note = [&] {
    const Json n = Find("Settings/HardModeNote");
    return n["active"].get<bool>() ? n["text"].get<std::string>() : std::string();
  };
  Home();
  Open("MainScreen/PlayButton");
  const std::string answer = Run("state")["answer"];
  // The guess has to miss to keep the level in play: CRANE normally, SLATE when CRANE is the
  // answer.
  Guess(answer == "CRANE" ? "SLATE" : "CRANE");
  Open("PlayScreen/TopBar/BackButton");
  Open("MainScreen/SettingsButton");
  EXPECT_EQ(note(), "");

  Run("click Settings/HardModeToggle");
  EXPECT_EQ(note(), "Takes effect on the next word") << "in the frame of the press";
  EXPECT_EQ(Run("state")["hardMode"]["note"], "Takes effect on the next word");
  Run("click Settings/HardModeToggle");
  EXPECT_EQ(note(), "") << "back to the board's own mode";
  Run("click Settings/HardModeToggle");
  ASSERT_EQ(note(), "Takes effect on the next word");

  Open("Settings/CloseButton");
  Open("MainScreen/PlayButton");
  // Solves the level the note was about; the wait then gives the game time to reach the next
  // answer, where the board takes the setting.
  Guess(answer);
  Run("advance 2.5");
  const Json mode = Run("state")["hardMode"];
  ASSERT_EQ(mode["board"], true) << "the next answer took the setting";
  EXPECT_EQ(mode["note"], nullptr);
  EXPECT_EQ(note(), "");
}

// The pages are the build settings' and nothing is opened twice by one press.
TEST_F(SettingsAndRatingTest, TheTermsAndPrivacyButtonsOpenThePagesOfTheBuildSettings) {
  BuildSettings settings = BuildSettings::Current();
  settings.sdk.termOfUseUrl = "https://lexitro.example/legal/terms";
  settings.sdk.policyUrl = "https://lexitro.example/legal/privacy";
  // Installed before Home() starts the game, so the whole run sees the changed addresses.
  BuildSettings::Install(settings);
  Home();
  Open("MainScreen/SettingsButton");
  EXPECT_EQ(Urls(), Json::array());
  Run("click Settings/TermsButton");
  Run("click Settings/PrivacyButton");
  EXPECT_EQ(Urls(), Json::array({"https://lexitro.example/legal/terms", "https://lexitro.example/legal/privacy"}));
  EXPECT_EQ(Urls(), Json::array()) << "only those asked for since the last call";
  EXPECT_EQ(Run("state")["toast"], nullptr) << "a web page opens on the desktop";
}

TEST_F(SettingsAndRatingTest, ChoosingThreeStarsThenOneLeavesOnlyTheFirstLit) {
  Home();
  Open("MainScreen/RateButton");
  EXPECT_GT(Alpha("RateUs"), 0.99);
  // The rect's y runs downward from the top while kShownY counts upward from the middle at 960,
  // hence the subtraction: 960 - 120 = 840 for the centre.
  EXPECT_NEAR(Find("RateUs")["rect"][1].get<double>() + Find("RateUs")["rect"][3].get<double>() / 2,
              960 - RateUs::kShownY, 0.5)
      << "the prompt's centre rests 120 above the screen's";
  Run("click RateUs/Star_2");
  // Choosing a lower star has to put out the higher ones, so stars 1 and 2, lit by the press
  // before, must go dark again.
  Run("click RateUs/Star_0");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Colour("RateUs/Star_" + std::to_string(i)), i == 0 ? RateUs::kLitStar : RateUs::kUnlitStar) << i;
  }
  // The selection counts from 0, so one star is 0.
  EXPECT_EQ(Run("state")["rating"]["selected"], 0);
}

// Each outcome on a new player, then the prompt as the next launch shows it.
TEST_F(SettingsAndRatingTest, SubmittingEndsInOneOfThreeWaysAndTheThanksStayInLaterRuns) {
  const std::string store = "market://details?id=" + BuildSettings::Current().packageId;
  struct Case {
    // An index from 0, like the object names: 0 is one star, 3 is four stars and 4 is five.
    int star;  // -1: none chosen
    bool rated;
    bool staysOpen;
    bool storePage;
  };
  // No star closes the prompt and rates nothing; one and four stars, the two ends of the lower
  // ratings, give thanks and close; five stars keeps it open and asks for the store page.
  for (const Case c : {Case{-1, false, false, false}, Case{0, true, false, false}, Case{3, true, false, false},
                       Case{4, true, true, true}}) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    FreshPlayer();
    Home();
    Open("MainScreen/RateButton");
    EXPECT_FALSE(Active("RateUs/ThankYouText"));
    EXPECT_TRUE(Active("RateUs/RequestText"));
    // These two answers are dropped so that the log lines and events searched below come from the
    // choice and the submit, not from the launch.
    Run("logs");
    Run("events");
    if (c.star >= 0) Run("click RateUs/Star_" + std::to_string(c.star));
    Run("click RateUs/RateButton");
    // Taken in the frame of the press, so the rating and the toast are checked as they stand at
    // once, while the alphas below are read after the fade.
    const Json state = Run("state");
    Run("advance " + std::to_string(kSettled));

    EXPECT_EQ(state["rating"]["rated"], c.rated);
    // A player who has not rated reads 0 here, not null.
    EXPECT_EQ(Run("pref get user_has_rate")["value"], c.rated ? 1 : 0);
    EXPECT_EQ(Alpha("RateUs") > 0.99, c.staysOpen);
    EXPECT_EQ(Dim() > 0.99, c.staysOpen);
    // Active says which content the prompt holds, not whether it can be seen: after one star the
    // prompt has faded out, yet its thanks are already active.
    EXPECT_EQ(Active("RateUs/ThankYouText"), c.rated);
    EXPECT_EQ(Active("RateUs/Star_0"), !c.rated);
    EXPECT_EQ(Active("RateUs/RateButton"), !c.rated);
    EXPECT_EQ(Urls(), c.storePage ? Json::array({store}) : Json::array());
    EXPECT_EQ(state["toast"], c.storePage ? Json("Could not open the store page") : Json(nullptr))
        << "no store app on the desktop";
    EXPECT_EQ(Reported("rate_us_5star"), c.storePage);
    EXPECT_EQ(Logged(BuildSettings::Current().productName), c.storePage);

    // The stored rating decides what the prompt shows now, so even the five-star case, left open
    // above, has to be opened again from the home screen.
    Relaunch();
    Open("MainScreen/RateButton");
    EXPECT_EQ(Active("RateUs/ThankYouText"), c.rated) << "after the relaunch";
    EXPECT_EQ(Active("RateUs/RequestText"), !c.rated) << "after the relaunch";
    EXPECT_EQ(Active("RateUs/Star_4"), !c.rated) << "after the relaunch";
    EXPECT_EQ(Active("RateUs/RateButton"), !c.rated) << "after the relaunch";
  }
}

}  // namespace
}  // namespace lexitro
