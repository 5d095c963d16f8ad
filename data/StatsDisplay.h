#pragma once

#include <string>
#include <vector>

namespace lexitro {

// A rate as the profile shows it: "{r×100 truncated}%", or "-" while no level is finished.
std::string PercentText(float rate, int totalLevel);
// The answer panel's form of the round rate: as PercentText, and "0%" for a rate of exactly 0.
std::string RoundPercentText(float rate, int totalLevel);

// One row of a guess-distribution chart.
struct DistributionBar {
  int count = 0;
  std::string text;   // the count in decimal
  float fill = 0.0f;  // count ÷ divisor, 0 to 1
};

// Six rows; the divisor is the sum of the counts when above 1, else 1, so with no wins all bars are 0.
std::vector<DistributionBar> DistributionBars(const std::vector<int>& counts);

}  // namespace lexitro
