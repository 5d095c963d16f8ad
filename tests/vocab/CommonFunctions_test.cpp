/*
 * Small shared helpers are checked here: random shuffling and picking, trimming, lowering and
 * substring search. The random ones run on a seeded source and are judged by counts over thousands
 * of draws, the text ones by tables of inputs and results.
 */
#include "vocab/CommonFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lexitro {
namespace {

class CommonFunctionsTest : public ::testing::Test {
 protected:
  // A fixed seed repeats the same draws on each run, so the count tolerances below give the same
  // verdict each time.
  void SetUp() override { engine::SetRandom(std::make_shared<engine::SeededRandom>(1234)); }
  void TearDown() override { engine::SetRandom(nullptr); }
};

TEST_F(CommonFunctionsTest, ShuffleIsAPermutationAndUniform) {
  const std::vector<int> source = {0, 1, 2};
  std::map<std::vector<int>, int> seen;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    std::vector<int> s = Shuffle(source);
    std::vector<int> sorted = s;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, source);
    ++seen[s];
  }
  ASSERT_EQ(seen.size(), 6u);  // every order of three appears
  // Each of the six orders is expected 1000 times, with a standard deviation of about 29, so 150
  // is roughly five of them.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, draws / 6, 150);
}

TEST_F(CommonFunctionsTest, PickRandomGivesEachElementEqually) {
  const std::vector<char> source = {'a', 'b', 'c', 'd'};
  std::map<char, int> seen;
  for (int i = 0; i < 8000; ++i) ++seen[PickRandom(source)];
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& [c, count] : seen) EXPECT_NEAR(count, 2000, 150) << c;
  // An empty source has no element to return, so the pick throws; the counted form below returns
  // an empty list for a count of 0 instead.
  EXPECT_THROW(PickRandom(std::vector<int>{}), std::invalid_argument);
}

TEST_F(CommonFunctionsTest, PickRandomCount) {
  const std::vector<int> four = {1, 2, 3, 4};
  // Asking for more than there are gives each element once, with no repeats to fill up the ten.
  std::vector<int> all = PickRandom(four, 10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, four);

  std::vector<int> two = PickRandom(four, 2);
  ASSERT_EQ(two.size(), 2u);
  // The elements are all different, so equal values would mean the same position was picked twice.
  EXPECT_NE(two[0], two[1]);
  EXPECT_TRUE(PickRandom(four, 0).empty());
}

// Every caller strips the same six characters; the driver's lines keep their leading white space,
// where the argument offsets are counted from.
TEST(TrimTest, StripsTheSixWhiteSpaceCharactersAtTheChosenEnds) {
  struct Case {
    // Views and not C strings, because one case holds NUL bytes and its length of 3 has to be
    // given; a C string would end at the first.
    std::string_view in;
    std::string_view both;
    std::string_view back;
  };
  const Case cases[] = {
      {"", "", ""},
      {" \t\n\v\f\r", "", ""},
      {"word", "word", "word"},
      {" \t\n\v\f\rx y\r\f\v\n\t ", "x y", " \t\n\v\f\rx y"},
      {"  a  b  ", "a  b", "  a  b"},
      // Neither a NUL nor a byte of a UTF-8 no-break space is white space in the C locale.
      {std::string_view("\0x\0", 3), std::string_view("\0x\0", 3), std::string_view("\0x\0", 3)},
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both) << testing::PrintToString(std::string(c.in));
    // Trimming the back alone keeps the leading white space, so offsets counted from the start of
    // the line stay valid.
    EXPECT_EQ(Trim(c.in, TrimEnds::Back), c.back) << testing::PrintToString(std::string(c.in));
  }
}

TEST(TrimLowerTest, LowersThenTrims) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"  HeLLo \t\r\n", "hello"}, Case{"WORDS", "words"}, Case{"   ", ""},
                        Case{"", ""}, Case{"a b", "a b"}}) {
    EXPECT_EQ(TrimLower(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(CountSubStringTest, NonOverlappingPositionsFromTheLeft) {
  struct Case {
    const char* needle;
    const char* hay;
    // Byte offsets of each match. The search goes on after the end of a match, so "aa" in "aaaa"
    // gives 0 and 2, not 0, 1 and 2.
    std::vector<int> positions;
  };
  const Case cases[] = {
      {"Unknown", "-;Unknown|-;Unknown|", {2, 12}},  // two empty saved cells
      {"aa", "aaaa", {0, 2}},
      {"aa", "aaa", {0}},
      {"x", "abc", {}},
      {"abc", "ab", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountSubString(c.needle, c.hay), c.positions) << c.needle << " in " << c.hay;
}

}  // namespace
}  // namespace lexitro
