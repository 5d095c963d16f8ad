#pragma once

#include <array>
#include <optional>
#include <vector>

#include "vocab/RewardDetails.h"
#include "vocab/Vocabulary.h"

namespace engine {
class Random;
}

namespace lexitro {

// The chance table of one draw: a percentage per difficulty, EASYI to HARDVIII.
using DifficultPercentages = std::array<int, kDifficultCount>;

// The row of the rating band (0–10, 11–20, …, 91–100); a rating outside 0–100 reads as 41–50.
DifficultPercentages PercentagesForRating(int rating);

// The eight records of a draw, in difficulty order: IDs 1–8, names "Easy1" … "Hard2".
std::vector<DifficultDetails> BuildDifficultDetails(const DifficultPercentages& percentages);

// The draw. The percentages are thresholds, not weights: the records are sorted by percentage with
// a stable sort (easier first among equals), u is drawn from 0–100, and the first record whose
// percentage is at least u and at least 1 wins. A u above every percentage is drawn again while the
// last u was above 1; nullopt means the draw ended without a choice (all percentages 0).
std::optional<Difficult> DrawDifficult(const DifficultPercentages& percentages, engine::Random& random);

// The rating change of a won level by its difficulty and guesses (1–6); 0 for any other count.
int EloChangeOnWin(Difficult diff, int guessNeeded);
// The rating after a won level, kept within 0–100.
int EloAfterWin(int elo, Difficult diff, int guessNeeded);

}  // namespace lexitro
