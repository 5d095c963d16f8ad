#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "ui/ButtonWiring.h"
#include "ui/GiftBoxTimer.h"
#include "ui/GiftButton.h"
#include "vocab/RewardDetails.h"
#include "vocab/SceneSingleton.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

// The gift box: a floating button that shows on the play screen from time to time with a filling bar,
// and the panel it opens, where the player chooses a gift and watches a rewarded video for a reward
// drawn from `rewardList`. After a claim no gift box comes back that day.
class QuickSuggest : public SceneSingleton<QuickSuggest> {
 public:
  static constexpr float kButtonFade = 0.3f;      // seconds
  static constexpr float kPanelFade = 0.2f;
  static constexpr float kRewardFadeOut = 0.3f;

  QuickSuggest(float intervalTimeShow, float showDuration, float rewardDuration);

  // --- scene data
  engine::Handle<engine::Button> openPanelButton;       // its object carries its own canvas group
  engine::Handle<engine::Button> closeButton;
  engine::Color darkenColor{128, 128, 128, 255};        // the gifts not chosen
  engine::Color normalColor = engine::Color::White();   // the gift chosen
  // The panel's parts are its siblings (they keep short paths), so each container is a list of them.
  std::vector<engine::Handle<engine::GameObject>> giftBoxContainer;
  std::vector<engine::Handle<engine::GameObject>> rewardContainer;
  std::vector<engine::Handle<GiftButton>> giftButtonList;
  engine::Handle<engine::Button> watchAdsButton;
  engine::Handle<engine::Image> rewardImage;
  engine::Handle<engine::Text> rewardAmount;
  const float canConfigIntervalTimeShow;
  const float canConfigShowDuration;
  const float showRewardDuration;
  engine::Handle<engine::Image> durationProgressBgr, durationProgress;
  std::vector<RewardDetails> rewardList;
  RewardDetails reward;
  engine::Handle<engine::CanvasGroup> canvasGroup;  // the panel's
  std::vector<engine::Handle<engine::CanvasGroup>> panelPartGroups;  // the siblings', faded with it
  // Outside the panel, which takes no input while the reward shows: it ends the display early.
  engine::Handle<engine::Button> claimRewardNow;
  // The hint items' count, raised by a reward of items (the items' manager of the scene).
  std::function<void(ItemType, int)> increaseItemAmount;

  void ShowQuickSuggestPanel();
  void HideQuickSuggestPanel();
  void ChooseAGift(int index);
  void ShowReward();
  void ClaimReward();
  void ShowQuickSuggestButtonAfter(float delay) { timer_.ShowButtonAfter(delay); }
  // A level given a new answer (not a restored board).
  void LevelSetUp(int level) { timer_.LevelSetUp(level); }

  const GiftBoxTimer& timer() const { return timer_; }
  bool panelShown() const { return panelShown_; }
  bool rewardShowing() const { return rewardShowing_; }
  // Whether the player sees the button and can press it now.
  bool buttonSeen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void ShowButton(bool show, bool instantly);
  void FadePanel(float alpha, float duration, bool blocks);
  void GiveReward();
  engine::Routine RewardDisplay();
  void FinishRewardDisplay();
  static void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool show);

  GiftBoxTimer timer_;
  engine::RoutineHandle display_;
  int coinsToFly_ = 0;
  bool buttonShown_ = true;  // so that the start's hide takes effect
  bool panelShown_ = false;
  bool rewardShowing_ = false;
  bool adPending_ = false;
  bool claimed_ = false;
  ButtonWiring wiring_;
};

}  // namespace lexitro
