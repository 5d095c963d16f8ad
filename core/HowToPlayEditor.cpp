/*
 * Shows and hides the how-to-play panel and the dimmed hint with its hand, all through one fade
 * helper. Opening the panel hides the hint's words and lifts this object above the dim; closing
 * the panel takes the whole hint down with it. hintShown_ and panelShown_ record what is up, and
 * the panel's fade time depends on panelShown_, so the point at which a method changes it matters.
 */
#include "core/HowToPlayEditor.h"

#include "core/GameManager.h"
#include "core/HighlightsWhenTUT.h"
#include "core/PointerMotion.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"

namespace lexitro {
namespace {

constexpr float kPanelFade = 0.2f;  // seconds
constexpr float kHintFade = 0.4f;   // seconds

// Earlier tweens on the group are killed first, since an older fade still running would go on
// changing the opacity. Blocking switches at once, so a group fading out no longer takes taps.
void Fade(engine::CanvasGroup* group, float alpha, float duration, bool blocks) {
  if (!group) return;
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  group->SetBlocksRaycasts(blocks);
  group->SetInteractable(blocks);
  if (duration <= 0) {
    group->SetAlpha(alpha);
  } else {
    engine::DOFade(*group, alpha, duration)->SetEase(engine::Ease::Linear);
  }
}

void ShowHand(engine::GameObject* hand, bool show) {
  if (!hand) return;
  for (std::size_t i = 0; i < hand->ComponentCount(); ++i) {
    if (auto* motion = dynamic_cast<PointerMotion*>(hand->ComponentAt(i))) {
      if (!show) {
        // StopMove fades the hand out, so the object stays active; switching it off here would cut
        // the fade.
        motion->StopMove();
        return;
      }
      hand->SetActive(true);
      motion->StartMove();
      return;
    }
  }
  hand->SetActive(show);
}

int Wire(const engine::Handle<engine::Button>& button, std::function<void()> action) {
  // An id of 0 stands for no listener, and Unwire skips it.
  return button ? button->onClick.AddListener(std::move(action)) : 0;
}

void Unwire(const engine::Handle<engine::Button>& button, int& id) {
  if (button && id) button->onClick.RemoveListener(id);
  id = 0;
}

}  // namespace

void HowToPlayEditor::OnEnable() {
  openId_ = Wire(openButton, [this] { ShowPanel(); });
  closeId_ = Wire(closeButton, [this] { HidePanel(); });
  continueId_ = Wire(continueButton, [this] { HidePanel(); });
}

void HowToPlayEditor::OnDisable() {
  Unwire(openButton, openId_);
  Unwire(closeButton, closeId_);
  Unwire(continueButton, continueId_);
}

void HowToPlayEditor::Start() {
  // The level's load may have put the hint up before this start; it stays up then.
  if (!hintShown_) HideTut(0);
  if (!panelShown_) FadePanel(0, false);
}

void HowToPlayEditor::ShowTut() {
  // HidePanel also hides the hint, so it has to run before the hint is raised.
  HidePanel();
  Fade(bgCanvasGroup.Get(), 1, kHintFade, true);
  ShowHand(handPointer.Get(), true);
  if (TutorialHint* line = hintLine.Get()) line->ShowColours();
  hintShown_ = true;
}

void HowToPlayEditor::HideTut(float duration) {
  Fade(bgCanvasGroup.Get(), 0, duration, false);
  ShowHand(handPointer.Get(), false);
  if (TutorialHint* line = hintLine.Get()) line->HideColours();
  hintShown_ = false;
}

void HowToPlayEditor::FadePanel(float alpha, bool blocks) {
  // Opening, or closing a panel that is up, takes 0.2 s; hiding one that is not up, as at Start,
  // is immediate.
  Fade(panelCanvasGroup.Get(), alpha, alpha > 0 || panelShown_ ? kPanelFade : 0, blocks);
  for (const auto& part : panelPartGroups) Fade(part.Get(), alpha, alpha > 0 || panelShown_ ? kPanelFade : 0, blocks);
}

void HowToPlayEditor::ShowPanel() {
  if (GameManager* game = GameManager::instance()) game->PlayItemSound();
  FadePanel(1, true);
  // The line sits over the dim, above the panel's layer: it goes as the panel comes.
  if (TutorialHint* line = hintLine.Get()) line->HideColours();
  panelShown_ = true;
  auto* highlight = GetComponent<HighlightsWhenTUT>();
  if (!highlight) highlight = gameObject().AddComponent<HighlightsWhenTUT>();
  highlight->StartHighlights();
}

void HowToPlayEditor::HidePanel() {
  // The fade comes before panelShown_ is cleared, or its duration would be 0.
  FadePanel(0, false);
  panelShown_ = false;
  HideTut(kHintFade);
  if (auto* highlight = GetComponent<HighlightsWhenTUT>()) highlight->EndHighlights();
}

}  // namespace lexitro
