#pragma once

#include <any>

#include "core/RoundOverPanel.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The round-over panel, shown when a level's last row is lost: a rewarded video buys another try at
// the same answer; declining (or a video that does not pay) records the loss and opens the answer
// panel. It slides down from 2500 over the popup dim; its no-thanks button shows only after 5 s.
class RoundOver : public SceneSingleton<RoundOver>, public RoundOverPanel {
 public:
  static constexpr float kRestY = 2500;
  static constexpr float kShownY = 0;
  static constexpr float kSlide = 0.3f;           // seconds
  static constexpr float kNoThanksDelay = 5;      // seconds
  static constexpr float kNoThanksFadeIn = 0.3f;  // seconds

  // --- scene data
  engine::Handle<engine::Button> noThankBtn;
  engine::Handle<engine::Button> tryAgainBtn;
  engine::Handle<engine::CanvasGroup> roundOverCanvasGroup;
  engine::Handle<engine::GameObject> containerRectTransform;  // the body, which slides
  engine::Handle<engine::CanvasGroup> nothanksCanvasGroup;

  void ShowPanel() override;
  void ShowPanel(const std::any&) { ShowPanel(); }
  void HidePanel();
  void NoThankTextAppearAfter(float delay);
  void NoThank();
  void TryAgain();

  bool shown() const { return shown_; }
  // A try-again video asked for and not answered yet.
  bool adPending() const { return adPending_; }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The panel's buttons act once per showing, and not while its video is under way.
  bool TakesPresses() const { return shown_ && !adPending_; }
  void Slide(float y, float alpha);

  bool shown_ = false;
  bool adPending_ = false;
  ButtonWiring wiring_;
};

}  // namespace lexitro
