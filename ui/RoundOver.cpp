/*
 * Drives the panel that offers another try after a lost round. ShowPanel opens a showing and
 * starts the timer for the no-thanks button; the showing ends in NoThank, which records the loss
 * and opens the answer panel, or in a rewarded video, which lets play go on. shown_ and adPending_
 * together decide whether a press counts, and the video's callbacks return to the same methods.
 */
#include "ui/RoundOver.h"

#include <string>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "ui/AdRequests.h"
#include "ui/GetFreeCoins.h"
#include "ui/PanelFeedback.h"
#include "ui/PopupSlide.h"
#include "ui/TheWordWasScrpt.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void RoundOver::OnAwake() { BecomeCurrent(); }

// The scene's parts are given after the component wakes: the resting place is set here.
void RoundOver::Start() {
  // If ShowPanel ran before Start, resetting here would put an open panel back at rest.
  if (shown_) return;
  if (engine::GameObject* body = containerRectTransform.Get()) body->transform().SetAnchoredPositionY(kRestY);
  if (engine::CanvasGroup* group = roundOverCanvasGroup.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  }
}

void RoundOver::OnEnable() {
  wiring_.Add(noThankBtn.Get(), [this] {
    PlayItemSound();
    NoThank();
  });
  wiring_.Add(tryAgainBtn.Get(), [this] {
    PlayItemSound();
    TryAgain();
  });
}

void RoundOver::OnDisable() { wiring_.RemoveAll(); }

void RoundOver::Slide(float y, float alpha) {
  SlidePopup(containerRectTransform.Get(), roundOverCanvasGroup.Get(),
             {.y = y, .alpha = alpha, .seconds = kSlide});
}

void RoundOver::ShowPanel() {
  // Slide the panel in; it takes presses.
  engine::Log::Warning("Round over: ShowPanel");
  Slide(kShownY, 1);
  if (engine::CanvasGroup* group = roundOverCanvasGroup.Get()) group->SetBlocksRaycasts(true);
  shown_ = true;
  adPending_ = false;
  // The no-thanks text comes later; the other panels hear of the popup.
  NoThankTextAppearAfter(kNoThanksDelay);
  SingletonObject::Instance().PostEvent(EventID::ShowPopup);
}

void RoundOver::HidePanel() {
  Slide(kRestY, 0);
  if (engine::CanvasGroup* group = roundOverCanvasGroup.Get()) group->SetBlocksRaycasts(false);
  // From here TakesPresses refuses both buttons, even while the panel is still sliding out.
  shown_ = false;
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

void RoundOver::NoThankTextAppearAfter(float delay) {
  engine::CanvasGroup* group = nothanksCanvasGroup.Get();
  if (!group) return;
  // A timer left from an earlier showing must not bring the button in early.
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  engine::Handle<engine::CanvasGroup> handle(group);
  // A fade from 0 to 0 changes nothing visible and serves as the timer. With a delay of 5 the
  // button takes presses at 5 s and is fully drawn at 5.3 s.
  engine::DOFade(*group, 0, delay)->OnComplete([handle] {
    engine::CanvasGroup* g = handle.Get();
    if (!g) return;
    engine::DOFade(*g, 1, kNoThanksFadeIn);
    g->SetBlocksRaycasts(true);
    g->SetInteractable(true);
  });
}

void RoundOver::NoThank() {
  if (!TakesPresses()) return;
  if (GameManager* game = GameManager::instance()) game->LostLevel(true);
  if (TheWordWasScrpt* answer = TheWordWasScrpt::instance()) answer->ShowPanel();
  HidePanel();
}

void RoundOver::TryAgain() {
  if (!TakesPresses()) return;
  // Set before the request, so that a callback that runs straight away clears it last.
  adPending_ = true;
  engine::Handle<RoundOver> self(this);
  RequestRewardedVideo(
      [self] {
        RoundOver* panel = self.Get();
        if (!panel) return;
        // Must be cleared before NoThank, which would otherwise refuse to act and leave the panel
        // up.
        panel->adPending_ = false;
        ToastVideoNotAvailable();
        panel->NoThank();
      },
      [self](bool rewarded) {
        RoundOver* panel = self.Get();
        if (!panel) return;
        panel->adPending_ = false;
        // A video that ends without a reward counts as declining.
        if (!rewarded) {
          ToastVideoNotAvailable();
          panel->NoThank();
          return;
        }
        if (GameManager* game = GameManager::instance()) game->KeepPlaying();
        panel->HidePanel();
      },
      RewardedPositionType::TryAgain);
}

}  // namespace lexitro
