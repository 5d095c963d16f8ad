#include "core/HardModeRule.h"

#include <gtest/gtest.h>

#include "tests/core/BoardText.h"

namespace lexitro {
namespace {

TEST(HardModeRuleTest, NamesTheFirstRuleAGuessBreaks) {
  // A guess may break more than one rule, and the table then fixes which is named. CRANE:CIWII
  // against DOUGH lacks both the C in place and the A found elsewhere, and the place is reported.
  const struct {
    const char* name;
    std::string board;
    const char* guess;
    const char* broken;  // nullptr: the guess keeps every rule
  } cases[] = {
      {"nothing found yet", Board({}), "QUICK", nullptr},
      {"a letter in place stays there", Board({"CRANE:CIIII"}), "TRAIN", "1st letter must be C"},
      {"kept in place", Board({"CRANE:CIIII"}), "CLOTH", nullptr},
      {"a letter elsewhere must appear again", Board({"SLATE:IWIII"}), "MOUND", "Guess must contain L"},
      {"anywhere, even where it was", Board({"SLATE:IWIII"}), "BLOOM", nullptr},
      {"places before letters", Board({"CRANE:CIWII"}), "DOUGH", "1st letter must be C"},
      {"places left to right", Board({"CRANE:CCIII"}), "CLOTH", "2nd letter must be R"},
      {"the last place", Board({"ZZZZE:IIIIC"}), "ABCDF", "5th letter must be E"},
      {"letters in the order found", Board({"SLATE:IWIII", "MOUND:IWIII"}), "QUICK", "Guess must contain L"},
      {"the second letter found", Board({"SLATE:IWIII", "MOUND:IWIII"}), "LUCKY", "Guess must contain O"},
      // Against SPEED: two Es found in one row need two Es.
      {"repeats: two found need two", Board({"EERIE:WWIII"}), "THEIR", "Guess must contain 2 Es"},
      {"repeats kept", Board({"EERIE:WWIII"}), "SHEEP", nullptr},
      {"a copy marked absent asks nothing more", Board({"EERIE:WWIII"}), "DEEPS", nullptr},
      {"one copy in each of two rows is one copy", Board({"EXXXX:WIIII", "XEXXX:IWIII"}), "QUEST", nullptr},
      // Against SPEED: E in place at the 3rd letter and another E elsewhere.
      {"in place and elsewhere: the place", Board({"EXEXX:WICII"}), "XEXEX", "3rd letter must be E"},
      {"in place and elsewhere: the second copy", Board({"EXEXX:WICII"}), "XXEXX", "Guess must contain 2 Es"},
      {"in place and elsewhere kept", Board({"EXEXX:WICII"}), "XXEEX", nullptr},
      {"a letter revealed by Search is found in its place", Board({"SLATE:IIIII", "-R---"}), "BXAXE",
       "2nd letter must be R"},
      {"revealed by Search and found before", Board({"SLATE:IICIC", "--A-E"}), "XXAXE", nullptr},
      // Target only greys keys: letters shown absent may be used again.
      {"letters shown absent ask nothing", Board({"SLATE:IIIII"}), "SLATE", nullptr},
      {"typed letters not yet evaluated ask nothing", Board({"CRANE:?????"}), "QUICK", nullptr},
  };
  for (const auto& c : cases) {
    // Thirty cells are six rows of five; a case with fewer rows leaves the rest as empty cells,
    // which must ask nothing of the guess.
    const auto broken = FirstBrokenHardModeRule(c.guess, ParseSavedCells(c.board, 30));
    if (c.broken) {
      // The fallback text makes a guess that was wrongly accepted fail as a plain comparison,
      // instead of reading an empty optional.
      EXPECT_EQ(broken.value_or("(none)"), c.broken) << c.name;
    } else {
      EXPECT_EQ(broken, std::nullopt) << c.name;
    }
  }
}

}  // namespace
}  // namespace lexitro
