#pragma once

namespace lexitro {

// The named places at which a rewarded video may be requested.
enum class RewardedPositionType {
  None = 0,
  FreeCoin = 1,
  QuickSuggest = 2,
  XReward = 3,
  DailyGift = 4,
  TryAgain = 5,
};

// The enumerator's name, which is what analytics receives as the place.
const char* RewardedPositionName(RewardedPositionType type);

}  // namespace lexitro
