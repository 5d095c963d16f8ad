#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace engine {
class Scene;
}

namespace lexitro::mediation {

// The local SDK's full-screen ad: a house ad for Lexitro that counts down in real time (frozen game
// time does not stop it) and plays a few frames of a guessed word. The close button ends it at any
// time; a rewarded ad has earned its reward only once the countdown has run out. Its call to action
// closes an interstitial at once, as a player who wants to play expects; on a rewarded video it waits
// for the reward, and says so when pressed before.
class LocalAdOverlay : public engine::Component {
 public:
  enum class Kind { Interstitial, Rewarded };
  struct Callbacks {
    std::function<void()> completed;  // the countdown ran out (once)
    std::function<void()> closed;     // the close button (once); the overlay goes with it
    std::function<void()> clicked;    // the call to action was pressed
  };

  LocalAdOverlay(Kind kind, double seconds, Callbacks callbacks);

  Kind kind() const { return kind_; }
  double remaining() const { return remaining_; }
  bool completed() const { return completed_; }
  // The countdown runs out now.
  void Finish();
  // As the close button.
  void Close();
  // The call to action ("PLAY FREE").
  void Click();

  // Parts made by BuildAdOverlay.
  engine::Handle<engine::Text> countdownText;
  engine::Handle<engine::Text> hintText;  // the line under the card
  engine::Handle<engine::Image> progressFill;
  engine::Handle<engine::GameObject> callToAction;
  std::vector<engine::Handle<engine::Image>> tiles;
  std::vector<engine::Handle<engine::Text>> tileLetters;

  static constexpr const char* kRewardHint = "Watch to the end to earn your reward";
  static constexpr const char* kLockedHint = "PLAY FREE opens once the reward is earned";
  static constexpr const char* kEarnedHint = "Reward earned";

  static constexpr int kFrames = 4;
  static constexpr double kFrameSeconds = 0.6;

 protected:
  void Update() override;

 private:
  void ShowFrame(int frame);
  void RefreshCountdown();
  void Complete();

  Kind kind_;
  double length_;
  double remaining_;
  double shownFor_ = 0;  // real seconds on screen, for the animation
  int frame_ = -1;
  bool completed_ = false;
  bool closed_ = false;
  Callbacks callbacks_;
};

// Builds "AdOverlay" over everything in `scene` ("AdOverlay/Close", "AdOverlay/Countdown", ...).
LocalAdOverlay* BuildAdOverlay(engine::Scene& scene, LocalAdOverlay::Kind kind, double seconds,
                               LocalAdOverlay::Callbacks callbacks);

// The adaptive banner strip at the bottom of the screen, "AdBanner"; a press on it is a click.
engine::GameObject* BuildAdBanner(engine::Scene& scene, std::function<void()> clicked);

// Height of the banner in reference units.
inline constexpr float kBannerHeight = 150;

}  // namespace lexitro::mediation
