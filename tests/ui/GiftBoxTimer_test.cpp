/*
 * The gift box button appears after a wait, stays up for a set time and comes back after an
 * interval until it is claimed for the day. Each test launches a timer, optionally sets up a level
 * and feeds it frames of 1/60 s. The day flag, the level and the claim are kept in the prefs, so
 * they carry over from one launch to the next within a test.
 */
#include "ui/GiftBoxTimer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/UserData.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lexitro {
namespace {

constexpr float kFloatFrame = 1.0f / 60.0f;
constexpr float kInterval = 40.0f;
constexpr float kShowDuration = 10.0f;

// One store across the runs of a test; each run is a new timer, as each launch builds a new scene.
class GiftBoxTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>()); }
  void TearDown() override { engine::SetPrefs(nullptr); }

  // A launch: `firstOfDay` is what the day check found.
  GiftBoxTimer Launch(bool firstOfDay, int level) {
    // The day flag and the level are written before Start, so the timer starts from this launch's
    // values.
    UserData::SetIsNewDay(firstOfDay);
    UserData::SetCurrentLevel(level);
    GiftBoxTimer timer(kInterval, kShowDuration);
    timer.Start();
    return timer;
  }

  // Frames for `seconds`; returns the time of the first frame that showed the button, or -1.
  static float Run(GiftBoxTimer& timer, float seconds) {
    float firstShown = -1.0f;
    const int frames = static_cast<int>(std::lround(seconds / kFloatFrame));
    // Counting from 1 gives the time at the end of a frame: a button shown by the first step is
    // reported at 1/60 s and not at 0.
    for (int i = 1; i <= frames; ++i) {
      timer.Step(kFloatFrame);
      if (firstShown < 0 && timer.ButtonShown()) firstShown = static_cast<float>(i) * kFloatFrame;
    }
    return firstShown;
  }

  static void SetUpLevel(GiftBoxTimer& timer, int level) {
    UserData::SetCurrentLevel(level);
    timer.LevelSetUp(level);
  }
};

TEST_F(GiftBoxTimerTest, AFreshInstallFirstShowsFiveSecondsIntoLevel3) {
  GiftBoxTimer timer = Launch(true, 1);
  EXPECT_EQ(Run(timer, 60.0f), -1.0f) << "level 1 holds the box back";
  SetUpLevel(timer, 2);
  EXPECT_EQ(Run(timer, 30.0f), -1.0f) << "level 2 holds the box back";
  SetUpLevel(timer, 3);
  EXPECT_EQ(Run(timer, 4.9f), -1.0f);
  float waited = 4.9f;
  // Stepped by hand, since Run would go on after the button appears and the fill is wanted at its
  // first frame: 1/60 s of 10 s, about 0.0017.
  while (!timer.ButtonShown() && waited < 6.0f) {
    timer.Step(kFloatFrame);
    waited += kFloatFrame;
  }
  EXPECT_NEAR(waited, 5.0f, 2 * kFloatFrame) << "first showing 5 s into level 3";
  EXPECT_NEAR(timer.Fill(), kFloatFrame / kShowDuration, 1e-5f) << "the bar starts empty";
}

TEST_F(GiftBoxTimerTest, ARestoredLevel3WaitsTheFirstTwentySeconds) {
  GiftBoxTimer timer = Launch(true, 3);  // the saved board is restored: no set-up
  EXPECT_EQ(Run(timer, 19.9f), -1.0f);
  // The two runs add up to 20.2 s, just past the first wait of 20 s.
  EXPECT_GE(Run(timer, 0.3f), 0.0f);
}

TEST_F(GiftBoxTimerTest, TheButtonStaysUpForItsDurationThenWaitsTheInterval) {
  GiftBoxTimer timer = Launch(true, 3);
  timer.LevelSetUp(3);
  ASSERT_GE(Run(timer, 5.1f), 0.0f);
  // The button came up at about 5.0 s and has been up for 0.1 s, so 9.7 s more bring it to 9.8 of
  // its 10 s.
  Run(timer, kShowDuration - 0.3f);
  EXPECT_TRUE(timer.ButtonShown());
  EXPECT_GT(timer.Fill(), 0.95f);
  Run(timer, 0.4f);
  EXPECT_FALSE(timer.ButtonShown());
  EXPECT_GT(timer.Fill(), 0.99f) << "full when it hides";
  // The next 0.4 s pass the end by about 0.2 s, which the interval has already counted off: near
  // 39.8, within the tolerance.
  EXPECT_NEAR(timer.IntervalLeft(), kInterval, 0.5f);
  EXPECT_FLOAT_EQ(timer.ShowLeft(), kShowDuration);
  // 39.5 s more make about 39.7 of the 40 s, still too early; the further second crosses the end.
  EXPECT_EQ(Run(timer, kInterval - 0.5f), -1.0f);
  EXPECT_GE(Run(timer, 1.0f), 0.0f) << "the next showing after the configured interval";
}

TEST_F(GiftBoxTimerTest, AClaimEndsTheBoxForTheDayAndTheNextDayBringsItBack) {
  GiftBoxTimer first = Launch(true, 3);
  first.LevelSetUp(3);
  ASSERT_GE(Run(first, 5.1f), 0.0f);
  first.Claim();
  EXPECT_FALSE(first.ButtonShown());
  // Five full cycles of 50 s, so a box that was merely late would have shown by then.
  EXPECT_EQ(Run(first, 5 * (kInterval + kShowDuration)), -1.0f) << "the rest of the first run";
  EXPECT_TRUE(UserData::HasGetQuickSuggestReward());

  GiftBoxTimer sameDay = Launch(false, 3);
  sameDay.LevelSetUp(3);
  EXPECT_EQ(Run(sameDay, 5 * (kInterval + kShowDuration)), -1.0f) << "a later run of the same day";
  EXPECT_FLOAT_EQ(sameDay.IntervalLeft(), GiftBoxTimer::kLevel3Wait) << "the timer stands still";

  // A launch on a new day clears the claim. No level is set up here, so the wait is the first 20 s
  // and not the shorter one.
  GiftBoxTimer nextDay = Launch(true, 4);
  EXPECT_FALSE(UserData::HasGetQuickSuggestReward());
  EXPECT_GE(Run(nextDay, 20.1f), 0.0f) << "the next day";
}

TEST_F(GiftBoxTimerTest, ALaterRunOfTheDayWithoutAClaimStillCycles) {
  GiftBoxTimer timer = Launch(false, 3);
  timer.LevelSetUp(3);
  EXPECT_GE(Run(timer, 5.1f), 0.0f);
}

}  // namespace
}  // namespace lexitro
