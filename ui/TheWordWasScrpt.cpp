#include "ui/TheWordWasScrpt.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "data/FirstShareReward.h"
#include "data/UserData.h"
#include "engine/Log.h"
#include "services/GameAnalytics.h"
#include "ui/AdRequests.h"
#include "ui/AnswerPanelAmounts.h"
#include "ui/CollectingEffectManager.h"
#include "ui/GetFreeCoins.h"
#include "ui/PanelFeedback.h"
#include "ui/PopupSlide.h"
#include "ui/ShareSocial.h"
#include "ui/StatsPanelView.h"
#include "ui/UserProfile.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// Captures no panel: the profile and the coin effect are looked up when the sheet closes, and a
// missing one is skipped while the rest still runs.
void FirstShareCallback() {
  // A trace that the share came back.
  engine::Log::Debug("Share callback");
  // Reward and flag in one stored group. Each screen hands out its own callback: only the first to run pays.
  if (!PayFirstShareReward()) return;
  // Tell the screens the first share is paid.
  SingletonObject::Instance().PostEvent(EventID::FirstShare);
  // The profile no longer offers a reward for sharing.
  if (UserProfile* profile = UserProfile::instance()) profile->DisableRewardTextAfterShare();
  // Coins fly to the counter.
  if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
    coins->EmitCoinWordWas(TheWordWasScrpt::kFirstShareCoins);
  }
  // Report the coins earned.
  GameAnalytics::LogEarnVirtualCurrency(TheWordWasScrpt::kFirstShareCoins, "first_share", "coin",
                                        UserData::CurrentLevel());
}

}  // namespace

void TheWordWasScrpt::Start() {
  // ShowPanel may have run before this Start; hiding the panel now would leave it invisible while
  // it counts as shown.
  if (shown_) return;
  if (engine::CanvasGroup* group = TheWordWasCanvasGroup.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
  }
}

void TheWordWasScrpt::OnEnable() {
  const auto wire = [this](const engine::Handle<engine::Button>& button, void (TheWordWasScrpt::*action)()) {
    wiring_.Add(button.Get(), [this, action] {
      if (GameManager* game = GameManager::instance()) game->PlayItemSound();
      (this->*action)();
    });
  };
  wire(playAgainButton, &TheWordWasScrpt::PlayAgain);
  wire(DoubleCoinBtn, &TheWordWasScrpt::EarnDoubleCoins);
  wire(shareButton, &TheWordWasScrpt::Share);
}

void TheWordWasScrpt::OnDisable() { wiring_.RemoveAll(); }

void TheWordWasScrpt::Fade(float alpha) {
  engine::CanvasGroup* group = TheWordWasCanvasGroup.Get();
  SlidePopup(nullptr, group, {.alpha = alpha, .seconds = kFade});
  if (group) group->SetBlocksRaycasts(alpha > 0);
}

void TheWordWasScrpt::ShowPanel() {
  Fade(1);
  shown_ = true;
  // A request left unanswered from an earlier showing would otherwise keep all three buttons
  // refusing presses.
  adPending_ = false;
  ShowUserStats();
  // The panel stays active while hidden, so its definition would still be the first loss's.
  if (AnswerDefinitionView* view = definition.Get()) view->ShowCurrentAnswer();
}

void TheWordWasScrpt::ShowUserStats(const std::any&) {
  // The answer and the coins on offer, single and doubled.
  const AnswerPanelAmounts amounts = AnswerPanelAmountsFor(UserData::ScoreNumber());
  // Kept for DoubleCoinRewarded, which reports it to analytics; the offered amount is only
  // displayed here.
  coinAmount = amounts.single;
  if (engine::CanvasGroup* badge = x2CanvasGroup.Get()) badge->SetAlpha(amounts.x2Badge ? 1.0f : 0.0f);
  SetText(Ans, UserData::CurrentWord());
  SetText(RoundCoins, std::to_string(amounts.single));
  SetText(DoubleRoundCoinsText, std::to_string(amounts.offered));
  // The round's statistics: words guessed, the guess bars and the win rate.
  const StatsPanelView view = RoundStatsView();
  SetText(RoundWordGuess, view.wordsGuessed);
  for (std::size_t i = 0; i < view.bars.size(); ++i) {
    // The two lists are checked separately, so a scene with fewer texts or sliders than rows just
    // leaves the surplus rows out.
    if (i < wordGuess.size()) SetText(wordGuess[i], view.bars[i].text);
    if (i < sliderList.size()) {
      if (engine::Slider* bar = sliderList[i].Get()) bar->SetValueWithoutNotify(view.bars[i].fill);
    }
  }
  SetText(RoundWinRate, view.winRate);
}

// Hide clears shown_, so a second press during the fade fails TakesPresses and cannot restart, and
// so pay, again. The flag given to Restart tells the plain payment (false) from the doubled one
// (true).
void TheWordWasScrpt::PlayAgain() {
  if (!TakesPresses()) return;
  if (GameManager* game = GameManager::instance()) game->Restart(false);
  Hide();
}

void TheWordWasScrpt::PlayAgainAfterDouble() {
  if (!TakesPresses()) return;
  if (GameManager* game = GameManager::instance()) game->Restart(true);
  Hide();
}

void TheWordWasScrpt::Hide() {
  Fade(0);
  shown_ = false;
}

void TheWordWasScrpt::HidePanel() {
  engine::Handle<TheWordWasScrpt> self(this);
  RequestInterstitial(
      [self] {
        if (TheWordWasScrpt* panel = self.Get()) panel->Hide();
      },
      InterstitialPositionType::NoThanks);
}

void TheWordWasScrpt::EarnDoubleCoins() {
  if (!TakesPresses()) return;
  // Set before the request, because a callback that ran at once would clear it first and this line
  // would then block the buttons.
  adPending_ = true;
  engine::Handle<TheWordWasScrpt> self(this);
  RequestRewardedVideo(
      [self] {
        if (TheWordWasScrpt* panel = self.Get()) panel->adPending_ = false;
        ToastVideoNotAvailable();
      },
      [self](bool rewarded) {
        TheWordWasScrpt* panel = self.Get();
        if (!panel) return;
        // Must come before the calls below: DoubleCoinRewarded and PlayAgain both begin with
        // TakesPresses and would return without doing anything.
        panel->adPending_ = false;
        if (rewarded) {
          panel->DoubleCoinRewarded();
          return;
        }
        ToastVideoNotAvailable();
        // An unrewarded video still ends the round, with the single payment. When no video could
        // be requested the panel stays open instead, and the player can choose again.
        panel->PlayAgain();
      },
      RewardedPositionType::XReward);
}

void TheWordWasScrpt::DoubleCoinRewarded() {
  if (!TakesPresses()) return;
  // The analytics figure is this floor-raised single amount, while the payment doubles the score.
  coinAmount = std::max(coinAmount, minimumCoinEarnEachLevel);
  // Pay double and start the next round.
  PlayAgainAfterDouble();
  // Report the coins earned.
  GameAnalytics::LogEarnVirtualCurrency(coinAmount, "earn_double", "coin", UserData::CurrentLevel());
}

void TheWordWasScrpt::Share() {
  if (!TakesPresses()) return;
  ShareGameInfo(ShareReward());
}

// An empty function shares without a reward. This check is made as the sheet opens, so
// FirstShareCallback checks again as it closes, in case another screen's share was paid in
// between.
std::function<void()> TheWordWasScrpt::ShareReward() {
  if (UserData::HasFirstShare()) return {};
  static const std::function<void()> callback = FirstShareCallback;
  return callback;
}

}  // namespace lexitro
