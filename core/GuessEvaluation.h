#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "vocab/Const.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The marks of one guess against the answer, and the order in which the positions were decided:
// exact places first, left to right, then the rest left to right, each repeated letter marked
// WrongLocation only while unmatched copies remain in the answer.
struct GuessEvaluation {
  std::array<LetterState, Const::WORD_LENGTH> marks{};
  std::vector<int> order;  // positions in evaluation order
  bool isWhole = false;    // the guess is the answer
};

// Both texts are five upper-case letters; an answer of another length still marks all five positions.
GuessEvaluation EvaluateGuess(std::string_view guess, std::string_view answer);

// Points a won level adds to the round score: by guesses 1 -> 6 ... 6 -> 1, 1 for a win by Skip,
// 0 for any other count.
int ScoreForWin(int guessNeeded, bool winBySkip);

// Coins paid for a round's score: 5 a point, or after a rewarded video 10 a point with a minimum;
// held at the largest int, and nothing for a score below 0.
inline constexpr int kMinimumCoinEarnEachLevel = 25;  // the answer panel offers it too
int RoundPayment(int score, bool isDouble, int minimumDoubled = kMinimumCoinEarnEachLevel);

}  // namespace lexitro
