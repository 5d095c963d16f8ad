/*
 * Looks up the ads controller anew for each request and hands the callbacks over to it. Without
 * one, the fallback callback runs before the function returns, so callers must be ready for that.
 */
#include "ui/AdRequests.h"

#include <utility>

#include "ads/AdsController.h"

namespace lexitro {

void RequestRewardedVideo(std::function<void()> showFailed, std::function<void(bool)> closed,
                          RewardedPositionType position) {
  if (AdsController* ads = AdsController::instance()) {
    ads->ShowRewardedVideo(std::move(showFailed), std::move(closed), position);
  } else if (showFailed) {
    // `closed` is not called on this path.
    showFailed();
  }
}

void RequestInterstitial(std::function<void()> closed, InterstitialPositionType position) {
  if (AdsController* ads = AdsController::instance()) {
    ads->ShowInterstitial(std::move(closed), position);
  } else if (closed) {
    closed();
  }
}

}  // namespace lexitro
