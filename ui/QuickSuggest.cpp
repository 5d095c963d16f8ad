/*
 * Runs the gift box from its floating button to the paid reward. Update steps the timer and shows
 * or hides the button by it. The button opens the panel, a chosen gift brings up the watch button,
 * and a rewarded video leads to ClaimReward, which draws, pays and shows the reward.
 * FinishRewardDisplay then closes the panel, after a delay or on a press. The flags panelShown_,
 * rewardShowing_, adPending_ and claimed_ decide which of these steps may run, so each step checks
 * them first and sets them as it goes.
 */
#include "ui/QuickSuggest.h"

#include <string>

#include "core/CoinFlights.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "engine/prefs/PrefStore.h"
#include "services/GameAnalytics.h"
#include "ui/AdRequests.h"
#include "ui/GetFreeCoins.h"
#include "ui/PanelFeedback.h"
#include "ui/ScreenFocus.h"
#include "vocab/CommonFunctions.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// Drops the group's running fade first, so that two fades never drive one alpha. Input switches at
// once, not at the end of the fade: a group fading out already ignores presses.
void Fade(engine::CanvasGroup* group, float alpha, float duration, bool blocks) {
  if (!group) return;
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  if (duration > 0) {
    engine::DOFade(*group, alpha, duration);
  } else {
    group->SetAlpha(alpha);
  }
  group->SetBlocksRaycasts(blocks);
  group->SetInteractable(blocks);
}

void ShowObject(const engine::Handle<engine::Button>& button, bool show) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(show);
}

}  // namespace

QuickSuggest::QuickSuggest(float intervalTimeShow, float showDuration, float rewardDuration)
    : canConfigIntervalTimeShow(intervalTimeShow),
      canConfigShowDuration(showDuration),
      showRewardDuration(rewardDuration),
      timer_(intervalTimeShow, showDuration) {}

void QuickSuggest::OnEnable() {
  wiring_.Add(openPanelButton.Get(), [this] { ShowQuickSuggestPanel(); });
  wiring_.Add(closeButton.Get(), [this] { HideQuickSuggestPanel(); });
  wiring_.Add(watchAdsButton.Get(), [this] { ShowReward(); });
  wiring_.Add(claimRewardNow.Get(), [this] { FinishRewardDisplay(); });
}

void QuickSuggest::OnDisable() { wiring_.RemoveAll(); }

void QuickSuggest::Start() {
  ShowAll(giftBoxContainer, true);
  ShowAll(rewardContainer, false);
  ShowObject(claimRewardNow, false);
  // A panel opened before Start ran stays open.
  if (!panelShown_) FadePanel(0, 0, false);
  timer_.Start();
  ShowButton(false, true);
}

void QuickSuggest::Update() {
  // Stepped every frame, also while the button is covered by another screen or a popup.
  timer_.Step(engine::Time::Current().deltaTime);
  // The button belongs to the play screen: it goes at once when another screen or a popup covers it.
  const bool free = PlayScreenTakesKeys();
  ShowButton(free && timer_.ButtonShown(), !free);
  if (engine::Image* fill = durationProgress.Get()) fill->SetFillAmount(timer_.Fill());
}

// Fades the button to the wanted state, or sets it at once when `instantly` is true. For example,
// if a popup opens while a hide has reached alpha 0.4, `show` already equals buttonShown_, but the
// instant hide still goes through and sets alpha to 0. On the next frame alpha is 0 and the call
// returns early.
void QuickSuggest::ShowButton(bool show, bool instantly) {
  engine::Button* button = openPanelButton.Get();
  auto* group = button ? button->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  // Repeated every frame: only a change of mind (or a hide that must be instant) restarts the fade.
  if (show == buttonShown_ && !(instantly && !show && group->alpha() > 0)) return;
  buttonShown_ = show;
  Fade(group, show ? 1.0f : 0.0f, instantly ? 0.0f : kButtonFade, show);
  // The bars are switched on and off whole, without the button's fade.
  for (engine::Image* bar : {durationProgressBgr.Get(), durationProgress.Get()}) {
    if (bar) bar->gameObject().SetActive(show);
  }
}

// A button fading out counts as unseen from the first frame, since Fade stops its raycasts at
// once; one fading in counts only once it is more than half opaque.
bool QuickSuggest::buttonSeen() const {
  const engine::Button* button = openPanelButton.Get();
  if (!button || !button->gameObject().activeInHierarchy()) return false;
  return engine::CanvasGroup::EffectiveAlpha(button->gameObject()) > 0.5f &&
         engine::CanvasGroup::AllowsRaycasts(button->gameObject());
}

void QuickSuggest::FadePanel(float alpha, float duration, bool blocks) {
  Fade(canvasGroup.Get(), alpha, duration, blocks);
  for (const auto& part : panelPartGroups) Fade(part.Get(), alpha, duration, blocks);
}

void QuickSuggest::ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool show) {
  for (const auto& object : objects) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
  }
}

void QuickSuggest::ShowQuickSuggestPanel() {
  // Nothing here resets claimed_, so after a claim this object does not open its panel again.
  if (panelShown_ || rewardShowing_ || claimed_) return;
  PlayItemSound();
  FadePanel(1, kPanelFade, true);
  panelShown_ = true;
  ShowObject(closeButton, true);
  ShowAll(rewardContainer, false);
  ShowAll(giftBoxContainer, true);
  SingletonObject::Instance().PostEvent(EventID::ShowPopup);
}

void QuickSuggest::HideQuickSuggestPanel() {
  // While the reward shows, closing is left to FinishRewardDisplay, which also sends the coins
  // flying.
  if (!panelShown_ || rewardShowing_) return;
  FadePanel(0, kPanelFade, false);
  panelShown_ = false;
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

// Tints the gifts and brings up the watch button. The index is not kept: ClaimReward draws from
// rewardList whichever gift was chosen. An index outside the list darkens them all.
void QuickSuggest::ChooseAGift(int index) {
  if (!panelShown_ || rewardShowing_) return;
  PlayItemSound();
  for (std::size_t i = 0; i < giftButtonList.size(); ++i) {
    if (GiftButton* gift = giftButtonList[i].Get()) {
      gift->SetColor(static_cast<int>(i) == index ? normalColor : darkenColor);
    }
  }
  ShowObject(watchAdsButton, true);
}

void QuickSuggest::ShowReward() {
  // One video at a time: a second press while it is asked for or showing does nothing.
  if (adPending_ || claimed_) return;
  adPending_ = true;
  // The answer may come after this object is gone, so the callbacks hold a handle. Both clear
  // adPending_, without which no further video could be asked for.
  engine::Handle<QuickSuggest> self(this);
  RequestRewardedVideo(
      [self] {
        if (QuickSuggest* box = self.Get()) box->adPending_ = false;
        ToastVideoNotAvailable();
      },
      [self](bool rewarded) {
        QuickSuggest* box = self.Get();
        if (box) box->adPending_ = false;
        if (!rewarded) {
          ToastVideoNotAvailable();
          return;
        }
        if (box) box->ClaimReward();
      },
      RewardedPositionType::QuickSuggest);
}

void QuickSuggest::ClaimReward() {
  if (claimed_) return;
  // Checked before claimed_ is set, so an empty list does not use up the claim.
  if (rewardList.empty()) {
    engine::Log::Error("The gift box has no rewards to draw from");
    return;
  }
  claimed_ = true;
  // Draw a reward and show it.
  reward = PickRandom(rewardList);
  if (engine::Image* icon = rewardImage.Get()) icon->SetPicture(reward.icon);
  if (engine::Text* amount = rewardAmount.Get()) amount->SetText("+ " + std::to_string(reward.amount));
  // The reward takes the gift box's place.
  ShowObject(watchAdsButton, false);
  ShowAll(giftBoxContainer, false);
  ShowObject(closeButton, false);
  ShowAll(rewardContainer, true);
  // Given and claimed together: a relaunch must not find the reward given and the day's claim not yet made.
  {
    // Both calls must stay inside this block, as the transaction ends with it.
    engine::PrefTransaction group;
    GiveReward();
    timer_.Claim();
  }
  // The panel lets presses through at once; only the claim-now control above it takes them.
  ShowObject(claimRewardNow, true);
  FadePanel(1, 0, false);
  rewardShowing_ = true;
  display_ = StartRoutine(RewardDisplay());
  // The button that opened the box goes away.
  if (engine::Button* open = openPanelButton.Get()) open->gameObject().SetActive(false);
}

void QuickSuggest::GiveReward() {
  const int amount = reward.amount;
  switch (reward.rewardType) {
    case RewardType::Coins:
      // The coins are stored here, before any animation; the sum stops at the type's limit instead
      // of overflowing.
      UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), amount));
      UserData::SetTotalCoin(SaturatingAdd(UserData::TotalCoin(), amount));
      GameAnalytics::LogEarnVirtualCurrency(amount, "quick_suggest", "coin", UserData::CurrentLevel());
      // Kept for FinishRewardDisplay, which only animates this amount and does not pay it again.
      coinsToFly_ = amount;
      return;
    case RewardType::SkipItem:
    case RewardType::TargetItem:
    case RewardType::SearchItem: {
      const ItemType item = reward.rewardType == RewardType::SkipItem     ? ItemType::Skip
                            : reward.rewardType == RewardType::TargetItem ? ItemType::Target
                                                                          : ItemType::Search;
      if (increaseItemAmount) {
        increaseItemAmount(item, amount);
      } else {
        engine::Log::Error("The gift box cannot give items in this scene");
      }
      return;
    }
  }
}

engine::Routine QuickSuggest::RewardDisplay() {
  co_await engine::Wait(showRewardDuration);
  // Cleared first, so that FinishRewardDisplay does not stop the very routine it is being called
  // from.
  display_ = {};
  FinishRewardDisplay();
}

// Reached from the delay or the claim-now button. Whichever comes first clears rewardShowing_, and
// the other then returns at once.
void QuickSuggest::FinishRewardDisplay() {
  if (!rewardShowing_) return;
  rewardShowing_ = false;
  if (display_) StopRoutine(display_);
  display_ = {};
  // The coins were paid at the claim; the flight counts the play screen's counter up to them.
  if (coinsToFly_ > 0) {
    // With 200 coins and a reward of 50, the stored number is already 250: the flight is given the
    // 50, while without flights the event carries the full 250.
    if (CoinFlights* flights = CoinFlights::Current()) {
      flights->EmitCoinPlayScene(coinsToFly_);
    } else {
      SingletonObject::Instance().PostEvent(EventID::UpdateCoin, UserData::CoinNumber());
    }
    coinsToFly_ = 0;
  }
  FadePanel(0, kRewardFadeOut, false);
  ShowObject(claimRewardNow, false);
  panelShown_ = false;
  // Answers the ShowPopup posted when the panel opened, as HideQuickSuggestPanel does when it
  // closes without a reward.
  SingletonObject::Instance().PostEvent(EventID::HidePopup);
}

}  // namespace lexitro
