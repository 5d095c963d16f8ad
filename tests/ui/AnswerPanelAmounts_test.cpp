#include "ui/AnswerPanelAmounts.h"

#include <gtest/gtest.h>

#include <climits>

namespace lexitro {
namespace {

TEST(AnswerPanelAmounts, EveryRoundScoreShowsOffersAndPaysItsOwnFigures) {
  const struct {
    int score;
    int single;
    int offered;
    bool badge;
    int doubledPaid;
  } cases[] = {
      {0, 0, 25, false, 25},  // a round lost at its first level still pays the floor after a video
      {1, 5, 25, false, 25},
      {2, 10, 25, false, 25},
      {3, 15, 25, false, 30},  // the offer and the payment compare different amounts with the floor
      {4, 20, 25, false, 40},
      {5, 25, 50, true, 50},   // the single amount reaches the floor: the badge shows
      {6, 30, 60, true, 60},
      {7, 35, 70, true, 70},
      {8, 40, 80, true, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.score);
    const AnswerPanelAmounts a = AnswerPanelAmountsFor(c.score);
    EXPECT_EQ(a.single, c.single);
    EXPECT_EQ(a.offered, c.offered);
    EXPECT_EQ(a.x2Badge, c.badge);
    EXPECT_EQ(a.doubledPaid, c.doubledPaid);
    // Play-again pays what the panel shows.
    EXPECT_EQ(a.single, RoundPayment(c.score, false));
  }
}

TEST(AnswerPanelAmounts, AHugeScoreSaturatesInsteadOfWrapping) {
  const AnswerPanelAmounts a = AnswerPanelAmountsFor(INT_MAX / 5 + 1);
  EXPECT_EQ(a.single, INT_MAX);
  EXPECT_EQ(a.offered, INT_MAX);
  EXPECT_EQ(a.doubledPaid, INT_MAX);
  EXPECT_TRUE(a.x2Badge);
}

}  // namespace
}  // namespace lexitro
