#pragma once

#include <any>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RoutineRunner.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The free-coins panel: 25 coins for a rewarded video, opened by the shop. It slides down to 15 and
// fades in over the popup dim; its no-thanks button shows only after 3 s.
class GetFreeCoins : public SceneSingleton<GetFreeCoins> {
 public:
  static constexpr int kFreeCoins = 25;
  static constexpr float kShownY = 15;
  static constexpr float kRestY = 2500;
  static constexpr float kNoThanksDelay = 3;  // seconds

  // --- scene data
  engine::Handle<engine::Button> noThankBtn;
  engine::Handle<engine::Button> ClaimBtn;  // bound to PlayAdsToClaim
  engine::Handle<engine::CanvasGroup> FreeCoinsCanvasGroup;
  engine::Handle<engine::GameObject> containerRectTransform;  // the body, which slides
  float slideDuration = 0.3f;

  void ShowPanel(const std::any& param = {});
  void HidePanel();
  void Hide();
  void PlayAdsToClaim();
  void FreeCoin(int amount);

  // What both free-coin offers do before their flights: the balance, the log line and the earn log.
  static void PayFreeCoins(int amount);

  bool shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine ShowNoThanksAfter(float seconds);
  void Slide(float y, float alpha);

  engine::RoutineHandle noThanksTimer_;
  ButtonWiring wiring_;
  bool shown_ = false;
};

// The toast of an ad that could not be shown or was closed early.
inline constexpr const char* kVideoNotAvailable = "Video not available";

}  // namespace lexitro
