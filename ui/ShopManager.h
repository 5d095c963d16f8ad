#pragma once

#include <vector>

#include "core/HighlightsWhenTUT.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RoutineRunner.h"
#include "ui/ButtonWiring.h"
#include "ui/ShopElement.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The full-screen shop, sliding in from the left over the home or play screen. Its back button
// leaves through a NoThanks interstitial and brings up the free-coins panel half a second later.
class ShopManager : public SceneSingleton<ShopManager> {
 public:
  static constexpr float kRestX = -2000;
  static constexpr float kSlide = 0.3f;           // seconds
  static constexpr float kFreeCoinsDelay = 0.5f;  // seconds after the hide
  static constexpr int kFreeCoins = 25;

  // --- scene data
  std::vector<engine::Handle<engine::Button>> openShopButtons;  // the home screen's and the play screen's
  engine::Handle<engine::Button> backButton;
  std::vector<engine::Handle<ShopElement>> shopElementList;
  engine::Handle<engine::Image> coinImgShop;

  // --- taken from its own object
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<HighlightsWhenTUT> hlt;
  engine::Vec2 startlocalPosOfCoinImg{};
  GameScreen previousScreen = GameScreen::PlayScreen;

  void ShowPanel();
  void Hide();
  void HidePanel();
  void HideAndFreeCoin();
  void EnablePanel(bool enabled);
  // The free-coin offer: a rewarded video, then 25 coins flying to the shop's counter.
  void FreeCoin();
  // `toShop` false flies them to the free-coins panel's counter instead.
  void FreeCoin(int amount, bool toShop);

  bool shown() const { return shown_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine HideThenFreeCoins();
  void Slide(float x, float alpha, bool endHighlight);

  ButtonWiring wiring_;
  bool shown_ = false;
};

}  // namespace lexitro
