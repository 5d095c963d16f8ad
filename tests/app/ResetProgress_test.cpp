// Reset progress, from the settings' footer: asked first, then the player's progress goes in one
// stored group and the game stands as on its first run, with the settings and the install kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "core/ProgressReset.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

// A stored value as `pref set` takes it.
struct Stored {
  const char* key;
  const char* type;
  const char* value;
};

// Progress of a player well into the game, and what must outlive a reset.
const Stored kProgress[] = {
    {"user_current_level", "int", "12"},        {"user_coin_number", "int", "990"},
    {"user_total_coin", "int", "1500"},         {"user_search_item_number", "int", "7"},
    {"user_skip_item_number", "int", "4"},      {"user_word_guess", "int", "11"},
    {"user_best_streak", "int", "6"},           {"user_elo", "int", "300"},
    {"user_first_share", "int", "1"},           {"user_item_help_search", "int", "1"},
    {"daily_played", "int", "3"},               {"daily_days", "string", "61|62|63|"},
    {"TrackingParam", "string", "{\"currentLevel\":12}"},
};
const Stored kKept[] = {
    {"user_sound_setting", "int", "0"},         {"user_vibration_setting", "int", "0"},
    {"user_hard_mode_setting", "int", "1"},     {"user_dark_theme", "int", "1"},
    {"user_high_contrast", "int", "1"},         {"user_reduce_motion", "int", "1"},
    {"user_larger_text", "int", "1"},           {"tamber_player_id", "string", "p-123"},
    {"tamber_device_id", "string", "d-456"},    {"interstitial_last_shown", "string", "638000000000000000"},
    {"rewarded_last_shown", "string", "638000000000000000"},
};

class ResetProgressTest : public DriverFixture {
 protected:
  void SetUp() override {
    DriverFixture::SetUp();
    for (const Stored& s : kProgress) Run(std::string("pref set ") + s.key + " " + s.type + " " + s.value);
    for (const Stored& s : kKept) Run(std::string("pref set ") + s.key + " " + s.type + " " + s.value);
    Run("start");
    Run("advance 2.5");
    Run("click MainScreen/SettingsButton");
    Run("advance 0.5");
  }
  Json Value(const char* key) { return Run(std::string("pref get ") + key)["value"]; }
  std::vector<Json> Values(const auto& table) {
    std::vector<Json> values;
    for (const Stored& s : table) values.push_back(Value(s.key));
    return values;
  }
  float Alpha(const std::string& path) { return Run("find " + path)["alpha"].get<float>(); }
};

TEST_F(ResetProgressTest, CancelAsksAndChangesNothing) {
  const std::vector<Json> progress = Values(kProgress);
  const std::vector<Json> kept = Values(kKept);
  EXPECT_EQ(Alpha("ResetProgress"), 0.0f);
  Run("click Settings/ResetProgressButton");
  Run("advance 0.5");
  EXPECT_EQ(Alpha("ResetProgress"), 1.0f);
  EXPECT_EQ(Run("click ResetProgress/CancelButton")["hit"], "ResetProgress/CancelButton");
  Run("advance 0.5");
  EXPECT_EQ(Alpha("ResetProgress"), 0.0f);
  EXPECT_EQ(Values(kProgress), progress);
  EXPECT_EQ(Values(kKept), kept);
  EXPECT_EQ(Run("state")["level"], 12);
}

TEST_F(ResetProgressTest, ConfirmClearsTheProgressKeepsTheSettingsAndStartsAFirstRun) {
  const std::vector<Json> kept = Values(kKept);
  Run("click Settings/ResetProgressButton");
  Run("advance 0.5");
  EXPECT_EQ(Run("click ResetProgress/ConfirmButton")["hit"], "ResetProgress/ConfirmButton");
  Run("advance 0.2");  // no splash: the main scene is there at once
  Json state = Run("state");
  EXPECT_EQ(state["level"], 1);
  EXPECT_EQ(state["coins"], 200);
  EXPECT_EQ(state["items"], (Json{{"search", 2}, {"target", 2}, {"skip", 1}}));
  EXPECT_EQ(state["screen"], "PlayScreen") << "a first run opens on the play screen";
  EXPECT_EQ(state["daily"]["played"], 0);
  for (const Stored& s : kProgress) {
    const Json set = std::string(s.type) == "int" ? Json(std::stoi(s.value)) : Json(s.value);
    EXPECT_NE(Value(s.key), set) << s.key << " kept";
  }
  EXPECT_EQ(Values(kKept), kept);
  EXPECT_EQ(state["settings"]["reduceMotion"], true);
  EXPECT_EQ(state["settings"]["sound"], false);
  EXPECT_EQ(state["theme"]["dark"], true);

  // A relaunch stands where the reset left the game.
  Run("restart");
  Run("advance 2.5");
  state = Run("state");
  EXPECT_EQ(state["level"], 1);
  EXPECT_EQ(state["coins"], 200);
  EXPECT_EQ(Values(kKept), kept);
}

// Every key a broad session stores is on one side of the reset's table: a new key must choose.
TEST_F(ResetProgressTest, EveryKeyTheGameStoresIsOnOneSideOfTheTable) {
  Run("click Settings/ReduceMotionToggle");
  Run("click Settings/LargerTextToggle");
  Run("click Settings/CloseButton");
  Run("advance 0.5");
  Run("click MainScreen/ProfileButton");
  Run("advance 0.5");
  Run("click Profile/ShareButton");
  Run("advance 0.5");
  Run("restart");
  Run("advance 2.5");
  Run("click MainScreen/DailyButton");
  Run("advance 0.3");
  Guess(Run("daily answer")["answer"]);
  Run("advance 3");
  Run("restart");
  Run("advance 2.5");
  PressPlay();
  Run("answer CRANE");
  Guess("SLATE");
  Run("click PlayScreen/Items/SearchButton");
  Run("advance 2");
  Run("click PlayScreen/Items/TargetButton");
  Run("advance 2");
  Guess("CRANE");
  Run("advance 4");
  Run("click PlayScreen/Items/SkipButton");
  Run("advance 5");
  Run("click MainScreen/ShopButton");
  Run("advance 1");
  Run("click Shop/FreeCoinOffer");
  Run("ads finish");
  Run("advance 3");
  Run("quit");

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &rows, nullptr), SQLITE_OK);
  std::vector<std::string> keys;
  while (sqlite3_step(rows) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
  sqlite3_finalize(rows);
  sqlite3_close(db);
  EXPECT_GT(keys.size(), 40u) << "the session stored less than a player does";
  for (const std::string& key : keys) EXPECT_TRUE(FateOfKey(key).has_value()) << key << " is on neither side";
}

// The table's own rules: a key a reset clears is named exactly, since the store cannot list keys, and
// no key matches two lines, so no line is shadowed by one above it.
TEST(ProgressResetTable, ClearedKeysAreExactAndNoKeyMatchesTwoLines) {
  const auto matches = [](const StoredKey& line, std::string_view key) {
    return line.prefix ? key.starts_with(line.key) : key == line.key;
  };
  const std::span<const StoredKey> lines = StoredKeys();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].fate == KeyFate::Clear) {
      EXPECT_FALSE(lines[i].prefix) << lines[i].key;
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (i == j) continue;
      EXPECT_FALSE(matches(lines[j], lines[i].key)) << lines[i].key << " matches " << lines[j].key;
    }
  }
}

}  // namespace
}  // namespace lexitro
