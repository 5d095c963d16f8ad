/*
 * Checks the pure formatting behind the statistics screens: a win rate turned into percent text,
 * and guess counts turned into six bars with a fill and a label. No store is involved, so the
 * tests need no fixture.
 */
#include "data/StatsDisplay.h"

#include <gtest/gtest.h>

namespace {

using lexitro::DistributionBars;
using lexitro::PercentText;
using lexitro::RoundPercentText;

TEST(PercentText, TruncatesTheRateAndShowsADashBeforeAnyLevel) {
  // The level count, not the rate, decides on the dash: a rate of 1 with no levels still shows
  // "-". In float arithmetic 0.29f * 100 rounds to 29, but widened to double first it is 28.999999
  // and would truncate to 28.
  const struct {
    float rate;
    int totalLevel;
    const char* profile;
    const char* answerPanel;
  } cases[] = {
      {0.0f, 0, "-", "-"},
      {1.0f, 0, "-", "-"},
      {0.0f, 5, "0%", "0%"},
      {2.0f / 3.0f, 3, "66%", "66%"},
      {1.0f / 3.0f, 3, "33%", "33%"},
      {0.5f, 4, "50%", "50%"},
      {1.0f, 1, "100%", "100%"},
      {29.0f / 100.0f, 100, "29%", "29%"},  // a float a hair below 0.29
      {57.0f / 100.0f, 100, "57%", "57%"},
      {1.0f / 7.0f, 7, "14%", "14%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " of " << c.totalLevel);
    EXPECT_EQ(PercentText(c.rate, c.totalLevel), c.profile);
    EXPECT_EQ(RoundPercentText(c.rate, c.totalLevel), c.answerPanel);
  }
}

TEST(DistributionBars, EachRowIsItsShareOfAllWins) {
  // Each fill is count / sum: 1, 1 and 2 add up to 4 and give 0.25, 0.25 and 0.5. A sum of 0 gives
  // empty bars, and short input is filled up to six rows.
  const struct {
    std::vector<int> counts;
    std::vector<float> fills;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {{}, {0, 0, 0, 0, 0, 0}},
      {{0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}},  // a sum of 1 divides by 1
      {{1, 1, 2, 0, 0, 0}, {0.25f, 0.25f, 0.5f, 0, 0, 0}},
      {{0, 3}, {0, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.counts));
    const auto bars = DistributionBars(c.counts);
    // Stops here on a wrong size, because the loop below indexes six rows.
    ASSERT_EQ(bars.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_FLOAT_EQ(bars[i].fill, c.fills[i]) << "row " << i;
      EXPECT_EQ(bars[i].text, std::to_string(bars[i].count));
    }
  }
  EXPECT_EQ(DistributionBars({0, 12, 0, 0, 0, 0})[1].text, "12");
}

}  // namespace
