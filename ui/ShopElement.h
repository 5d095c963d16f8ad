#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "vocab/RewardDetails.h"

namespace lexitro {

// One offer of the shop. The scene binds the free-coin offer's button to the shop's FreeCoin(),
// which pays; the element's own BuyAction requests the video but grants nothing, so it is not bound.
class ShopElement : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> itemName;
  engine::Handle<engine::Button> buyButton;
  RewardDetails itemDetails;
  bool isFreeCoins = false;

  void BuyAction();
  void PlayAdsThenIncreaseCoins();
  void EnableBuyButton(bool enable);
  void IncreaseCoins(int amount) { (void)amount; }  // grants nothing: the shop's FreeCoin() pays
};

}  // namespace lexitro
