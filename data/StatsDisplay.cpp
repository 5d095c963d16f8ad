#include "data/StatsDisplay.h"

#include "data/StatsRules.h"

namespace lexitro {

std::string PercentText(float rate, int totalLevel) {
  if (totalLevel == 0) return "-";
  // A rate is a float ratio of two counts: 0.29f is a hair below 0.29 and a plain truncation
  // would show "28%". The nudge covers float rounding and stays below the distance of any ratio
  // with a denominator up to 10000 from the next whole percent.
  const int percent = static_cast<int>(static_cast<double>(rate) * 100.0 + 1e-4);
  return std::to_string(percent) + "%";
}

std::string RoundPercentText(float rate, int totalLevel) {
  if (totalLevel == 0) return "-";
  if (rate == 0.0f) return "0%";
  return PercentText(rate, totalLevel);
}

std::vector<DistributionBar> DistributionBars(const std::vector<int>& counts) {
  const std::vector<int> rows = PadDistribution(counts);
  int sum = 0;
  for (std::size_t i = 0; i < kDistributionSize; ++i) sum += rows[i];
  const int divisor = sum > 1 ? sum : 1;
  std::vector<DistributionBar> bars;
  for (std::size_t i = 0; i < kDistributionSize; ++i) {
    bars.push_back(
        {rows[i], std::to_string(rows[i]), static_cast<float>(rows[i]) / static_cast<float>(divisor)});
  }
  return bars;
}

}  // namespace lexitro
