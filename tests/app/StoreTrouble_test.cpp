// What the player sees when the store is in trouble: a damaged save at launch, another program's
// lock during play.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "DriverFixture.h"
#include "app/LazyGroupStore.h"
#include "data/SaveRepair.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "ui/MainMenu.h"

namespace lexitro {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kPage = 4096;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Scramble(std::string& bytes, std::size_t from, std::size_t count) {
  std::mt19937 random(5);
  for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(random());
  }
}

// A table leaf page (type 13) holding `text` and not `unless`, as an offset into the file.
std::size_t TableLeafWith(const std::string& bytes, const std::string& text, const std::string& unless) {
  for (std::size_t at = kPage; at + kPage <= bytes.size(); at += kPage) {
    const std::string_view page = std::string_view(bytes).substr(at, kPage);
    if (bytes[at] == 13 && page.find(text) != page.npos && page.find(unless) == page.npos) return at;
  }
  return 0;
}

engine::SqlitePrefStore* Store() {
  auto* game = dynamic_cast<LazyGroupStore*>(engine::InstalledPrefs().get());
  return game != nullptr ? dynamic_cast<engine::SqlitePrefStore*>(&game->Inner()) : nullptr;
}

class StoreTroubleTest : public DriverFixture {
 protected:
  fs::path File() const { return dir / "prefs.db"; }
  // A player seven levels in, with statistics, and enough other rows to fill many pages.
  std::string PlayedSave() {
    engine::PrefStore& prefs = engine::GetPrefs();
    UserData::SetCurrentLevel(7);
    UserData::SetCoinNumber(345);
    UserData::SetTotalLevel(6);
    UserStats::SetWordsGuessed(5);
    UserStats::SetGuessDistribution({0, 2, 2, 1, 0, 0});
    UserData::SetIsFirstTimeOpenGame(false);
    for (int i = 0; i < 300; ++i) prefs.SetString("other_" + std::to_string(1000 + i), std::string(100, 'v'));
    driver.reset();
    return ReadFile(File());
  }
  // Launches on what the folder holds and runs frames until the main scene has begun; the toast
  // of its first frames.
  Json LaunchToFirstFrame() {
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    Run("start");
    for (int frame = 0; frame < 600; ++frame) {
      Run("frames 1");
      if (const MainMenu* menu = MainMenu::instance(); menu && !menu->ToastShown().empty()) break;
    }
    return Run("state")["toast"];
  }
};

TEST_F(StoreTroubleTest, ADamagedSaveKeepsWhatStillReadsAndSaysSoTwice) {
  const std::string good = PlayedSave();
  const std::size_t otherLeaf = TableLeafWith(good, "other_1150", "user_coin_number");
  ASSERT_GT(otherLeaf, 0u);
  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
      {"bad header", [](std::string& b) { Scramble(b, 0, 16); }},
      {"random bytes in a page", [&](std::string& b) { Scramble(b, otherLeaf, kPage); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    driver.reset();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string bytes = good;
    c.damage(bytes);
    WriteFile(File(), bytes);

    EXPECT_EQ(LaunchToFirstFrame(), kSaveKeptNotice);
    Run("advance 1.5");
    EXPECT_EQ(Run("state")["toast"], nullptr);
    PressPlay();  // the first tap
    EXPECT_EQ(Run("state")["toast"], kSaveKeptNotice);
    Run("advance 1.5");
    Run("type S");  // later input says nothing more
    EXPECT_EQ(Run("state")["toast"], nullptr);

    Json s = Run("state");
    EXPECT_EQ(s["level"], 7);
    EXPECT_EQ(s["coins"], 345);
    EXPECT_EQ(UserData::TotalLevel(), 6);
    EXPECT_EQ(UserStats::WordsGuessed(), 5);
    EXPECT_EQ(UserStats::GuessDistribution(), (std::vector<int>{0, 2, 2, 1, 0, 0}));

    // Told, and kept: a relaunch says nothing and shows the same player.
    driver.reset();
    EXPECT_EQ(LaunchToFirstFrame(), nullptr);
    EXPECT_EQ(Run("state")["level"], 7);
    EXPECT_EQ(Run("state")["coins"], 345);
  }
}

TEST_F(StoreTroubleTest, ASaveWithNothingReadableSaysItCouldNotBeRecovered) {
  driver.reset();
  WriteFile(File(), "nothing of this is a database, nor ever was one; it only fills a few bytes\n");
  EXPECT_EQ(LaunchToFirstFrame(), kSaveLostNotice);
  EXPECT_EQ(Run("state")["level"], 1);
  Run("advance 1.5");
  Run("key s");  // the first key, on the keyboard
  EXPECT_EQ(Run("state")["toast"], kSaveLostNotice);
}

// Another program holds the file's write lock for several guesses: the game never waits for it,
// tells once that progress cannot be saved, and once the lock is gone stores exactly what it
// showed, which a relaunch shows again.
TEST_F(StoreTroubleTest, ALockHeldByAnotherProgramStallsNothingAndLosesNothing) {
  Boot();
  Run("answer CRANE");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Run("type SLATE");
  Run("enter");
  EXPECT_EQ(Run("state")["toast"], engine::SqlitePrefStore::kNotSavingNotice);
  Run("advance 1.6");
  Guess("PIOUS");
  Run("click PlayScreen/Items/TargetButton");
  Run("advance 1.5");
  const Json shown = Run("state");
  EXPECT_EQ(shown["row"], 2);
  ASSERT_NE(Store(), nullptr);
  EXPECT_GT(Store()->stats().busy, 0u);
  EXPECT_EQ(Store()->stats().busyWaits, 0u);
  EXPECT_TRUE(Store()->HoldsWrites());

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  Run("advance 1");
  EXPECT_FALSE(Store()->HoldsWrites()) << "what was held goes in once the lock is gone, with no new write";
  const Json afterRelease = Guess("MOUSE");
  EXPECT_EQ(Store()->stats().busyWaits, 0u);

  Relaunch();
  const Json relaunched = Run("state");
  for (const char* field : {"level", "row", "coins", "items", "board", "answer"}) {
    EXPECT_EQ(relaunched[field], afterRelease[field]) << field;
  }
  EXPECT_EQ(afterRelease["coins"], shown["coins"]);
  EXPECT_EQ(afterRelease["items"], shown["items"]);
}

}  // namespace
}  // namespace lexitro
