#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/GuessEvaluation.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/AnswerDefinitionView.h"
#include "ui/ButtonWiring.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// The answer panel that closes a lost round: the answer, the round's statistics, and the round's
// coins paid once by play-again or doubled for a rewarded video; sharing pays a first-share reward.
class TheWordWasScrpt : public SceneSingleton<TheWordWasScrpt> {
 public:
  static constexpr int minimumCoinEarnEachLevel = kMinimumCoinEarnEachLevel;
  static constexpr int kFirstShareCoins = 200;
  static constexpr float kFade = 0.3f;  // seconds

  // --- scene data
  engine::Handle<engine::Button> playAgainButton;
  engine::Handle<engine::Button> DoubleCoinBtn;  // bound to EarnDoubleCoins
  engine::Handle<engine::Button> shareButton;
  engine::Handle<engine::CanvasGroup> TheWordWasCanvasGroup;
  engine::Handle<engine::CanvasGroup> x2CanvasGroup;
  engine::Handle<engine::Text> Ans, RoundCoins, DoubleRoundCoinsText, RoundWordGuess, RoundWinRate;
  engine::Handle<AnswerDefinitionView> definition;  // the answer's meaning under it
  std::vector<engine::Handle<engine::Text>> wordGuess;     // six counts, 1 to 6 guesses
  std::vector<engine::Handle<engine::Slider>> sliderList;  // the same six as bars of 0 to 1

  int coinAmount = 0;  // the single payment, as of the last ShowPanel

  void ShowPanel();
  void ShowUserStats(const std::any& param = {});
  void PlayAgain();
  void PlayAgainAfterDouble();
  void Hide();
  // A NoThanks interstitial, then Hide; pays nothing.
  void HidePanel();
  void EarnDoubleCoins();
  void DoubleCoinRewarded();
  void Share();
  // The first-share callback until the first share has been paid, then none.
  static std::function<void()> ShareReward();

  bool shown() const { return shown_; }
  // A double-coins video asked for and not answered yet.
  bool adPending() const { return adPending_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The buttons act while the panel shows, and not while its video is under way: the round is
  // paid once.
  bool TakesPresses() const { return shown_ && !adPending_; }
  void Fade(float alpha);

  bool shown_ = false;
  bool adPending_ = false;
  ButtonWiring wiring_;
};

}  // namespace lexitro
