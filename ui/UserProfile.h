#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The profile screen: the all-time statistics, sliding in from the left, and the share of them with
// the first share's reward.
class UserProfile : public SceneSingleton<UserProfile> {
 public:
  static constexpr float kRestX = -1500;
  static constexpr float kSlide = 0.3f;  // seconds

  // --- scene data
  engine::Handle<engine::Button> openUserProfileBtn;
  engine::Handle<engine::Button> closeUserProfileBtn;
  engine::Handle<engine::Button> shareButton;
  std::vector<engine::Handle<engine::Text>> wordGuess;   // wins with 1 to 6 guesses
  std::vector<engine::Handle<engine::Slider>> sliderList;  // the same as shares of all wins
  engine::Handle<engine::GameObject> rewardShareContainer;
  engine::Handle<engine::Text> WordGuess;
  engine::Handle<engine::Text> WinRate;

  // --- taken from its own object
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  GameScreen previousScreen = GameScreen::MainScreen;

  void ShowUserProfileScreen();
  void HideUserProfileScreen();
  void Share();
  // The first share's reward as the share's callback; empty once it has been paid.
  std::function<void()> ShareReward();
  void DisableRewardTextAfterShare();
  // Reads the statistics from the store into the texts and bars.
  void FillStatistics();

  bool shown() const { return shown_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Slide(float x, float alpha);
  void OnFirstShare(const std::any&);

  ButtonWiring wiring_;
  bool shown_ = false;
};

}  // namespace lexitro
