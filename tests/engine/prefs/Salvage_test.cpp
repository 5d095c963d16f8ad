// A damaged preference file: what still reads is carried into the fresh store, marked so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "PrefTestSupport.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePrefStore;
using prefs_test::LogCapture;
using prefs_test::TempFolder;

constexpr std::size_t kPage = 4096;  // SQLite's default, which the store keeps
// Together with the player's four values this makes 304 rows, the total a complete salvage must
// report.
constexpr int kFillers = 300;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Pads to four digits, so Filler(7) is "filler0007" and no key is a prefix of another, which keeps
// a page search from matching the wrong row. The number must have at most four digits: beyond that
// the unsigned subtraction wraps.
std::string Filler(int i) {
  std::string key = std::to_string(i);
  return "filler" + std::string(4 - key.size(), '0') + key;
}

// The first table leaf page (type 13) that holds `key`, as an offset into the file; the index's
// pages hold the keys too, but with another type.
std::size_t TableLeafHolding(const std::string& bytes, const std::string& key) {
  // Starts at the second page because the first opens with the 100-byte file header, so its byte 0
  // is not a page type.
  for (std::size_t at = kPage; at + kPage <= bytes.size(); at += kPage) {
    const std::string_view page = std::string_view(bytes).substr(at, kPage);
    if (bytes[at] == 13 && page.find(key) != std::string_view::npos) return at;
  }
  // No hit can be at offset 0, so 0 means not found.
  return 0;
}

// The fixed seed gives the same damage on every run. A count reaching past the end is cut off at
// the last byte.
void Scramble(std::string& bytes, std::size_t from, std::size_t count) {
  std::mt19937 random(11);
  for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(random());
  }
}

class SalvageTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "prefs.db"; }
  // A store's file as the game leaves it: the player's values first, then many more.
  std::string GoodFile() {
    {
      SqlitePrefStore store(File());
      store.SetInt("level", 12);
      store.SetInt("coins", 345);
      store.SetString("distribution", "3|1|0|2|0|0|");
      store.SetFloat("rate", 0.5f);
      for (int i = 0; i < kFillers; ++i) store.SetString(Filler(i), std::string(100, 'v'));
    }
    // The store is closed by now, so the copy doesn't miss pages that a journal mode could still
    // keep in a side file.
    return ReadBytes(File());
  }
  TempFolder folder_;
};

TEST_F(SalvageTest, RowsThatStillReadAreCarriedIntoTheFreshStore) {
  const std::string good = GoodFile();
  // Enough pages that cutting the file in half leaves some rows and loses others.
  ASSERT_GT(good.size(), 10 * kPage);
  const std::size_t middleLeaf = TableLeafHolding(good, Filler(kFillers / 2));
  ASSERT_GT(middleLeaf, 0u);
  ASSERT_EQ(TableLeafHolding(good, "coins"), TableLeafHolding(good, "level"));
  // The scrambled leaf must not be the one with the player's values, since every case expects
  // those back.
  ASSERT_NE(TableLeafHolding(good, "coins"), middleLeaf);

  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
    bool everyRow;       // nothing of the rows was hit
    bool lastFillerKept;  // reading went on past the damage
  } cases[] = {
      {"truncated", [](std::string& b) { b.resize(b.size() / 2); }, false, false},
      {"bad header", [](std::string& b) { Scramble(b, 0, 16); }, true, true},
      {"header zeroed", [](std::string& b) { std::fill(b.begin(), b.begin() + 100, '\0'); }, true, true},
      {"random bytes in the first page", [](std::string& b) { Scramble(b, 0, kPage); }, true, true},
      {"random bytes in a page", [&](std::string& b) { Scramble(b, middleLeaf, kPage); }, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's store and its moved-aside file, so each case starts with only the
    // damaged bytes.
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    std::string bytes = good;
    c.damage(bytes);
    WriteBytes(File(), bytes);
    {
      LogCapture log;
      SqlitePrefStore store(File());
      ASSERT_TRUE(store.IsPersistent());
      ASSERT_TRUE(store.MovedAsideTo().has_value());
      EXPECT_EQ(ReadBytes(*store.MovedAsideTo()), bytes) << "the damaged file is kept as it was";
      ASSERT_TRUE(store.Salvaged().has_value());
      const std::size_t rows = store.Salvaged()->rows;
      // The default of -1 tells a missing marker from a stored count of 0.
      EXPECT_EQ(store.GetInt(engine::kSalvagedRowsKey, -1), static_cast<int>(rows));
      if (c.everyRow) {
        EXPECT_EQ(rows, std::size_t{kFillers + 4});
      } else {
        EXPECT_LT(rows, std::size_t{kFillers + 4});
        EXPECT_GT(store.Salvaged()->unreadable, 0u);
      }
      EXPECT_EQ(store.HasKey(Filler(kFillers - 1)), c.lastFillerKept);
    }
    // What came through is in the new file, like any stored value.
    SqlitePrefStore reopened(File());
    EXPECT_FALSE(reopened.MovedAsideTo().has_value());
    EXPECT_EQ(reopened.GetInt("level"), 12);
    EXPECT_EQ(reopened.GetInt("coins"), 345);
    EXPECT_EQ(reopened.GetString("distribution"), "3|1|0|2|0|0|");
    EXPECT_EQ(reopened.GetFloat("rate"), 0.5f);
  }
}

TEST_F(SalvageTest, NothingReadableIsMarkedAsNoRows) {
  std::string pagesGone = GoodFile();
  // Begins after the 100-byte header, so the file still looks like a database though no page can
  // be read.
  Scramble(pagesGone, 100, pagesGone.size());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text", "this is not a database at all, just some text that fills a few bytes\n"},
      {"every page but the header", pagesGone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    WriteBytes(File(), c.bytes);
    LogCapture log;
    SqlitePrefStore store(File());
    ASSERT_TRUE(store.Salvaged().has_value());
    EXPECT_EQ(store.Salvaged()->rows, 0u);
    EXPECT_EQ(store.GetInt(engine::kSalvagedRowsKey, -1), 0);
    EXPECT_FALSE(store.HasKey("level"));
  }
}

TEST_F(SalvageTest, ASoundFileIsNoSalvage) {
  // Called for the file it leaves in the folder; the returned bytes aren't needed.
  GoodFile();
  SqlitePrefStore store(File());
  EXPECT_FALSE(store.Salvaged().has_value());
  EXPECT_FALSE(store.HasKey(engine::kSalvagedRowsKey));
}

}  // namespace
