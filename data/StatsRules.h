#pragma once

#include <cstddef>
#include <vector>

#include "vocab/Const.h"

namespace lexitro {

// The rules that change the statistics, each in the order the level flow relies on. Every rule
// reads and writes the store directly.

// First run: new day, first run done, both distributions six zeros, both rates 0, today's day text.
void RecordFirstRun();

// A level won by guessing in `guesses` guesses (1 to 6). The rating change of the win (the
// difficulty's win table) is the first step and belongs to the caller, who applies it just before.
void RecordWin(int guesses);

// A lost level that is not continued.
void RecordLoss();

// A level passed with the Skip item.
void RecordSkip();

// The start of a new round.
void RecordRestart();

// Set-up of a new level (not a restored board): level 3 clears the win streak, level 21 resets the rating.
void ApplyLevelLoadStats(int level);

// The profile's recomputation of the win rate; nothing happens while no level is finished.
void RefreshWinRate();

// A distribution counts the wins by their number of guesses, 1 to 6.
inline constexpr std::size_t kDistributionSize = Const::AMOUNT_OF_ROWS;

// A stored distribution as the rules use it: at least six elements, missing ones 0.
std::vector<int> PadDistribution(std::vector<int> counts);

}  // namespace lexitro
