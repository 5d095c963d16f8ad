#include "core/GuessEvaluation.h"

#include <gtest/gtest.h>

#include <limits>

namespace lexitro {
namespace {

constexpr auto C = LetterState::Correct;
constexpr auto I = LetterState::Incorrect;
constexpr auto W = LetterState::WrongLocation;

struct EvalCase {
  const char* answer;
  const char* guess;
  std::array<LetterState, 5> marks;
  std::vector<int> order;
};

TEST(GuessEvaluationTest, RepeatedLettersAreCountedAgainstTheAnswer) {
  const EvalCase cases[] = {
      // No exact match: both E's of the answer are used by the first two, the last E is grey.
      {"SPEED", "EERIE", {W, W, I, I, I}, {0, 1, 2, 3, 4}},
      // Exact places first, so the leading B finds no copy left.
      {"ABBEY", "BBBBB", {I, C, C, I, I}, {1, 2, 0, 3, 4}},
      {"ABCDE", "XXBBX", {I, I, W, I, I}, {0, 1, 2, 3, 4}},
      {"CRANE", "CRONY", {C, C, I, C, I}, {0, 1, 3, 2, 4}},
      {"WORDS", "WORDS", {C, C, C, C, C}, {0, 1, 2, 3, 4}},
  };
  for (const EvalCase& c : cases) {
    const GuessEvaluation e = EvaluateGuess(c.guess, c.answer);
    EXPECT_EQ(e.marks, c.marks) << c.guess << " vs " << c.answer;
    EXPECT_EQ(e.order, c.order) << c.guess << " vs " << c.answer;
    EXPECT_EQ(e.isWhole, std::string(c.guess) == c.answer);
  }
}

// A stored answer that is not five letters (damaged) must still give every position a mark, or
// the reveal that gives typing back never ends.
TEST(GuessEvaluationTest, AnAnswerOfAnotherLengthStillMarksEveryPosition) {
  const EvalCase cases[] = {
      {"CAT", "CRANE", {C, I, W, I, I}, {0, 1, 2, 3, 4}},
      {"", "CRANE", {I, I, I, I, I}, {0, 1, 2, 3, 4}},
      {"CRANES", "CRANE", {C, C, C, C, C}, {0, 1, 2, 3, 4}},
  };
  for (const EvalCase& c : cases) {
    const GuessEvaluation e = EvaluateGuess(c.guess, c.answer);
    EXPECT_EQ(e.marks, c.marks) << c.guess << " vs " << c.answer;
    EXPECT_EQ(e.order, c.order) << c.guess << " vs " << c.answer;
    EXPECT_FALSE(e.isWhole) << c.answer;
  }
}

TEST(LevelRulesTest, PointsOfAWinAndThePaymentOfARound) {
  const int points[] = {0, 6, 5, 4, 3, 2, 1, 0};
  for (int g = 0; g <= 7; ++g) EXPECT_EQ(ScoreForWin(g, false), points[g]) << g;
  EXPECT_EQ(ScoreForWin(3, true), 1);

  struct Pay {
    int score;
    bool isDouble;
    int coins;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  for (const Pay& p : {Pay{7, false, 35}, Pay{7, true, 70}, Pay{0, false, 0}, Pay{0, true, 25}, Pay{2, true, 25},
                       Pay{3, true, 30},
                       // a stored score out of range pays what an int holds, and never takes coins
                       Pay{kMax, false, kMax}, Pay{kMax / 6, true, kMax}, Pay{-4, false, 0}, Pay{-4, true, 25}}) {
    EXPECT_EQ(RoundPayment(p.score, p.isDouble), p.coins) << p.score << (p.isDouble ? " doubled" : "");
  }
}

}  // namespace
}  // namespace lexitro
