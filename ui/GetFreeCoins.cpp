/*
 * Offers coins for a rewarded video and pays them. ShowPanel slides the body in and starts the
 * timer of the no-thanks button. That button requests an interstitial whose callback hides the
 * panel, while the claim button requests a video whose reward leads to FreeCoin, which pays,
 * starts the coin flight and hides the panel. The ad callbacks hold a handle instead of a bare
 * pointer, so they can tell when the panel is gone.
 */
#include "ui/GetFreeCoins.h"

#include <string>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "services/GameAnalytics.h"
#include "ui/AdRequests.h"
#include "ui/CollectingEffectManager.h"
#include "ui/PopupSlide.h"
#include "vocab/CommonFunctions.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

// The scene's parts are given after the component wakes: set them up here.
void GetFreeCoins::Start() {
  if (engine::GameObject* body = containerRectTransform.Get()) body->transform().SetAnchoredPositionY(kRestY);
  // A panel already shown by this time keeps its alpha and its raycasts.
  if (engine::CanvasGroup* group = FreeCoinsCanvasGroup.Get(); group && !shown_) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  }
}

void GetFreeCoins::OnEnable() {
  wiring_.Add(noThankBtn.Get(), [this] { HidePanel(); });
  wiring_.Add(ClaimBtn.Get(), [this] { PlayAdsToClaim(); });
}

void GetFreeCoins::OnDisable() { wiring_.RemoveAll(); }

void GetFreeCoins::Slide(float y, float alpha) {
  SlidePopup(containerRectTransform.Get(), FreeCoinsCanvasGroup.Get(),
             {.y = y, .alpha = alpha, .seconds = slideDuration});
}

void GetFreeCoins::ShowPanel(const std::any&) {
  if (engine::Button* b = noThankBtn.Get()) b->gameObject().SetActive(false);
  Slide(kShownY, 1);
  if (engine::CanvasGroup* group = FreeCoinsCanvasGroup.Get()) group->SetBlocksRaycasts(true);
  shown_ = true;
  // Without this stop, a panel opened again after 2 s would get its no-thanks button 1 s later,
  // from the first timer.
  StopRoutine(noThanksTimer_);
  noThanksTimer_ = StartRoutine(ShowNoThanksAfter(kNoThanksDelay));
  SingletonObject::Instance().PostEvent(EventID::ShowPopup);
}

engine::Routine GetFreeCoins::ShowNoThanksAfter(float seconds) {
  co_await engine::Wait(seconds);
  if (engine::Button* b = noThankBtn.Get()) b->gameObject().SetActive(true);
}

void GetFreeCoins::HidePanel() {
  // Hiding is left to the callback, so the panel stays up until the request calls back.
  engine::Handle<GetFreeCoins> self(this);
  RequestInterstitial(
      [self] {
        if (GetFreeCoins* panel = self.Get()) panel->Hide();
      },
      InterstitialPositionType::NoThanks);
}

void GetFreeCoins::Hide() {
  StopRoutine(noThanksTimer_);
  Slide(kRestY, 0);
  // Goes off at once rather than after the slide, so a panel on its way out takes no more taps.
  if (engine::CanvasGroup* group = FreeCoinsCanvasGroup.Get()) group->SetBlocksRaycasts(false);
  shown_ = false;
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

void GetFreeCoins::PlayAdsToClaim() {
  engine::Handle<GetFreeCoins> self(this);
  RequestRewardedVideo(
      [] { SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kVideoNotAvailable)); },
      [self](bool rewarded) {
        if (!rewarded) {
          SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kVideoNotAvailable));
          return;
        }
        if (GetFreeCoins* panel = self.Get()) panel->FreeCoin(kFreeCoins);
      },
      RewardedPositionType::FreeCoin);
}

void GetFreeCoins::PayFreeCoins(int amount) {
  UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), amount));
  UserData::SetTotalCoin(SaturatingAdd(UserData::TotalCoin(), amount));
  engine::Log::Debug("free coin success");
  GameAnalytics::LogEarnVirtualCurrency(amount, "reward_video", "coin", UserData::CurrentLevel());
}

void GetFreeCoins::FreeCoin(int amount) {
  // Paid before the flight is chosen, so the balance rises even when there is no effect manager.
  PayFreeCoins(amount);
  const GameManager* game = GameManager::instance();
  if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
    if (game && game->currentScreen() == GameScreen::PlayScreen) {
      coins->EmitCoinPlayScene(amount);
    } else {
      coins->EmitCoinFreeCoin(amount);
    }
  }
  Hide();
}

}  // namespace lexitro
