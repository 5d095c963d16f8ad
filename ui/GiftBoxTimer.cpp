#include "ui/GiftBoxTimer.h"

#include "data/UserData.h"

namespace lexitro {

GiftBoxTimer::GiftBoxTimer(float configuredInterval, float configuredShowDuration)
    : configuredInterval_(configuredInterval),
      configuredShowDuration_(configuredShowDuration),
      showDuration_(configuredShowDuration) {}

void GiftBoxTimer::Start() {
  if (UserData::IsNewDay()) UserData::SetHasGetQuickSuggestReward(false);
  // Read once: the day is settled before the scene starts, and the rest changes only through here.
  newDay_ = UserData::IsNewDay();
  claimed_ = UserData::HasGetQuickSuggestReward();
  level_ = UserData::CurrentLevel();
  intervalTimeShow_ = kFirstWait;
  showDuration_ = configuredShowDuration_;
  shown_ = false;
  fill_ = 0.0f;
}

void GiftBoxTimer::LevelSetUp(int level) {
  level_ = level;
  if (level == 3) ShowButtonAfter(kLevel3Wait);
}

void GiftBoxTimer::Step(float dt) {
  if (!newDay_ && claimed_) return;
  if (intervalTimeShow_ > 0.0f || level_ <= 2) {
    // On levels 1 and 2 the countdown runs on below 0 until level 3's set-up resets it.
    intervalTimeShow_ -= dt;
    return;
  }
  shown_ = true;
  if (showDuration_ <= 0.0f) {
    shown_ = false;
    intervalTimeShow_ = configuredInterval_;
    showDuration_ = configuredShowDuration_;
    return;
  }
  showDuration_ -= dt;
  fill_ = 1.0f - showDuration_ / configuredShowDuration_;
}

void GiftBoxTimer::Claim() {
  buttonGone_ = true;
  claimed_ = true;
  UserData::SetHasGetQuickSuggestReward(true);
}

}  // namespace lexitro
