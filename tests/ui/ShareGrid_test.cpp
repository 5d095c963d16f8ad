/*
 * Shared text is split into lines, and a line made up entirely of coloured squares is also turned
 * into letter marks. A table of texts gives the expected lines, with an empty mark list standing
 * for a plain text line. Each case compares the number of lines first and then the text, marks and
 * row test of each line.
 */
#include "ui/ShareGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexitro {
namespace {

// The squares differ in length, four bytes for the coloured ones and three for black, and green
// and yellow differ only in the last byte. A row therefore cannot be cut at a fixed width.
constexpr const char* kGreen = "\xF0\x9F\x9F\xA9";
constexpr const char* kYellow = "\xF0\x9F\x9F\xA8";
constexpr const char* kBlack = "\xE2\xAC\x9B";
constexpr const char* kOrange = "\xF0\x9F\x9F\xA7";
constexpr const char* kBlue = "\xF0\x9F\x9F\xA6";

using L = LetterState;

struct Expected {
  std::string text;
  std::vector<LetterState> marks;
};

std::string Cat(std::initializer_list<const char*> parts) {
  std::string s;
  for (const char* p : parts) s += p;
  return s;
}

TEST(SplitShareLines, TellsGridRowsFromTextLinesAndKeepsEveryLine) {
  const std::string rowA = Cat({kBlack, kYellow, kBlack, kBlack, kGreen});
  const std::string rowB = Cat({kGreen, kGreen, kGreen, kGreen, kGreen});
  // Orange stands for a correct letter and blue for a wrong place, so this row must read correct,
  // wrong place, incorrect, wrong place, correct.
  const std::string rowHc = Cat({kOrange, kBlue, kBlack, kBlue, kOrange});
  const struct {
    const char* what;
    std::string text;
    std::vector<Expected> lines;
  } cases[] = {
      {"the daily grid",
       "Lexitro Daily #64 2/6\n\n" + rowA + "\n" + rowB + "\nhttps://x.test/app",
       {{"Lexitro Daily #64 2/6", {}},
        {"", {}},
        {rowA, {L::Incorrect, L::WrongLocation, L::Incorrect, L::Incorrect, L::Correct}},
        {rowB, {L::Correct, L::Correct, L::Correct, L::Correct, L::Correct}},
        {"https://x.test/app", {}}}},
      {"the high-contrast squares are the same marks",
       rowHc,
       {{rowHc, {L::Correct, L::WrongLocation, L::Incorrect, L::WrongLocation, L::Correct}}}},
      {"CRLF breaks, the \\r dropped", "one\r\n" + rowB + "\r\ntwo",
       {{"one", {}}, {rowB, std::vector<L>(5, L::Correct)}, {"two", {}}}},
      {"squares beside other characters are text",
       std::string(kGreen) + " " + kGreen + "\nx" + kBlack + "\n" + kBlack + "x",
       {{std::string(kGreen) + " " + kGreen, {}},
        {std::string("x") + kBlack, {}},
        {std::string(kBlack) + "x", {}}}},
      {"a cut square is text", std::string(kGreen) + "\xF0\x9F\x9F",
       {{std::string(kGreen) + "\xF0\x9F\x9F", {}}}},
      {"another emoji of the same block is text", "\xF0\x9F\x9F\xAA", {{"\xF0\x9F\x9F\xAA", {}}}},
      {"empty", "", {{"", {}}}},
      {"a last line break leaves an empty last line", rowB + "\n",
       {{rowB, std::vector<L>(5, L::Correct)}, {"", {}}}},
      {"a row of any length", std::string(kBlack) + kBlack,
       {{std::string(kBlack) + kBlack, {L::Incorrect, L::Incorrect}}}},
  };
  for (const auto& c : cases) {
    const std::vector<ShareLine> lines = SplitShareLines(c.text);
    // An assertion that ends the test, because the loop below indexes the expected lines by the
    // same i and would run past them.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i].text) << c.what << ", line " << i;
      EXPECT_EQ(lines[i].marks, c.lines[i].marks) << c.what << ", line " << i;
      // A line is a grid row exactly when it has marks, so the empty line counts as text.
      EXPECT_EQ(lines[i].IsGridRow(), !c.lines[i].marks.empty()) << c.what << ", line " << i;
    }
  }
}

}  // namespace
}  // namespace lexitro
