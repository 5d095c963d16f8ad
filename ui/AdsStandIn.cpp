/*
 * Records each ad request, logs it and calls the matching callback before returning. The outcome
 * and the request list are static, so they carry over from one scene or test to the next unless
 * reset.
 */
#include "ui/AdsStandIn.h"

#include "engine/Log.h"

namespace lexitro {

void AdsStandIn::ShowRewardedVideo(std::function<void()> showFailed, std::function<void(bool)> closed,
                                   RewardedPositionType position) {
  requests.push_back(std::string("rewarded:") + RewardedPositionName(position));
  engine::Log::Debug(std::string("Ads stand-in: rewarded video at ") + RewardedPositionName(position));
  // The outcome is not used up: it holds for later requests until someone sets another. Exactly
  // one callback is chosen, and closed(true) means the reward was earned.
  switch (nextRewarded) {
    case Rewarded::Failed:
      if (showFailed) showFailed();
      return;
    case Rewarded::Closed:
      if (closed) closed(false);
      return;
    case Rewarded::Earned:
      if (closed) closed(true);
      return;
  }
}

void AdsStandIn::ShowInterstitial(std::function<void()> closed, InterstitialPositionType position) {
  requests.push_back(std::string("interstitial:") + InterstitialPositionName(position));
  engine::Log::Debug(std::string("Ads stand-in: interstitial at ") + InterstitialPositionName(position));
  if (closed) closed();
}

}  // namespace lexitro
