#pragma once

#include "core/GuessEvaluation.h"

namespace lexitro {

// What the answer panel shows and pays for a round score.
struct AnswerPanelAmounts {
  int single = 0;         // shown, and paid by play-again
  int offered = 0;        // shown beside the x2 badge
  bool x2Badge = false;   // the badge's alpha is 1
  int doubledPaid = 0;    // paid after a rewarded video
};

// The offer compares the single amount with the floor while the payment compares the doubled one,
// so a score of 3 or 4 offers 25 and pays 30 or 40.
AnswerPanelAmounts AnswerPanelAmountsFor(int score);

}  // namespace lexitro
