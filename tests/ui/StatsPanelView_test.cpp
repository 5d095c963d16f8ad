/*
 * Checks that the statistics panels turn stored figures into the right text and bar fills. Each
 * test writes to a fresh in-memory preference store, builds a view from it and compares the view's
 * fields. Building the profile view also writes a win rate back, so the order of setting, building
 * and reading matters there.
 */
#include "ui/StatsPanelView.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/UserData.h"
#include "data/UserStats.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lexitro {
namespace {

class StatsPanelViewTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>()); }
  void TearDown() override { engine::SetPrefs(nullptr); }
};

// Pulls the fills out of the bars so that one comparison covers all rows and their order.
std::vector<float> Fills(const StatsPanelView& view) {
  std::vector<float> fills;
  for (const DistributionBar& bar : view.bars) fills.push_back(bar.fill);
  return fills;
}

TEST_F(StatsPanelViewTest, AFreshInstallShowsDashesZerosAndEmptyBars) {
  for (const StatsPanelView& view : {RoundStatsView(), ProfileStatsView()}) {
    EXPECT_EQ(view.wordsGuessed, "0");
    EXPECT_EQ(view.winRate, "-");
    EXPECT_EQ(Fills(view), std::vector<float>(6, 0.0f));
    for (const DistributionBar& bar : view.bars) EXPECT_EQ(bar.text, "0");
  }
}

TEST_F(StatsPanelViewTest, TheRoundPanelReadsTheRoundFigures) {
  // The totals differ from the round figures on purpose: a panel reading the wrong set would show
  // 7 words or a bar in the fourth row.
  UserData::SetTotalLevel(9);
  UserStats::SetWordsGuessed(7);
  UserStats::SetGuessDistribution({0, 0, 0, 7, 0, 0});
  UserStats::SetRoundWordsGuessed(1);
  UserStats::SetRoundWinRate(0.0f);
  UserStats::SetRoundGuessDistribution({0, 0, 1, 0, 0, 0});
  StatsPanelView view = RoundStatsView();
  EXPECT_EQ(view.wordsGuessed, "1");
  EXPECT_EQ(view.winRate, "0%");
  EXPECT_EQ(Fills(view), (std::vector<float>{0, 0, 1, 0, 0, 0}));

  // 2/3 is 66.67 percent and shows as 66%, so the percentage is cut, not rounded.
  UserStats::SetRoundWinRate(2.0f / 3.0f);
  EXPECT_EQ(RoundStatsView().winRate, "66%");
}

TEST_F(StatsPanelViewTest, TheProfileRecomputesAndStoresTheWinRate) {
  const struct {
    int words;
    int total;
    float storedBefore;
    const char* text;
    float storedAfter;
  } cases[] = {
      {2, 3, 0.9f, "66%", 2.0f / 3.0f},  // a stale stored rate is replaced
      {0, 4, 0.5f, "0%", 0.0f},
      {1, 2, 0.0f, "50%", 0.5f},
      {0, 0, 0.25f, "-", 0.25f},  // nothing finished: the stored rate is left alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.words << " of " << c.total);
    UserStats::SetWordsGuessed(c.words);
    UserData::SetTotalLevel(c.total);
    UserStats::SetWinRate(c.storedBefore);
    // The view must be built before the stored rate is read, since building it is what replaces
    // the rate.
    EXPECT_EQ(ProfileStatsView().winRate, c.text);
    EXPECT_FLOAT_EQ(UserStats::WinRate(), c.storedAfter);
  }
}

TEST_F(StatsPanelViewTest, TheProfileBarsAreSharesOfAllWinsNotOfTheLargestRow) {
  UserData::SetTotalLevel(5);
  UserStats::SetWordsGuessed(4);
  UserStats::SetGuessDistribution({1, 0, 3, 0, 0, 0});
  UserStats::SetRoundGuessDistribution({0, 0, 0, 0, 0, 1});
  const StatsPanelView view = ProfileStatsView();
  // With 4 wins the rows give 1/4 and 3/4; scaled to the largest row they would be 1/3 and 1.
  EXPECT_EQ(Fills(view), (std::vector<float>{0.25f, 0, 0.75f, 0, 0, 0}));
  EXPECT_EQ(view.bars[2].text, "3");
  EXPECT_EQ(view.wordsGuessed, "4");
}

}  // namespace
}  // namespace lexitro
