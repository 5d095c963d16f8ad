/*
 * Slides the shop in and out, keeps the game's current screen in step with it, and pays the coins
 * for a rewarded video. Components are fetched or added on waking, while the coin image's place is
 * read in Start for ShowPanel to restore. The back button goes through an interstitial request to
 * a routine that hides the shop and then shows the free-coins panel; EnablePanel(false) hides it
 * without either.
 */
#include "ui/ShopManager.h"

#include <string>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "ui/AdRequests.h"
#include "ui/CollectingEffectManager.h"
#include "ui/GetFreeCoins.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void ShopManager::OnAwake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
  hlt = GetComponent<HighlightsWhenTUT>();
  if (!hlt) hlt = gameObject().AddComponent<HighlightsWhenTUT>();
}

// The scene's parts are given after the component wakes: read them here.
void ShopManager::Start() {
  transform().SetAnchoredPositionX(kRestX);
  if (engine::Image* coin = coinImgShop.Get()) startlocalPosOfCoinImg = coin->transform().anchoredPosition();
}

void ShopManager::OnEnable() {
  for (auto& button : openShopButtons) wiring_.Add(button.Get(), [this] { ShowPanel(); });
  wiring_.Add(backButton.Get(), [this] { HidePanel(); });
}

void ShopManager::OnDisable() { wiring_.RemoveAll(); }

// Position and fade are tweens on two targets, so each target's running tweens are killed before
// its new one starts; otherwise a show during a hide would leave two tweens pulling at one value.
// Without a canvas group only the position moves and the highlights are not ended here.
void ShopManager::Slide(float x, float alpha, bool endHighlight) {
  engine::TweenManager::Current().KillAll(&transform());
  engine::DOAnchorPosX(transform(), x, kSlide);
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  engine::TweenPtr fade = engine::DOFade(*group, alpha, kSlide);
  if (!endHighlight) return;
  engine::Handle<HighlightsWhenTUT> highlight = hlt;
  fade->OnComplete([highlight] {
    if (HighlightsWhenTUT* h = highlight.Get()) h->EndHighlights();
  });
}

void ShopManager::ShowPanel() {
  GameManager* game = GameManager::instance();
  if (game) {
    game->PlayItemSound();
    // A second opening while shown must not remember the shop as the screen to go back to.
    if (!shown_) previousScreen = game->currentScreen();
    game->SetCurrentScreen(GameScreen::Shop);
  }
  shown_ = true;
  Slide(0, 1, false);
  if (HighlightsWhenTUT* h = hlt.Get()) h->StartHighlights();
  if (engine::Image* coin = coinImgShop.Get()) coin->transform().SetAnchoredPosition(startlocalPosOfCoinImg);
  // The counter may have jumped while the shop slid away.
  if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) coins->PutBackUnder(gameObject());
}

void ShopManager::Hide() {
  // Only a shown shop gives the screen back; a repeated Hide would otherwise put previousScreen
  // over whatever screen was set since.
  if (GameManager* game = GameManager::instance(); game && shown_) game->SetCurrentScreen(previousScreen);
  shown_ = false;
  Slide(kRestX, 0, true);
}

void ShopManager::HidePanel() {
  engine::Handle<ShopManager> self(this);
  RequestInterstitial(
      [self] {
        if (ShopManager* shop = self.Get()) shop->StartRoutine(shop->HideThenFreeCoins());
      },
      InterstitialPositionType::NoThanks);
}

void ShopManager::HideAndFreeCoin() { StartRoutine(HideThenFreeCoins()); }

engine::Routine ShopManager::HideThenFreeCoins() {
  Hide();
  // The wait overlaps the slide out: 0.5 s against 0.3 s, so the free-coins panel comes up about
  // 0.2 s after the shop has left.
  co_await engine::Wait(kFreeCoinsDelay);
  if (GetFreeCoins* panel = GetFreeCoins::instance()) panel->ShowPanel({});
}

void ShopManager::EnablePanel(bool enabled) {
  if (enabled) {
    ShowPanel();
  } else {
    Hide();
  }
}

void ShopManager::FreeCoin() {
  engine::Handle<ShopManager> self(this);
  const auto notAvailable = [] {
    SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kVideoNotAvailable));
  };
  RequestRewardedVideo(
      notAvailable,
      [self, notAvailable](bool rewarded) {
        if (!rewarded) {
          notAvailable();
          return;
        }
        if (ShopManager* shop = self.Get()) shop->FreeCoin(kFreeCoins, true);
      },
      RewardedPositionType::FreeCoin);
}

void ShopManager::FreeCoin(int amount, bool toShop) {
  // The payment comes before the effect and does not depend on it: without an effect manager the
  // coins are paid and nothing flies.
  GetFreeCoins::PayFreeCoins(amount);
  CollectingEffectManager* coins = CollectingEffectManager::Instance();
  if (!coins) return;
  if (toShop) {
    coins->EmitCoin(amount, {});
  } else {
    coins->EmitCoinFreeCoin(amount);
  }
}

}  // namespace lexitro
