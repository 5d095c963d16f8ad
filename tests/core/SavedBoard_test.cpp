/*
 * Checks the text form of a saved board and keyboard: joining entries, reading cells and keys
 * back, and judging whether a restored board is possible for its answer. Reading is lenient,
 * giving empty cells for bad or short text, and CheckSavedBoard is the strict step that follows,
 * returning a problem or nothing.
 */
#include "core/SavedBoard.h"

#include <gtest/gtest.h>

#include "tests/core/BoardText.h"

namespace lexitro {
namespace {

TEST(SavedBoardTest, EntriesEndWithTheSeparator) {
  EXPECT_EQ(JoinSavedEntries({"C;Correct", "-;Unknown"}), "C;Correct|-;Unknown|");
  EXPECT_EQ(JoinSavedEntries({}), "");
}

TEST(SavedBoardTest, CellsAreReadByPosition) {
  // Five cells are asked for but the text holds four, so the result has the requested size and the
  // last cell is filled in as empty.
  const auto cells = ParseSavedCells("C;Correct|R;WrongLocation|A;Incorrect|-;Unknown|", 5);
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0].letter, 'C');
  EXPECT_EQ(cells[0].mark, LetterState::Correct);
  EXPECT_EQ(cells[1].mark, LetterState::WrongLocation);
  EXPECT_EQ(cells[2].mark, LetterState::Incorrect);
  EXPECT_EQ(cells[3].letter, '-');
  EXPECT_EQ(cells[4].letter, '-');  // beyond the text
}

TEST(SavedBoardTest, DamagedTextsReadAsEmptyWithoutCrashing) {
  // One bad field voids the whole entry: "CC;Correct|" has a valid mark but a two-letter name, so
  // the cell reads as a dash with Unknown, not as a Correct cell without a letter.
  for (const char* text : {"", "|||", "garbage", "C;Bogus|", "CC;Correct|", ";;;|", "C|"}) {
    for (const SavedCell& c : ParseSavedCells(text, 30)) {
      EXPECT_EQ(c.letter, '-') << text;
      EXPECT_EQ(c.mark, LetterState::Unknown) << text;
    }
    for (const SavedKey& k : ParseSavedKeys(text, 28)) EXPECT_FALSE(k.shown) << text;
  }
}

TEST(SavedBoardTest, KeysAreMatchedByPositionNotByName) {
  const auto keys = ParseSavedKeys("Q;Correct;True|W;Incorrect;False|Return;Incorrect;False|", 3);
  EXPECT_EQ(keys[0].mark, LetterState::Correct);
  EXPECT_TRUE(keys[0].shown);
  EXPECT_EQ(keys[1].mark, LetterState::Incorrect);
  EXPECT_FALSE(keys[1].shown);
  // The first position takes this mark although its name is Z and not Q, because names play no
  // part in the matching.
  const auto renamed = ParseSavedKeys("Z;WrongLocation;True|", 1);
  EXPECT_EQ(renamed[0].mark, LetterState::WrongLocation);
}

TEST(SavedBoardTest, ARestoredBoardMustFitItsAnswer) {
  const struct {
    const char* name;
    std::string letters;
    bool fits;
  } cases[] = {
      {"empty", Board({}), true},
      {"two wrong rows", Board({"SLATE:IICIC", "PIOUS:IIIII"}), true},
      {"revealed letters with gaps in the row in play", Board({"SLATE:IICIC", "-R--E"}), true},
      {"a won last row", Board({"SLATE:IICIC", "CRANE:CCCCC"}), true},
      {"six wrong rows", Board({"SLATE:IICIC", "PIOUS:IIIII", "MOUND:IIICI", "ADIEU:WIIWI", "SPEED:IIWII",
                                "HEART:IWCWI"}),
       true},
      {"a mark that evaluation does not give", Board({"SLATE:CICIC"}), false},
      {"an unevaluated letter in a submitted row", Board({"SLATE:IICI?"}), false},
      {"a gap in a row above the one in play", Board({"SL-TE:II-IC", "PIOUS:IIIII"}), false},
      {"a letter below the row in play", Board({"SLATE:IICIC", "-----", "PIOUS:IIIII"}), false},
      {"a typed letter in the row in play", Board({"SLATE:IICIC", "PI---:II---"}), false},
      {"a revealed letter that is not the answer's", Board({"SLATE:IICIC", "-X---"}), false},
      {"a row after the winning one", Board({"CRANE:CCCCC", "SLATE:IICIC"}), false},
  };
  for (const auto& c : cases) {
    const auto problem = CheckSavedBoard(ParseSavedCells(c.letters, 30), "CRANE");
    // An empty optional means that the board fits; on a failure the message shows the problem
    // found.
    EXPECT_EQ(!problem.has_value(), c.fits) << c.name << ": " << problem.value_or("fits");
  }
}

}  // namespace
}  // namespace lexitro
