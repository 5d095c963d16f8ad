#pragma once

#include <string>
#include <vector>

#include "data/StatsDisplay.h"

namespace lexitro {

// The texts and bars of a statistics panel, read from the store when the panel is filled.
struct StatsPanelView {
  std::string wordsGuessed;
  std::string winRate;
  std::vector<DistributionBar> bars;  // six rows, 1 to 6 guesses
};

// The answer panel's round statistics.
StatsPanelView RoundStatsView();

// The profile's all-time statistics. Recomputes the win rate from the counts and stores it first,
// so the profile and the share text agree with the counts.
StatsPanelView ProfileStatsView();

}  // namespace lexitro
