#pragma once

namespace lexitro {

// The gift box button's timer, stepped once a frame: it waits, holds back on levels 1 and 2, shows
// the button with a filling bar, then waits the configured interval again. A claim hides the button
// for the rest of the run; later runs of the same day stand still, the next day starts afresh.
class GiftBoxTimer {
 public:
  static constexpr float kFirstWait = 20.0f;
  static constexpr float kLevel3Wait = 5.0f;

  GiftBoxTimer(float configuredInterval, float configuredShowDuration);

  // The scene's start: the new day clears the claim flag, the first wait begins, the button hides.
  void Start();
  // A new level set up (not a restored board); level 3 brings the button 5 s later.
  void LevelSetUp(int level);
  void ShowButtonAfter(float delay) { intervalTimeShow_ = delay; }
  void Step(float dt);
  // Marks the reward claimed; the button does not come back in this run.
  void Claim();

  bool ButtonShown() const { return shown_ && !buttonGone_; }
  float Fill() const { return fill_; }
  float IntervalLeft() const { return intervalTimeShow_; }
  float ShowLeft() const { return showDuration_; }

 private:
  float configuredInterval_;
  float configuredShowDuration_;
  float intervalTimeShow_ = kFirstWait;
  float showDuration_;
  float fill_ = 0.0f;
  bool shown_ = false;
  bool buttonGone_ = false;
  // The stored day, claim and level as of Start, kept here so a frame reads no preference.
  bool newDay_ = false;
  bool claimed_ = false;
  int level_ = 1;
};

}  // namespace lexitro
