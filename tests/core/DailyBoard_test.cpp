/*
 * Checks the daily puzzle's board in three ways: the text it shares, the status worked out from
 * its rows, and its round trip through the preferences. The share and status tests build boards by
 * hand and touch no storage. The storage tests go through the process-wide preferences, which the
 * fixture points at a fresh in-memory store before each test, so they can also overwrite single
 * stored values to imitate damage.
 */
#include "core/DailyBoard.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/MemoryPrefStore.h"

namespace {

using lexitro::DailyBoard;

// Has no line break in it, which the slice in the grid test relies on to find where the link's
// line starts.
constexpr const char* kLink = "https://lexitro.example/app";

struct GridCase {
  const char* name;
  DailyBoard board;
  bool highContrast;
  std::string text;
};

TEST(DailyGrid, TheShareTextByteForByte) {
  // Three rows with the answer last give 3/6 in the header; the hard copy differs from it only by
  // the "(hard)" suffix.
  const DailyBoard winIn3{7, "SONAR", {"CRANE", "SOLAR", "SONAR"}, false};
  DailyBoard hard = winIn3;
  hard.hard = true;
  // Six rows without the answer give X/6. BUNNY shows the counting of repeats: SONAR's one N is
  // used up by the N in third place, so the N in fourth place is marked as a miss.
  const DailyBoard loss{12, "SONAR", {"CRANE", "SLATE", "MOIST", "PIVOT", "BUNNY", "FUZZY"}, false};
  const GridCase cases[] = {
      {"win in 3", winIn3, false,
       "Lexitro Daily #7 3/6\n\n"
       "\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xE2\xAC\x9B\n"
       "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xE2\xAC\x9B\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\n"
       "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\n"
       "https://lexitro.example/app"},
      {"hard mode", hard, false,
       "Lexitro Daily #7 3/6 (hard)\n\n"
       "\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xE2\xAC\x9B\n"
       "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xE2\xAC\x9B\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\n"
       "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\n"
       "https://lexitro.example/app"},
      {"high contrast", winIn3, true,
       "Lexitro Daily #7 3/6\n\n"
       "\xE2\xAC\x9B\xF0\x9F\x9F\xA6\xF0\x9F\x9F\xA6\xF0\x9F\x9F\xA6\xE2\xAC\x9B\n"
       "\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\xE2\xAC\x9B\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\n"
       "\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\xF0\x9F\x9F\xA7\n"
       "https://lexitro.example/app"},
      {"a loss", loss, false,
       "Lexitro Daily #12 X/6\n\n"
       "\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xF0\x9F\x9F\xA8\xE2\xAC\x9B\n"  // CRANE
       "\xF0\x9F\x9F\xA9\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xE2\xAC\x9B\xE2\xAC\x9B\n"      // SLATE
       "\xE2\xAC\x9B\xF0\x9F\x9F\xA9\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xE2\xAC\x9B\n"      // MOIST
       "\xE2\xAC\x9B\xE2\xAC\x9B\xE2\xAC\x9B\xF0\x9F\x9F\xA8\xE2\xAC\x9B\n"          // PIVOT
       "\xE2\xAC\x9B\xE2\xAC\x9B\xF0\x9F\x9F\xA9\xE2\xAC\x9B\xE2\xAC\x9B\n"          // BUNNY
       "\xE2\xAC\x9B\xE2\xAC\x9B\xE2\xAC\x9B\xE2\xAC\x9B\xE2\xAC\x9B\n"              // FUZZY
       "https://lexitro.example/app"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = lexitro::DailyGridText(c.board, c.highContrast, kLink);
    EXPECT_EQ(text, c.text);
    // Not a letter of the answer outside the header and the link.
    const std::string grid = text.substr(text.find("\n\n"), text.rfind('\n') - text.find("\n\n"));
    // The squares are UTF-8 sequences whose bytes all lie above ASCII, so a plain letter found
    // here could only be a leaked guess or answer.
    for (const char letter : c.board.answer) EXPECT_EQ(grid.find(letter), std::string::npos);
  }
}

TEST(DailyBoardStatus, FromItsRows) {
  EXPECT_STREQ(ToString(DailyBoard{1, "SONAR", {}, false}.status()), "new");
  EXPECT_STREQ(ToString(DailyBoard{1, "SONAR", {"CRANE"}, false}.status()), "playing");
  EXPECT_STREQ(ToString(DailyBoard{1, "SONAR", {"CRANE", "SONAR"}, false}.status()), "won");
  // Five misses leave one row, so the same board ends as won or lost by its sixth word alone: a
  // full board must not count as lost before its last row is compared.
  const std::vector<std::string> fiveMisses(5, "CRANE");
  std::vector<std::string> rows = fiveMisses;
  rows.push_back("SONAR");
  EXPECT_STREQ(ToString(DailyBoard{1, "SONAR", rows, false}.status()), "won");  // at the last row
  rows.back() = "CRANE";
  EXPECT_STREQ(ToString(DailyBoard{1, "SONAR", rows, false}.status()), "lost");
}

// Gives each test an empty store, so a board saved by one test can't be loaded by the next.
class DailyBoardStore : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_shared<engine::MemoryPrefStore>();
    engine::SetPrefs(store_);
  }
  void TearDown() override { engine::SetPrefs(nullptr); }
  std::shared_ptr<engine::MemoryPrefStore> store_;
};

TEST_F(DailyBoardStore, KeepsItsDayRowsAndHardModeUntilForgotten) {
  EXPECT_EQ(DailyBoard::Load(), std::nullopt);
  DailyBoard{9, "SONAR", {"CRANE", "SOLAR"}, true}.Save();
  const std::optional<DailyBoard> back = DailyBoard::Load();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->day, 9);
  EXPECT_EQ(back->answer, "SONAR");
  EXPECT_EQ(back->rows, (std::vector<std::string>{"CRANE", "SOLAR"}));
  EXPECT_TRUE(back->hard);
  // Every row ends with the separator, the last one too.
  EXPECT_EQ(engine::GetPrefs().GetString("daily_board_rows"), "CRANE|SOLAR|");
  DailyBoard::Forget();
  EXPECT_EQ(DailyBoard::Load(), std::nullopt);
}

TEST_F(DailyBoardStore, ADamagedRowTextKeepsTheRowsBeforeTheDamage) {
  // Saves a valid day and answer first, so that only the row text overwritten below is damaged.
  DailyBoard{9, "SONAR", {}, false}.Save();
  engine::GetPrefs().SetString("daily_board_rows", "CRANE|sl@te|SONAR|");
  // The SONAR after the bad row is a valid word, yet it is dropped too: reading stops at the
  // damage instead of skipping it.
  EXPECT_EQ(DailyBoard::Load()->rows, std::vector<std::string>{"CRANE"});
  // Nothing after a winning row.
  engine::GetPrefs().SetString("daily_board_rows", "SONAR|CRANE|");
  EXPECT_EQ(DailyBoard::Load()->rows, std::vector<std::string>{"SONAR"});
  // An answer that is no word: no board.
  engine::GetPrefs().SetString("daily_board_answer", "SON");
  EXPECT_EQ(DailyBoard::Load(), std::nullopt);
}

}  // namespace
