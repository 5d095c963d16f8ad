/*
 * Asks before a reset, with shown_ as the one state that decides whether Confirm counts. The three
 * buttons lead to Ask, Cancel and Confirm, and each of these ends in FadeTo, which sets shown_ and
 * the group's look and input together.
 */
#include "ui/ResetProgressPrompt.h"

#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "ui/PanelFeedback.h"

namespace lexitro {
void ResetProgressPrompt::OnEnable() {
  wiring_.Add(openButton.Get(), [this] { Ask(); });
  wiring_.Add(cancelButton.Get(), [this] { Cancel(); });
  wiring_.Add(confirmButton.Get(), [this] { Confirm(); });
}

void ResetProgressPrompt::OnDisable() { wiring_.RemoveAll(); }

void ResetProgressPrompt::Ask() {
  PlayItemSound();
  FadeTo(1);
}

void ResetProgressPrompt::Cancel() {
  PlayItemSound();
  FadeTo(0);
}

void ResetProgressPrompt::Confirm() {
  // Only an answer to the question shown: a press during the fade out does nothing.
  if (!shown_) return;
  PlayItemSound();
  // Clears shown_ before the reset runs, so a second press cannot run it twice.
  FadeTo(0);
  if (resetProgress) resetProgress();
}

void ResetProgressPrompt::FadeTo(float alpha) {
  shown_ = alpha > 0;
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(g));
  engine::DOFade(*g, alpha, kFade);
  g->SetBlocksRaycasts(shown_);
  g->SetInteractable(shown_);
}

}  // namespace lexitro
