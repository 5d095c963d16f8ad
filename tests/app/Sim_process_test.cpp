// Runs the real lexitro-sim binary the way another program drives it: commands on a pipe, with no
// display at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/DataFolderLock.h"
#include "tests/app/SimProcess.h"

namespace {

namespace fs = std::filesystem;
using lexitro::testing::CommandResult;
using lexitro::testing::RunCommand;
using lexitro::testing::RunResult;
using lexitro::testing::RunSim;

// The stream is a temporary, so it is flushed and closed when the statement ends; the file is
// complete before a program is started on it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

class SimProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time in separate folders.
    base = fs::temp_directory_path() / ("lexitro-sim-" + std::to_string(::getpid()));
    // A folder left behind under a reused process id would otherwise bring old preferences into
    // the test.
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(SimProcessTest, WritesAScreenshotWithNoDisplayAndExitsCleanly) {
  const fs::path png = base / "a.png";
  // RunSim puts its command file beside the data folder, here base/d.in, so base has to exist
  // before the call while d itself need not.
  RunResult r = RunSim("start\nadvance 1\nscreenshot " + png.string() + "\nquit\n", base / "d");
  EXPECT_EQ(r.status, 0);
  // One answer per command, quit included, so index 2 is the screenshot's. The ASSERT stops the
  // test before a short list is indexed.
  ASSERT_EQ(r.answers.size(), 4u);
  EXPECT_EQ(r.answers[2]["file"], png.string());
  EXPECT_GT(fs::file_size(png), 1000u);
}

TEST_F(SimProcessTest, AFailedCommandMakesTheExitStatusNonZeroButTheRestStillRuns) {
  RunResult r = RunSim("pref set k int 5\nno-such-command\npref get k\n", base / "d");
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.answers.size(), 3u);
  EXPECT_TRUE(r.answers[1].contains("error"));
  EXPECT_EQ(r.answers[2]["value"], 5);
}

TEST_F(SimProcessTest, ValuesSetInOneRunAreThereInTheNext) {
  RunSim("start\npref set user_level int 9\n", base / "d");  // no quit: the input just ends
  // A second process on the same folder: the 9 can only come from what the first one left on disk.
  RunResult r = RunSim("pref get user_level\n", base / "d");
  ASSERT_EQ(r.answers.size(), 1u);
  EXPECT_EQ(r.answers[0]["value"], 9);
}

// Both programs explain themselves, refuse what they do not know, and the window does not start
// without a display (where it would run a game nobody sees).
TEST_F(SimProcessTest, CommandLinesGiveUsageRefuseUnknownOptionsAndNeedADisplay) {
  const std::string game = LEXITRO_GAME;
  const std::string sim = LEXITRO_SIM;
  // Must still not exist once the whole table has run, so no step of the test may create it.
  const fs::path data = base / "never";
  // SDL_VIDEODRIVER is unset too, because an inherited value such as dummy would let the window
  // open without a display.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  const fs::path missing = base / "missing.json";
  const fs::path notJson = base / "broken.json";
  const fs::path badValues = base / "bad.json";
  WriteFile(notJson, "{\"serverBaseUrl\": ");
  // Two bad values for two rows: the sim row looks for the complaint about the timeout, the game
  // row for the one about the address.
  WriteFile(badValues, R"({"serverBaseUrl": "http://10.0.0.1:80", "httpTotalTimeoutSeconds": -1})");
  const struct {
    std::string command;
    int status;
    const char* says;
  } cases[] = {
      {game + " --help", 0, "usage: lexitro [--data-dir DIR]"},
      {sim + " --help", 0, "usage: lexitro-sim [--data-dir DIR]"},
      {game + " --fullscreen", 2, "unknown option: --fullscreen"},
      {sim + " --data-dir " + data.string() + " --verbose", 2, "unknown option: --verbose"},
      {game + " --data-dir", 2, "--data-dir needs a folder"},
      {sim + " --seed", 2, "--seed needs a value"},
      {noDisplay + "timeout 20 " + game + " --data-dir " + data.string(), 1, "no display"},
      {game + " --server", 2, "--server needs an address"},
      {sim + " --data-dir " + data.string() + " --server http://example.com", 2, "--server http://example.com"},
      {game + " --server ftp://127.0.0.1/", 2, "--server ftp://127.0.0.1/"},
      {sim + " --data-dir " + data.string() + " --settings " + missing.string(), 2, "cannot read"},
      {game + " --settings " + notJson.string(), 2, "is not JSON"},
      {sim + " --data-dir " + data.string() + " --settings " + badValues.string(), 2,
       "httpTotalTimeoutSeconds must be a number of seconds"},
      {game + " --settings " + badValues.string(), 2, "serverBaseUrl http://10.0.0.1:80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CommandResult r = RunCommand(c.command);
    // A window that started after all would be stopped by timeout with status 124, which fails
    // here instead of hanging the test.
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  EXPECT_FALSE(fs::exists(data)) << "a refused start wrote to the data folder";
}

// While another game holds the data folder, a second one says so and changes nothing there: the
// driver's start is an error, its writes stay in memory, and the window exits with the message.
TEST_F(SimProcessTest, ASecondGameOnAHeldDataFolderSaysSoAndChangesNothing) {
  const fs::path data = base / "d";
  // Stores the 200 that the last run compares with; this process must have ended before the lock
  // is taken below.
  ASSERT_EQ(RunSim("pref set user_coin_number int 200\n", data).status, 0);
  {
    // Held by the test process itself until the block closes, which is why the refusal has to name
    // getpid(). The final run stays outside the block because it needs the folder free.
    const engine::DataFolderLock running(data);
    ASSERT_EQ(running.state(), engine::DataFolderLock::State::Held);
    // The 5 differs from the stored 200, so a write that reached the folder would show in the last
    // run.
    const RunResult second = RunSim("pref set user_coin_number int 5\nstart\n", data);
    EXPECT_EQ(second.status, 1);
    ASSERT_EQ(second.answers.size(), 2u);
    // With no error key this gives an empty string, so the checks below fail and print the answer
    // instead of throwing.
    const std::string error = second.answers[1].value("error", "");
    EXPECT_NE(error.find("already running"), std::string::npos) << second.answers[1].dump();
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    // The dummy drivers stand in for a screen and sound. A missing display also exits with 1, so
    // the text checked below is what ties the exit to the held folder.
    const CommandResult window = RunCommand("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 " +
                                            std::string(LEXITRO_GAME) + " --data-dir " + data.string());
    EXPECT_EQ(window.status, 1) << window.output;
    EXPECT_NE(window.output.find("already running"), std::string::npos) << window.output;
  }
  const RunResult after = RunSim("pref get user_coin_number\nstart\n", data);
  ASSERT_EQ(after.answers.size(), 2u);
  EXPECT_EQ(after.answers[0]["value"], 200) << "the second game wrote to the folder";
  EXPECT_EQ(after.answers[1].value("ok", false), true) << "the folder is free again: " << after.answers[1].dump();
}

// A lock path that cannot be locked (a folder, a dangling link) would let two games write: both
// programs refuse to start, name the path and say why, and write nothing to the folder.
TEST_F(SimProcessTest, ALockPathThatIsNoRegularFileRefusesBothProgramsAndNothingIsWritten) {
  const struct {
    const char* what;
    void (*make)(const fs::path& lock);
    const char* says;
  } cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "is a folder"},
      {"a dangling link", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone", lock); },
       "is a symbolic link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path data = base / c.what;
    fs::create_directories(data);
    const fs::path lock = data / engine::DataFolderLock::kFileName;
    c.make(lock);
    const RunResult sim = RunSim("start\nquit\n", data);
    EXPECT_EQ(sim.status, 1);
    ASSERT_EQ(sim.answers.size(), 2u);
    const std::string error = sim.answers[0].value("error", "");
    EXPECT_NE(error.find(lock.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;

    const CommandResult window = RunCommand("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 " +
                                            std::string(LEXITRO_GAME) + " --data-dir '" + data.string() + "'");
    EXPECT_EQ(window.status, 1) << window.output;
    EXPECT_NE(window.output.find(lock.string() + " " + c.says), std::string::npos) << window.output;
    EXPECT_FALSE(fs::exists(data / "prefs.db")) << "a refused game opened the store";
    EXPECT_FALSE(fs::exists(data / "gone"));
  }
}

// Every input has a bound: a line over 1 MiB ends the driver's input with an error (after the
// lines before it were answered), and a settings file that is no regular file, is over 1 MiB or
// nests too deep stops either program with the reason instead of reading for ever.
TEST_F(SimProcessTest, OverLongLinesAndUnusableSettingsFilesAreRefusedWithAReason) {
  const fs::path data = base / "d";
  const RunResult longLine = RunSim("pref set k int 1\npref set k string " + std::string(2u << 20, 'x') +
                                        "\npref get k\n",
                                    data);
  EXPECT_EQ(longLine.status, 1);
  ASSERT_EQ(longLine.answers.size(), 2u);
  EXPECT_EQ(longLine.answers[0]["value"], 1);
  EXPECT_NE(longLine.answers[1].value("error", "").find("longer than 1 MiB"), std::string::npos)
      << longLine.answers[1].dump();
  const CommandResult endless = RunCommand("timeout 20 " + std::string(LEXITRO_SIM) + " --data-dir '" +
                                           (base / "z").string() + "' --script /dev/zero");
  EXPECT_EQ(endless.status, 1) << endless.output;
  EXPECT_NE(endless.output.find("longer than 1 MiB"), std::string::npos) << endless.output;

  const fs::path big = base / "big.json";
  WriteFile(big, "{\"productName\": \"" + std::string(2u << 20, 'x') + "\"}");
  const fs::path deep = base / "deep.json";
  WriteFile(deep, "{\"localMediation\": " + std::string(100, '[') + std::string(100, ']') + "}");
  const struct {
    std::string file;
    const char* says;
  } files[] = {
      {"/dev/zero", "/dev/zero is not a regular file"},
      {base.string(), " is a folder, not a settings file"},
      {big.string(), " is larger than 1 MiB"},
      {deep.string(), " is nested deeper than 64 levels"},
  };
  for (const auto& f : files) {
    for (const std::string& program : {std::string(LEXITRO_GAME), std::string(LEXITRO_SIM)}) {
      SCOPED_TRACE(program + " --settings " + f.file);
      const CommandResult r = RunCommand("env SDL_VIDEODRIVER=dummy timeout 20 " + program + " --data-dir '" +
                                         (base / "never").string() + "' --settings '" + f.file + "'");
      EXPECT_EQ(r.status, 2) << r.output;
      EXPECT_NE(r.output.find(f.says), std::string::npos) << r.output;
    }
  }
  EXPECT_FALSE(fs::exists(base / "never"));
}

// A release hands out nothing: the developer panel exists only with --dev-panel.
TEST_F(SimProcessTest, TheDeveloperPanelExistsOnlyWhenSwitchedOn) {
  for (const bool on : {false, true}) {
    // Each setting gets its own data folder, so the second run starts with nothing from the first.
    // The empty argument is the environment, passed only to reach the options.
    RunResult r = RunSim("start\nadvance 3\nfind IngameEditor/OpenButton\nquit\n", base / (on ? "on" : "off"), "",
                         on ? "--dev-panel" : "");
    ASSERT_EQ(r.answers.size(), 4u) << on;
    // Index 2 answers the find, which is an error when the button does not exist.
    EXPECT_EQ(r.answers[2].contains("error"), !on) << r.answers[2].dump();
  }
}

}  // namespace
