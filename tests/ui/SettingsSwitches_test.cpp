/*
 * Checks that each toggle flips its own stored setting, returns the new value and leaves the other
 * setting alone.
 */
#include "ui/SettingsSwitches.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/UserData.h"
#include "engine/prefs/MemoryPrefStore.h"

namespace lexitro {
namespace {

class SettingsSwitchesTest : public ::testing::Test {
 protected:
  // A new store for each test makes both settings start from their defaults, which the test
  // requires to be on before it toggles anything.
  void SetUp() override { engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>()); }
  void TearDown() override { engine::SetPrefs(nullptr); }
};

TEST_F(SettingsSwitchesTest, EachSwitchFlipsOnlyItsOwnStoredSetting) {
  ASSERT_TRUE(UserData::SoundSetting());
  ASSERT_TRUE(UserData::VibrationSetting());
  EXPECT_FALSE(ToggleSoundSetting());
  EXPECT_FALSE(UserData::SoundSetting());
  EXPECT_TRUE(UserData::VibrationSetting());
  EXPECT_FALSE(ToggleVibrationSetting());
  EXPECT_FALSE(UserData::VibrationSetting());
  EXPECT_FALSE(UserData::SoundSetting());
  EXPECT_TRUE(ToggleSoundSetting());
  EXPECT_TRUE(UserData::SoundSetting());
}

}  // namespace
}  // namespace lexitro
