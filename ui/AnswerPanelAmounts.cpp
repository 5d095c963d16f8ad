#include "ui/AnswerPanelAmounts.h"

#include "core/GuessEvaluation.h"

namespace lexitro {

AnswerPanelAmounts AnswerPanelAmountsFor(int score) {
  AnswerPanelAmounts amounts;
  amounts.single = RoundPayment(score, false, kMinimumCoinEarnEachLevel);
  const bool reachesFloor = amounts.single >= kMinimumCoinEarnEachLevel;
  amounts.x2Badge = reachesFloor;
  // Doubling the shown amount may exceed the largest int; the payment saturates the same way.
  amounts.offered = reachesFloor ? RoundPayment(score, true, kMinimumCoinEarnEachLevel) : kMinimumCoinEarnEachLevel;
  amounts.doubledPaid = RoundPayment(score, true, kMinimumCoinEarnEachLevel);
  return amounts;
}

}  // namespace lexitro
