/*
 * Asks for a rewarded video when the offer is coins and marked free, and does nothing for other
 * offers; an unavailable video and an unrewarded one end in the same toast.
 */
#include "ui/ShopElement.h"

#include <string>

#include "ui/AdRequests.h"
#include "ui/GetFreeCoins.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void ShopElement::BuyAction() {
  if (itemDetails.rewardType == RewardType::Coins && isFreeCoins) PlayAdsThenIncreaseCoins();
}

void ShopElement::PlayAdsThenIncreaseCoins() {
  const auto notAvailable = [] {
    SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kVideoNotAvailable));
  };
  RequestRewardedVideo(
      notAvailable,
      [notAvailable](bool rewarded) {
        if (!rewarded) notAvailable();
      },
      RewardedPositionType::FreeCoin);
}

void ShopElement::EnableBuyButton(bool enable) {
  if (engine::Button* button = buyButton.Get()) button->SetInteractable(enable);
}

}  // namespace lexitro
