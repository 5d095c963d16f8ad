#include "core/SavedBoard.h"

#include <gtest/gtest.h>

namespace lexitro {
namespace {

TEST(SavedBoardTest, EntriesEndWithTheSeparator) {
  EXPECT_EQ(JoinSavedEntries({"C;Correct", "-;Unknown"}), "C;Correct|-;Unknown|");
  EXPECT_EQ(JoinSavedEntries({}), "");
}

TEST(SavedBoardTest, CellsAreReadByPosition) {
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
  const auto renamed = ParseSavedKeys("Z;WrongLocation;True|", 1);
  EXPECT_EQ(renamed[0].mark, LetterState::WrongLocation);
}

}  // namespace
}  // namespace lexitro
