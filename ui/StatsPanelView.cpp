/*
 * Gathers the stored round or all-time figures into the texts and bar rows of a panel.
 */
#include "ui/StatsPanelView.h"

#include "data/StatsRules.h"
#include "data/UserData.h"
#include "data/UserStats.h"

namespace lexitro {

StatsPanelView RoundStatsView() {
  return {std::to_string(UserStats::RoundWordsGuessed()),
          RoundPercentText(UserStats::RoundWinRate(), UserData::TotalLevel()),
          DistributionBars(UserStats::RoundGuessDistribution())};
}

StatsPanelView ProfileStatsView() {
  // Has to run before WinRate() is read below, or the text would show the rate as last stored.
  RefreshWinRate();
  return {std::to_string(UserStats::WordsGuessed()), PercentText(UserStats::WinRate(), UserData::TotalLevel()),
          DistributionBars(UserStats::GuessDistribution())};
}

}  // namespace lexitro
