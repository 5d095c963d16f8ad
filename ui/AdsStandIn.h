#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/InterstitialPositionType.h"
#include "ads/RewardedPositionType.h"

namespace lexitro {

// Stand-in for the ads controller while it is not part of the game: the shop and the free-coins
// panel ask it for their rewarded video and interstitial, and it answers at once with the outcome
// set here (the same action forms the ads controller takes). Removed when the controller lands.
class AdsStandIn {
 public:
  enum class Rewarded { Earned, Closed, Failed };
  static inline Rewarded nextRewarded = Rewarded::Earned;

  static void ShowRewardedVideo(std::function<void()> showFailed, std::function<void(bool)> closed,
                                RewardedPositionType position);
  // One action for both outcomes of the interstitial.
  static void ShowInterstitial(std::function<void()> closed, InterstitialPositionType position);
  // The requests made, oldest first: "rewarded:FreeCoin", "interstitial:NoThanks".
  static inline std::vector<std::string> requests;
};

}  // namespace lexitro
