#include "ui/UserProfile.h"

#include "core/GameManager.h"
#include "data/FirstShareReward.h"
#include "data/UserData.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/TweenManager.h"
#include "services/GameAnalytics.h"
#include "ui/AdRequests.h"
#include "ui/CollectingEffectManager.h"
#include "ui/ShareSocial.h"
#include "ui/StatsPanelView.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void UserProfile::OnAwake() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

// The scene's parts are given after the component wakes: read them here.
void UserProfile::Start() {
  // Parks the screen off to the left, transparent and closed to input, until ShowUserProfileScreen
  // brings it in.
  transform().SetAnchoredPositionX(kRestX);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
  // A reward paid in an earlier run posts no event in this one, so the note is hidden from the
  // stored flag.
  if (UserData::HasFirstShare()) DisableRewardTextAfterShare();
}

void UserProfile::OnEnable() {
  wiring_.Add(openUserProfileBtn.Get(), [this] { ShowUserProfileScreen(); });
  wiring_.Add(closeUserProfileBtn.Get(), [this] { HideUserProfileScreen(); });
  wiring_.Add(shareButton.Get(), [this] { Share(); });
  // A first share made from the answer panel hides the note here too.
  SingletonObject::Instance().RegisterListener(EventID::FirstShare, Listener::Of(this, &UserProfile::OnFirstShare));
}

void UserProfile::OnDisable() {
  wiring_.RemoveAll();
  SingletonObject::Instance().RemoveListener(EventID::FirstShare, Listener::Of(this, &UserProfile::OnFirstShare));
}

void UserProfile::OnFirstShare(const std::any&) { DisableRewardTextAfterShare(); }

void UserProfile::Slide(float x, float alpha) {
  // Stops a slide still under way, so that closing during the opening does not leave two tweens
  // setting the same position.
  engine::TweenManager::Current().KillAll(&transform());
  engine::DOAnchorPosX(transform(), x, kSlide);
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  engine::TweenManager::Current().KillAll(static_cast<const engine::Component*>(group));
  engine::DOFade(*group, alpha, kSlide);
  const bool shown = alpha > 0;
  // Input switches at the start of the slide: with alpha 0 the screen below can take presses while
  // this one is still moving out.
  group->SetBlocksRaycasts(shown);
  group->SetInteractable(shown);
}

void UserProfile::ShowUserProfileScreen() {
  if (GameManager* game = GameManager::instance()) {
    // A second opening while shown must not remember the profile as the screen to go back to.
    if (!shown_) previousScreen = game->currentScreen();
    game->SetCurrentScreen(GameScreen::UserProfile);
    game->PlayItemSound();
  }
  shown_ = true;
  Slide(0, 1);
  // Filled at each opening, since rounds played since the last one change the counts.
  FillStatistics();
}

void UserProfile::HideUserProfileScreen() {
  // A second press during the slide out neither asks for another ad nor changes the screen again.
  if (!shown_) return;
  shown_ = false;
  if (GameManager* game = GameManager::instance()) {
    game->PlayItemSound();
    game->SetCurrentScreen(previousScreen);
  }
  Slide(kRestX, 0);
  // Asked for last and with an empty callback: the screen is already sliding out and the previous
  // screen restored, so closing does not depend on how the ad ends. The shop's back button does
  // wait for its interstitial.
  RequestInterstitial([] {}, InterstitialPositionType::NoThanks);
}

void UserProfile::FillStatistics() {
  const StatsPanelView view = ProfileStatsView();
  if (engine::Text* words = WordGuess.Get()) words->SetText(view.wordsGuessed);
  if (engine::Text* rate = WinRate.Get()) rate->SetText(view.winRate);
  for (std::size_t i = 0; i < view.bars.size(); ++i) {
    // A row without a matching text or slider in the scene is skipped, each list by its own
    // length.
    if (i < wordGuess.size()) {
      if (engine::Text* count = wordGuess[i].Get()) count->SetText(view.bars[i].text);
    }
    if (i < sliderList.size()) {
      if (engine::Slider* bar = sliderList[i].Get()) bar->SetValueWithoutNotify(view.bars[i].fill);
    }
  }
}

// The sheet plays the item sound as it opens.
void UserProfile::Share() { ShareGameInfo(ShareReward()); }

// The callback captures nothing, so it stays valid if the profile is destroyed while the sheet is
// open. It asks for the instance only after the reward has been paid.
std::function<void()> UserProfile::ShareReward() {
  if (UserData::HasFirstShare()) return {};
  return [] {
    // The answer panel's callback may have paid already: then nothing happens here.
    if (!PayFirstShareReward()) return;
    SingletonObject::Instance().PostEvent(EventID::FirstShare);
    // Called directly as well as through the event, because a disabled profile is not registered
    // for FirstShare.
    if (UserProfile* profile = UserProfile::instance()) profile->DisableRewardTextAfterShare();
    if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
      coins->EmitCoinMenu(kFirstShareReward);
    }
    GameAnalytics::LogEarnVirtualCurrency(kFirstShareReward, "first_share", "coin", UserData::CurrentLevel(), "");
  };
}

// May run twice for one share, by the event and by the direct call; deactivating the note again
// changes nothing.
void UserProfile::DisableRewardTextAfterShare() {
  if (engine::GameObject* note = rewardShareContainer.Get()) note->SetActive(false);
}

}  // namespace lexitro
