#include "app/Driver.h"
#include "tests/app/DriverFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "services/GameAnalytics.h"

namespace lexitro {
namespace {

namespace fs = std::filesystem;

// Sends without the fixture's no-error check: several cases here expect errors.
class DriverTest : public DriverFixture {
 protected:
  Json Run(const std::string& line) { return Send(line); }
};

TEST_F(DriverTest, StartShowsTheSplashThenTheMainScene) {
  EXPECT_EQ(Run("start")["scene"], "Splash");
  Run("advance 1");
  EXPECT_TRUE(Run("find Splash/LoadingBarBack/LoadingBar")["active"]);
  EXPECT_TRUE(Run("find PlayScreen").contains("error"));

  Run("advance 1.5");
  EXPECT_TRUE(Run("find Splash").contains("error"));
  EXPECT_EQ(Run("find PlayScreen/TopBar/LevelText")["text"], "LEVEL 1");
}

TEST_F(DriverTest, TheBarFillsInStepsToJustOverSeventyPercentBeforeTheMainScene) {
  // Our main scene loads at once, so everything the player sees of the bar is its stepped fill.
  Run("start");
  const double fullWidth = 640;  // the bar's width as laid out
  std::vector<double> widths;
  for (int frame = 0; frame < 200; ++frame) {
    Driver::Json bar = Run("find Splash/LoadingBarBack/LoadingBar");
    if (bar.contains("error")) break;  // the main scene has replaced the splash
    EXPECT_EQ(engine::Time::Current().targetFrameRate, 30);
    const double width = bar["rect"][2];
    if (widths.empty() || width != widths.back()) widths.push_back(width);
    Run("frames 1");
  }
  ASSERT_FALSE(Run("find PlayScreen").contains("error")) << "the main scene never came";
  Run("frames 1");  // the game controller starts
  EXPECT_EQ(engine::Time::Current().targetFrameRate, 60);
  // The bar as laid out before the first frame, then 33 steps of 0.02 from 0.05 (the first in the
  // same frame as the 0.05) to 0.71 in single precision; the full bar of the loader is never seen.
  ASSERT_EQ(widths.size(), 34u);
  EXPECT_EQ(widths.front(), fullWidth);
  EXPECT_NEAR(widths[1] / fullWidth, 0.07, 1e-4);
  for (std::size_t i = 2; i < widths.size(); ++i) EXPECT_NEAR(widths[i] - widths[i - 1], 0.02 * fullWidth, 1e-2);
  EXPECT_NEAR(widths.back() / fullWidth, 0.71, 1e-4);
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheDriverGoesOn) {
  const char* bad[] = {"bogus", "advance", "advance -1", "advance x", "frames 1.5", "tap 1", "pref get",
                       "pref set k int 1.5", "pref set k bool 1", "date 2027-02-30", "date tomorrow",
                       "clock 5", "seed -3", "key NoSuchKey", "find Nowhere", "click Nowhere/At/All",
                       // extra arguments are refused, not ignored
                       "advance 1 2", "frames 1 2", "key a b", "seed 1 2", "pref get a b", "pref set k int 1 2",
                       "events now", "tap 1 2 3",
                       // moves the clock cannot hold, and more than a day of frames at once
                       "clock +1e300", "clock +1e12", "clock +inf", "advance 86401",
                       "frames 5184001", "advance 1e300"};
  Run("start");
  for (const char* line : bad) {
    Driver::Json answer = Run(line);
    EXPECT_TRUE(answer.contains("error")) << line << " -> " << answer.dump();
  }
  EXPECT_TRUE(driver->anyFailed());
  EXPECT_EQ(Run("advance 0.5")["frames"], 30);
  EXPECT_FALSE(driver->ExecuteLine("   # only a comment").has_value());
}

TEST_F(DriverTest, TypeRefusesAWordWithANonLetterBeforeTappingAnyKey) {
  Boot();
  EXPECT_TRUE(Run("type AB1CD").contains("error"));
  Driver::Json state = Run("state");
  EXPECT_EQ(state["board"][5 * state["row"].get<std::size_t>()]["letter"], "") << "a letter was typed before the refusal";
}

TEST_F(DriverTest, CommandsThatNeedTheGameRefuseBeforeStart) {
  for (const char* line : {"advance 1", "frames 2", "tap 10 10", "find Splash", "screenshot /tmp/x.png"}) {
    EXPECT_TRUE(Run(line).contains("error")) << line;
  }
}

TEST_F(DriverTest, PrefsWorkBeforeStartAndKeepTheirType) {
  struct Case {
    const char* set;
    const char* type;
    Driver::Json value;
  };
  const Case cases[] = {{"pref set a int -12", "int", -12},
                        {"pref set b float 0.5", "float", 0.5},
                        {"pref set c string two words", "string", "two words"}};
  for (const Case& c : cases) {
    Run(c.set);
    const std::string key(1, c.set[9]);
    Driver::Json got = Run("pref get " + key);
    EXPECT_EQ(got["type"], c.type) << c.set;
    EXPECT_EQ(got["value"], c.value) << c.set;
  }
  Driver::Json missing = Run("pref get nothing");
  EXPECT_TRUE(missing["type"].is_null());
  EXPECT_TRUE(missing["value"].is_null());
  EXPECT_FALSE(driver->anyFailed());
}

TEST_F(DriverTest, RestartKeepsTheDataAndStartsAgainWithTheSplash) {
  Run("start");
  Run("advance 2");
  Run("pref set user_coin int 75");
  EXPECT_EQ(Run("restart")["scene"], "Splash");
  EXPECT_FALSE(Run("find Splash").contains("error"));
  EXPECT_EQ(Run("pref get user_coin")["value"], 75);
  EXPECT_EQ(Run("advance 2")["frames"], 120);
  EXPECT_FALSE(Run("find PlayScreen").contains("error"));
}

TEST_F(DriverTest, ScreenshotWritesAPngAndReportsAnUnwritablePath) {
  Run("start");
  Run("advance 0.5");
  const fs::path file = dir / "shot.png";
  Driver::Json answer = Run("screenshot " + file.string());
  ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_TRUE(Run("screenshot /nonexistent-folder/shot.png").contains("error"));
}

// A picture that did not reach a file is an error, never `ok`: a device that takes no bytes, a
// folder, a pipe; and no cut-off file is left behind.
TEST_F(DriverTest, ScreenshotIsAnErrorWhereverThePictureCannotBeWrittenWhole) {
  Run("start");
  Run("advance 0.5");
  fs::create_directories(dir / "folder");
  ::mkfifo((dir / "pipe").c_str(), 0600);
  for (const std::string& target : {std::string("/dev/full"), (dir / "folder").string(), (dir / "pipe").string()}) {
    SCOPED_TRACE(target);
    const Json answer = Run("screenshot " + target);
    EXPECT_NE(answer.value("error", "").find("could not write " + target), std::string::npos) << answer.dump();
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  EXPECT_TRUE(Run("screenshot " + (dir / "shot.png").string()).value("ok", false));
}

// JSON arguments nest at most 64 levels: deeper ones (which used to overflow the stack when written
// out again) are refused with the reason, and the driver goes on.
TEST_F(DriverTest, JsonArgumentsDeeperThan64LevelsAreRefused) {
  Run("start");
  Run("advance 2.5");
  const auto nested = [](std::size_t depth) {
    return "{\"af_sub1\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  const struct {
    std::string line;
    bool refused;
  } cases[] = {
      {"attribution conversion " + nested(64), false},
      {"attribution conversion " + nested(65), true},
      {"attribution appopen " + nested(200000), true},
      {"ads config " + nested(65), true},
      {"ads config " + nested(200000), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const Json answer = Run(c.line);
    if (c.refused) {
      EXPECT_NE(answer.value("error", "").find("nested deeper than 64 levels"), std::string::npos) << answer.dump();
    } else {
      EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    }
  }
  EXPECT_FALSE(Run("state").contains("error"));
}

// Every file the game writes in its data folder is the player's alone (0600), whatever the umask:
// the store and its journal, the lock, the event log (also one an older version left 0644) and a
// damaged store moved aside.
TEST_F(DriverTest, EveryFileInTheDataFolderIsPrivateAfterASession) {
  const mode_t old = ::umask(022);
  driver.reset();
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.db") << "this is not a database, and it is long enough to be read as one: " +
                                         std::string(4096, 'x');
  std::ofstream(dir / "events.jsonl") << "{\"name\": \"older\"}\n";
  ::chmod((dir / "prefs.db").c_str(), 0644);
  ::chmod((dir / "events.jsonl").c_str(), 0644);
  driver = std::make_unique<Driver>(DriverOptions{dir, seed});
  Boot();
  Guess("CRANE");
  Run("restart");
  Run("advance 2.5");
  ::umask(old);

  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    names.push_back(name);
    struct stat info {};
    ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  for (const char* expected : {"prefs.db", "lexitro.lock", "events.jsonl"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  }
  EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                          [](const std::string& n) { return n.rfind("prefs.db.corrupt-", 0) == 0; }))
      << "the damaged store was not moved aside";
}

TEST_F(DriverTest, ClickTapsTheCentreOfTheObjectAndSaysWhatWasHit) {
  Run("start");
  Run("advance 0.2");
  Driver::Json rect = Run("find Splash/Title")["rect"];
  Driver::Json click = Run("click Splash/Title");
  EXPECT_FLOAT_EQ(click["x"].get<float>(), rect[0].get<float>() + rect[2].get<float>() / 2);
  // The title is text over the splash's background: the press lands on one of them, never on nothing.
  ASSERT_TRUE(click["hit"].is_string()) << click.dump();
  EXPECT_EQ(click["hit"].get<std::string>().rfind("Splash", 0), 0u);
  EXPECT_TRUE(Run("tap -50 -50")["hit"].is_null());
}

TEST_F(DriverTest, DateAndClockMoveTheClocksTheGameSees) {
  Driver::Json date = Run("date 2027-03-01");
  EXPECT_EQ(date["local"].get<std::string>().substr(0, 10), "2027-03-01");
  Driver::Json moved = Run("clock +86400");
  EXPECT_EQ(moved["local"].get<std::string>().substr(0, 10), "2027-03-02");
  Run("start");
  const double before = engine::GetClock().UnbiasedNow().ToUnixSeconds();
  Run("advance 60");  // frames move the clocks too
  EXPECT_NEAR(engine::GetClock().UnbiasedNow().ToUnixSeconds() - before, 60, 0.05);
}

// At the end of the date range, a move past it is refused and the clocks stay where they were.
TEST_F(DriverTest, TheClocksStopAtTheLastDayTheyCanHold) {
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  ASSERT_TRUE(Run("date 9999-12-31").value("ok", false));
  const std::string local = Run("clock +0")["local"];
  for (const char* line : {"clock +86400", "advance 86400", "frames 5184000"}) {
    EXPECT_TRUE(Run(line).contains("error")) << line;
    EXPECT_EQ(Run("clock +0")["local"], local) << line;
  }
  EXPECT_EQ(Run("advance 1")["frames"], 60);
  EXPECT_FALSE(Run("state").contains("error"));
}

// A line is cut into words once: a megabyte of words is read in about the time it takes to copy it.
TEST_F(DriverTest, AVeryLongLineIsReadInOnePass) {
  std::string words;
  while (words.size() < (1u << 20)) words += "ab ";
  words.pop_back();
  const auto start = std::chrono::steady_clock::now();
  const auto command = ParseDriverLine("pref set k string " + words);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->args.size(), 3 + (words.size() + 1) / 3);
  EXPECT_LT(seconds, 2.0);
  EXPECT_EQ(Run("pref set k string " + words)["value"], words);
  EXPECT_EQ(Run("pref get k")["value"], words);
}

TEST_F(DriverTest, EventsGivesWhatWasRecordedSinceThePreviousCall) {
  Run("start");
  Run("advance 2.5");  // analytics is ready once the start-up sequence has begun
  Run("events");
  GameAnalytics::LogRateUs5Stars();
  Driver::Json first = Run("events");
  ASSERT_EQ(first["events"].size(), 1u) << first.dump();
  EXPECT_EQ(first["events"][0]["name"], "rate_us_5star");
  EXPECT_EQ(first["events"][0]["service"], "analytics");
  EXPECT_TRUE(Run("events")["events"].empty());
}

}  // namespace
}  // namespace lexitro
