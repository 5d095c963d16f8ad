#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "ui/RatingChoice.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The rating prompt: one to five stars, then a thank-you in this run and every later one. Five stars
// also open the game's page in the store and leave the prompt open. Slides down from 2500 to 120.
class RateUs : public SceneSingleton<RateUs> {
 public:
  static constexpr float kShownY = 120;
  static constexpr float kRestY = 2500;
  static constexpr float kSlide = 0.3f;  // seconds
  static constexpr engine::Color kLitStar{255, 196, 28, 255};
  static constexpr engine::Color kUnlitStar{210, 214, 222, 255};

  // --- scene data
  engine::Handle<engine::Button> openRateUsScreen;
  engine::Handle<engine::Button> closeRateUsScreen;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::Handle<engine::GameObject> containerRectTransform;  // the body, which slides
  engine::Handle<engine::GameObject> btnRate;                  // a Button; its action is Rate
  std::vector<engine::Handle<engine::GameObject>> imgStar;     // five Buttons with an Image each
  // One star picture, tinted lit or unlit.
  engine::Color star = kLitStar;
  engine::Color staroff = kUnlitStar;
  engine::Handle<engine::Text> textAfterRating;
  engine::Handle<engine::Text> textBeforeRating;

  void ShowRateUsScreen();
  void HideRateUsScreen();
  void SetStart(int index);
  void Rate();
  void EnableStarButtonsAndRatingButton(bool enable);
  void EnableTextAfterRating(bool enable);

  int currentRateIndex() const { return choice_.selected(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Slide(float y, float alpha);
  void PaintStars();
  void OpenStorePage();

  RatingChoice choice_;  // the selected star, RatingChoice::kNone until one is chosen
  ButtonWiring wiring_;
};

// Shown when no store page can be opened (a desktop has no store app).
inline constexpr const char* kStoreNotOpened = "Could not open the store page";

}  // namespace lexitro
