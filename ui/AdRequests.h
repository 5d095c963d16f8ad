#pragma once

#include <functional>

#include "adsvocab/InterstitialPositionType.h"
#include "adsvocab/RewardedPositionType.h"

namespace lexitro {

// The screens' ad requests, through the ads controller. A scene without one (a test scene) answers
// as an ad that cannot be shown would: the rewarded video's failed action, the interstitial's closing.
void RequestRewardedVideo(std::function<void()> showFailed, std::function<void(bool)> closed,
                          RewardedPositionType position);
void RequestInterstitial(std::function<void()> closed, InterstitialPositionType position);

}  // namespace lexitro
