/*
 * Holds the tables and arithmetic that tie the player's rating to difficulty. A rating selects a
 * band of shares and DrawDifficult picks from them; a win then moves the rating by an amount that
 * depends on the difficulty and the guesses used. Nothing here reads or stores player data, so
 * callers pass the rating in and keep the result.
 */
#include "words/DifficultyRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "vocab/CommonFunctions.h"
#include "vocab/Const.h"

namespace lexitro {
namespace {

// Columns follow Difficult from EASYI to HARDVIII. DrawDifficult uses the shares as thresholds and
// never adds them up, so a row need not total 100: the second totals 90.
constexpr std::array<DifficultPercentages, 10> kBands = {{
    {60, 30, 10, 0, 0, 0, 0, 0},   // 0–10
    {15, 60, 10, 5, 0, 0, 0, 0},   // 11–20
    {5, 15, 60, 15, 5, 0, 0, 0},   // 21–30
    {0, 5, 15, 60, 15, 5, 0, 0},   // 31–40
    {0, 0, 5, 15, 60, 15, 5, 0},   // 41–50
    {0, 0, 0, 5, 15, 60, 15, 5},   // 51–60
    {0, 0, 0, 0, 5, 15, 60, 15},   // 61–70
    {0, 0, 0, 0, 0, 10, 30, 60},   // 71–80
    {0, 0, 0, 0, 0, 0, 20, 80},    // 81–90
    {0, 0, 0, 0, 0, 0, 0, 100},    // 91–100
}};
// A rating outside 0 to MAX_ELO is treated like one from 41 to 50.
constexpr std::size_t kOutsideBand = 4;

constexpr std::array<const char*, kDifficultCount> kDetailNames = {
    "Easy1", "Easy2", "Easy3", "Medium1", "Medium2", "Medium3", "Hard1", "Hard2"};

// Rating change by difficulty (rows) and guesses 1–6 (columns).
constexpr std::array<std::array<int, Const::AMOUNT_OF_ROWS>, kDifficultCount> kWinChange = {{
    {6, 6, 6, 4, 2, -2},     // EASYI
    {6, 6, 6, 4, 2, -2},     // EASYII
    {6, 6, 6, 4, -2, -4},    // EASYIII: harsher at 5 and 6 than both neighbours, as designed
    {6, 6, 6, 4, 2, -2},     // MEDIUMIV
    {6, 6, 6, 4, 2, -2},     // MEDIUMV
    {8, 8, 8, 6, 4, 2},      // MEDIUMVI
    {10, 10, 8, 6, 4, 2},    // HARDVII
    {10, 10, 8, 6, 4, 2},    // HARDVIII
}};

}  // namespace

DifficultPercentages PercentagesForRating(int rating) {
  if (rating < 0 || rating > Const::MAX_ELO) return kBands[kOutsideBand];
  if (rating <= 10) return kBands[0];
  // Subtracting 1 keeps a multiple of ten in the band it closes: 20 gives 19 / 10 = 1, 21 gives 2
  // and 100 gives 9.
  return kBands[static_cast<std::size_t>((rating - 1) / 10)];
}

std::vector<DifficultDetails> BuildDifficultDetails(const DifficultPercentages& percentages) {
  std::vector<DifficultDetails> details;
  details.reserve(kDifficultCount);
  for (int i = 0; i < kDifficultCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    details.push_back({i + 1, kDetailNames[at], percentages[at], static_cast<Difficult>(i)});
  }
  return details;
}

std::optional<Difficult> DrawDifficult(const DifficultPercentages& percentages, engine::Random& random) {
  // The difficulties, rarest first.
  std::vector<DifficultDetails> details = BuildDifficultDetails(percentages);
  // Stable, so equal shares stay easiest first and the easier of them is the one returned.
  std::stable_sort(details.begin(), details.end(),
                   [](const DifficultDetails& a, const DifficultDetails& b) { return a.Percentage < b.Percentage; });
  int u = 0;
  do {
    // A number from 0 to 100.
    u = random.Range(0, 101);
    // The rarest difficulty whose share reaches it.
    for (const DifficultDetails& d : details) {
      // For shares 60, 30 and 10, numbers 0 to 10 give the third difficulty, 11 to 30 the second,
      // 31 to 60 the first, and higher ones draw again. The second condition keeps a share of 0
      // from matching the number 0.
      if (d.Percentage >= u && d.Percentage >= 1) return d.currentDifficult;
    }
    // None does: draw again, unless the number was 0 or 1.
  } while (u > 1);
  // Reached only when every share is below 1, since any larger one accepts a 0 or 1. Ending on
  // those numbers keeps such a list from looping forever.
  return std::nullopt;
}

int EloChangeOnWin(Difficult diff, int guessNeeded) {
  const auto row = static_cast<std::size_t>(diff);
  // Arguments outside the table change nothing; a negative difficulty is caught too, as the cast
  // makes it huge.
  if (row >= kWinChange.size() || guessNeeded < 1 || guessNeeded > Const::AMOUNT_OF_ROWS) return 0;
  return kWinChange[row][static_cast<std::size_t>(guessNeeded - 1)];
}

int EloAfterWin(int elo, Difficult diff, int guessNeeded) {
  // The sum saturates before clamping, so an extreme stored rating cannot overflow. From 98, a
  // HARDVII win in two guesses adds 10 and is held at 100; from 1, an EASYI win in six subtracts 2
  // and is held at 0.
  return std::clamp(SaturatingAdd(elo, EloChangeOnWin(diff, guessNeeded)), 0, Const::MAX_ELO);
}

}  // namespace lexitro
