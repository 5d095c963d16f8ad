/*
 * Runs the rating popup's buttons and looks, while choice_ holds the selected star and decides
 * what a submit does. A star press changes choice_ and repaints the stars; the rate button submits
 * it, and the outcome picks between closing, thanking and closing, or thanking and opening the
 * store page. The buttons are wired while the component is enabled, and Start places the body at
 * rest and picks stars or thank-you line.
 */
#include "ui/RateUs.h"

#include <string>

#include "core/GameManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UrlOpener.h"
#include "services/BuildSettings.h"
#include "services/GameAnalytics.h"
#include "ui/PopupSlide.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void RateUs::Start() {
  if (engine::GameObject* body = containerRectTransform.Get()) body->transform().SetAnchoredPositionY(kRestY);
  const bool rated = RatingThanksShown();
  EnableTextAfterRating(rated);
  EnableStarButtonsAndRatingButton(!rated);
  PaintStars();
}

void RateUs::OnEnable() {
  wiring_.Add(openRateUsScreen.Get(), [this] { ShowRateUsScreen(); });
  wiring_.Add(closeRateUsScreen.Get(), [this] { HideRateUsScreen(); });
  if (engine::GameObject* rate = btnRate.Get()) wiring_.Add(rate->GetComponent<engine::Button>(), [this] { Rate(); });
  for (std::size_t i = 0; i < imgStar.size(); ++i) {
    if (engine::GameObject* s = imgStar[i].Get()) {
      // The index is captured by value, so a button passes its own place in imgStar. The list must
      // therefore run in rating order, lowest star first.
      wiring_.Add(s->GetComponent<engine::Button>(), [this, i] { SetStart(static_cast<int>(i)); });
    }
  }
}

void RateUs::OnDisable() { wiring_.RemoveAll(); }

void RateUs::Slide(float y, float alpha) { 
  SlidePopup(containerRectTransform.Get(), _canvasGroup.Get(), {.y = y, .alpha = alpha, .seconds = kSlide});
}

void RateUs::ShowRateUsScreen() {
  if (GameManager* game = GameManager::instance()) game->PlayItemSound();
  Slide(kShownY, 1);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
  SingletonObject::Instance().PostEvent(EventID::ShowPopup);
}

void RateUs::HideRateUsScreen() {
  Slide(kRestY, 0);
  // Set at once, not when the slide ends, so the leaving popup does not hold up presses for its
  // 0.3 s.
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

void RateUs::SetStart(int index) {
  choice_.SetStar(index);
  PaintStars();
}

void RateUs::PaintStars() {
  for (std::size_t i = 0; i < imgStar.size(); ++i) {
    engine::GameObject* s = imgStar[i].Get();
    engine::Image* picture = s ? s->GetComponent<engine::Image>() : nullptr;
    // With index 2 chosen, stars 0, 1 and 2 get the lit tint and 3 and 4 the unlit one.
    if (picture) picture->SetColor(choice_.StarLit(static_cast<int>(i)) ? star : staroff);
  }
}

void RateUs::Rate() {
  const RateOutcome outcome = choice_.Submit();
  // Nothing was rated, so the stars and the button stay in place for the next opening.
  if (outcome == RateOutcome::ClosedUnrated) {
    HideRateUsScreen();
    return;
  }
  if (GameManager* game = GameManager::instance()) game->PlayItemSound();
  EnableStarButtonsAndRatingButton(false);
  EnableTextAfterRating(true);
  if (outcome == RateOutcome::RatedFiveStars) {
    engine::Log::Debug(BuildSettings::Current().productName);
    OpenStorePage();
    GameAnalytics::LogRateUs5Stars();
    // Returning here skips the hide below, so the thank-you line is still up until the close
    // button is pressed.
    return;
  }
  HideRateUsScreen();
}

void RateUs::OpenStorePage() {
  const std::string address = StorePageAddress(BuildSettings::Current().packageId);
  // A failure only brings up a toast; Rate logs the five stars either way.
  if (engine::GetUrlOpener().Open(address) != engine::OpenResult::Opened) {
    SingletonObject::Instance().PostEvent(EventID::ShowToast, std::string(kStoreNotOpened));
  }
}

void RateUs::EnableStarButtonsAndRatingButton(bool enable) {
  for (auto& handle : imgStar) {
    engine::GameObject* s = handle.Get();
    if (!s) continue;
    if (auto* button = s->GetComponent<engine::Button>()) button->SetInteractable(enable);
    s->SetActive(enable);
  }
  if (engine::Text* request = textBeforeRating.Get()) request->gameObject().SetActive(enable);
  if (engine::GameObject* rate = btnRate.Get()) rate->SetActive(enable);
}

void RateUs::EnableTextAfterRating(bool enable) {
  if (engine::Text* thanks = textAfterRating.Get()) thanks->gameObject().SetActive(enable);
}

}  // namespace lexitro
