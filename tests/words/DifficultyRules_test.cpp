/*
 * Checks how a player rating turns into the difficulty of the next level and how a win moves that
 * rating. The draw tests run many seeded draws and compare the frequencies with a table of
 * expected chances, while the rating tests compare single results. The DifficultManager tests run
 * the same rules through the stored user data, where the difficulty is kept as text and the rating
 * as a number. They need the fixture's fresh preference store, since stored values would otherwise
 * leak between tests.
 */
#include "words/DifficultyRules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>

#include "WordsFixture.h"
#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/Random.h"
#include "words/DifficultManager.h"
#include "words/WordRules.h"

namespace {

using lexitro::Difficult;
using Chances = std::array<double, lexitro::kDifficultCount>;

struct BandCase {
  // Not limited to 0 to 100: the rows for -3 and 101 expect the same chances as the one for 41.
  int rating;
  Chances chances;  // of EASYI … HARDVIII
};

// The rows in sixty-firsts each add up to a whole, such as 30 + 20 + 11 = 61 for rating 0. The row
// for 90 counts in eighty-firsts instead: 21 + 60.
constexpr double k61 = 1.0 / 61;
// The chances that the threshold rule gives; cumulative weights would give the percentages themselves.
const BandCase kBands[] = {
    {0, {30 * k61, 20 * k61, 11 * k61, 0, 0, 0, 0, 0}},
    {10, {30 * k61, 20 * k61, 11 * k61, 0, 0, 0, 0, 0}},
    {11, {5 * k61, 45 * k61, 5 * k61, 6 * k61, 0, 0, 0, 0}},
    {20, {5 * k61, 45 * k61, 5 * k61, 6 * k61, 0, 0, 0, 0}},
    {21, {6 * k61, 10 * k61, 45 * k61, 0, 0, 0, 0, 0}},
    {34, {0, 6 * k61, 10 * k61, 45 * k61, 0, 0, 0, 0}},
    {41, {0, 0, 6 * k61, 10 * k61, 45 * k61, 0, 0, 0}},
    {-3, {0, 0, 6 * k61, 10 * k61, 45 * k61, 0, 0, 0}},
    {101, {0, 0, 6 * k61, 10 * k61, 45 * k61, 0, 0, 0}},
    {60, {0, 0, 0, 6 * k61, 10 * k61, 45 * k61, 0, 0}},
    {61, {0, 0, 0, 0, 6 * k61, 10 * k61, 45 * k61, 0}},
    {80, {0, 0, 0, 0, 0, 11 * k61, 20 * k61, 30 * k61}},
    {90, {0, 0, 0, 0, 0, 0, 21.0 / 81, 60.0 / 81}},
    {91, {0, 0, 0, 0, 0, 0, 0, 1}},
    {100, {0, 0, 0, 0, 0, 0, 0, 1}},
};

TEST(DifficultyDraw, ChancesPerRatingBandFollowTheThresholdRule) {
  constexpr int kDraws = 60000;
  // Six standard errors at p = 1/2; every wrong rule tried (weights, unstable sort, no redraw)
  // misses some chance by 0.03 or more.
  constexpr double kTolerance = 0.012;
  // A fixed seed makes the counts repeatable. The bands share this one source, so adding or moving
  // a row changes the draws of the rows after it.
  engine::SeededRandom random(7);
  for (const BandCase& band : kBands) {
    SCOPED_TRACE("rating " + std::to_string(band.rating));
    std::array<int, lexitro::kDifficultCount> counts{};
    const lexitro::DifficultPercentages p = lexitro::PercentagesForRating(band.rating);
    for (int i = 0; i < kDraws; ++i) {
      const auto drawn = lexitro::DrawDifficult(p, random);
      // Must stop the test on failure, because the next line dereferences the result.
      ASSERT_TRUE(drawn.has_value());
      ++counts[static_cast<std::size_t>(*drawn)];
    }
    for (std::size_t d = 0; d < counts.size(); ++d) {
      const double seen = static_cast<double>(counts[d]) / kDraws;
      // An impossible difficulty is held to exactly zero. The tolerance alone would let 0.012 *
      // 60000 = 720 wrong draws pass.
      if (band.chances[d] == 0) {
        EXPECT_EQ(counts[d], 0) << lexitro::ToString(static_cast<Difficult>(d));
      } else {
        EXPECT_NEAR(seen, band.chances[d], kTolerance) << lexitro::ToString(static_cast<Difficult>(d));
      }
    }
  }
}

TEST(DifficultyDraw, EqualPercentagesLetOnlyTheEasierWin) {
  engine::SeededRandom random(11);
  std::map<Difficult, int> seen;
  // EASYII, MEDIUMIV and HARDVII tie at 40, and the lowest in enum order must win. The map gains a
  // key just for difficulties that were drawn, so its size counts the distinct winners.
  for (int i = 0; i < 5000; ++i) ++seen[*lexitro::DrawDifficult({0, 40, 0, 40, 0, 0, 40, 0}, random)];
  // Has to come before the lookup below, which would itself insert EASYII with 0 if it were
  // missing.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_GT(seen[Difficult::EASYII], 0);
}

TEST(DifficultyDraw, AllZeroPercentagesEndWithoutAChoice) {
  engine::SeededRandom random(3);
  // No entry can win here, so the draw must give up with an empty result; redrawing until
  // something wins would hang.
  EXPECT_FALSE(lexitro::DrawDifficult({0, 0, 0, 0, 0, 0, 0, 0}, random).has_value());
}

TEST(DifficultyDraw, DetailsCarryIdsAndNamesInOrder) {
  const auto details = lexitro::BuildDifficultDetails(lexitro::PercentagesForRating(55));
  ASSERT_EQ(details.size(), 8u);
  // The ID is the position plus one, while the number in the name restarts within its group: index
  // 3 is ID 4, MEDIUMIV and "Medium1".
  EXPECT_EQ(details[3].ID, 4);
  EXPECT_EQ(details[3].Name, "Medium1");
  EXPECT_EQ(details[3].currentDifficult, Difficult::MEDIUMIV);
  EXPECT_EQ(details[7].Name, "Hard2");
  EXPECT_EQ(details[5].Percentage, 60);
}

struct EloCase {
  Difficult diff;
  int guesses;
  int before;
  int after;
};

TEST(EloAfterWin, FollowsTheTableAndStaysWithinRange) {
  // Starting from 50 keeps clear of both limits, so the plain change shows: five guesses cost 2
  // points on EASYIII but earn 2 on EASYII and MEDIUMIV.
  const EloCase cases[] = {
      {Difficult::EASYIII, 6, 2, 0},      // −4, clamped at 0
      {Difficult::HARDVIII, 1, 95, 100},  // +10, clamped at 100
      {Difficult::EASYIII, 5, 50, 48},    // harsher than both neighbours
      {Difficult::EASYII, 5, 50, 52},
      {Difficult::MEDIUMIV, 5, 50, 52},
      {Difficult::EASYI, 6, 50, 48},
      {Difficult::MEDIUMVI, 6, 50, 52},
      {Difficult::MEDIUMVI, 1, 50, 58},
      {Difficult::HARDVII, 3, 50, 58},
      {Difficult::HARDVII, 4, 50, 56},
      {Difficult::MEDIUMV, 4, 50, 54},
      {Difficult::EASYI, 0, 50, 50},  // no other guess count moves it
      {Difficult::HARDVIII, 7, 50, 50},
      // stored ratings far out of range come back into it without overflowing
      {Difficult::HARDVIII, 1, std::numeric_limits<int>::max(), 100},
      {Difficult::EASYIII, 6, std::numeric_limits<int>::min(), 0},
  };
  for (const EloCase& c : cases) {
    EXPECT_EQ(lexitro::EloAfterWin(c.before, c.diff, c.guesses), c.after)
        << lexitro::ToString(c.diff) << " in " << c.guesses << " from " << c.before;
  }
}

using DifficultManagerTest = words_test::WordsTest;

TEST_F(DifficultManagerTest, StoresTheDrawnNameAndReadsOtherTextsAsEasy) {
  // The chance table gives HARDVIII as the sole outcome at both 91 and 100, so a rating of 95
  // makes the stored name independent of the random source.
  lexitro::UserStats::SetPlayerElo(95);
  lexitro::DifficultManager::SetDifficultOfNextLevel();
  EXPECT_EQ(lexitro::UserData::CurrentDifficult(), "HARDVIII");
  EXPECT_EQ(lexitro::DifficultManager::GetCurrentDifficult(), Difficult::HARDVIII);

  // These percentages produce no draw, and then the stored name must be kept rather than
  // overwritten.
  lexitro::DifficultManager::SetCurrentDifficult(lexitro::DifficultPercentages{});
  EXPECT_EQ(lexitro::UserData::CurrentDifficult(), "HARDVIII");  // unchanged

  // The last text shows that names are matched with their case: "hardviii" is not HARDVIII and
  // falls back to EASYI.
  for (const char* text : {"Tutorial", "", "hardviii"}) {
    lexitro::UserData::SetCurrentDifficult(text);
    EXPECT_EQ(lexitro::DifficultManager::GetCurrentDifficult(), Difficult::EASYI) << text;
  }
}

TEST_F(DifficultManagerTest, TutorialLevelsCountAsEasyForTheRating) {
  lexitro::UserData::SetCurrentDifficult("Tutorial");
  lexitro::SumaryElo(4);
  // No rating was set beforehand, so 38 is the default of a fresh install plus the EASYI change
  // for four guesses. Altering either one moves this number.
  EXPECT_EQ(lexitro::UserStats::PlayerElo(), 38);
  lexitro::UserData::SetCurrentDifficult("EASYIII");
  lexitro::UserStats::SetPlayerElo(2);
  // The change of -4 would take 2 to -2, so the stored rating stops at 0, as in the first row of
  // the win table.
  lexitro::SumaryElo(6);
  EXPECT_EQ(lexitro::UserStats::PlayerElo(), 0);
}

}  // namespace
