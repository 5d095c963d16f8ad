/*
 * Marks a guess against the answer, then turns a win into points and points into coins. The
 * functions keep no state between calls. The marking keeps its own tally of unused answer letters,
 * so repeated letters are never credited more often than the answer holds them.
 */
#include "core/GuessEvaluation.h"

#include <algorithm>
#include <map>

#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

constexpr int kCoinsPerPoint = 5;  // a round's payment; a rewarded video doubles it

}  // namespace

GuessEvaluation EvaluateGuess(std::string_view guess, std::string_view answer) {
  GuessEvaluation result;
  result.marks.fill(LetterState::Unknown);
  // A guess of the wrong length leaves every mark Unknown and the order empty, so a caller walking
  // the order reveals nothing.
  if (guess.size() != static_cast<std::size_t>(Const::WORD_LENGTH)) return result;

  std::map<char, int> remaining;
  for (char c : answer) ++remaining[c];

  if (guess == answer) {
    result.isWhole = true;
    for (int i = 0; i < Const::WORD_LENGTH; ++i) {
      result.marks[static_cast<std::size_t>(i)] = LetterState::Correct;
      result.order.push_back(i);
    }
    return result;
  }

  // Exact places take their copies first. With answer CRANE and guess EERIE, the last E uses the
  // only E, so the first two are Incorrect, R is WrongLocation, and the order is 4, 0, 1, 2, 3.
  std::array<bool, Const::WORD_LENGTH> matched{};
  for (std::size_t i = 0; i < matched.size(); ++i) {
    // A damaged stored answer of another length still marks every position, so the reveal ends.
    if (i < answer.size() && guess[i] == answer[i] && remaining[guess[i]] > 0) {
      --remaining[guess[i]];
      result.marks[i] = LetterState::Correct;
      matched[i] = true;
      result.order.push_back(static_cast<int>(i));
    }
  }
  for (std::size_t i = 0; i < matched.size(); ++i) {
    if (matched[i]) continue;
    auto it = remaining.find(guess[i]);
    if (it != remaining.end() && it->second > 0) {
      --it->second;
      result.marks[i] = LetterState::WrongLocation;
    } else {
      result.marks[i] = LetterState::Incorrect;
    }
    result.order.push_back(static_cast<int>(i));
  }
  return result;
}

int ScoreForWin(int guessNeeded, bool winBySkip) {
  if (winBySkip) return 1;
  const bool counted = guessNeeded >= 1 && guessNeeded <= Const::AMOUNT_OF_ROWS;
  return counted ? Const::AMOUNT_OF_ROWS + 1 - guessNeeded : 0;
}

int RoundPayment(int score, bool isDouble, int minimumDoubled) {
  // A stored score below 0 pays nothing rather than taking coins away.
  score = std::max(score, 0);
  if (!isDouble) return SaturatingMul(score, kCoinsPerPoint);
  const int doubled = SaturatingMul(score, 2 * kCoinsPerPoint);
  // The minimum holds even for score 0: with a minimum of 25, score 2 gives 20 and is raised to
  // 25, while score 3 pays 30.
  return doubled < minimumDoubled ? minimumDoubled : doubled;
}

}  // namespace lexitro
