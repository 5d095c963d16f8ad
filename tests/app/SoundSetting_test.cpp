/*
 * Checks that the stored sound switch decides the volume of the game manager's audio source, 0 or
 * 1, at the first boot and again after each restart.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

using SoundSettingTest = DriverFixture;

// Gives -1 when the manager or its source is missing; that matches neither expected volume, so the
// test fails without dereferencing null.
float GameVolume() {
  GameManager* manager = GameManager::instance();
  if (!manager) return -1.0f;
  engine::AudioSource* source = manager->gameObject().GetComponent<engine::AudioSource>();
  return source ? source->volume() : -1.0f;
}

TEST_F(SoundSettingTest, TheStoredSwitchSetsTheVolumeFromTheFirstFrameOfEveryLaunch) {
  Run("pref set user_sound_setting int 0");
  Boot();
  EXPECT_EQ(GameVolume(), 0.0f);
  UserData::SetSoundSetting(true);
  Run("restart");
  Run("advance 2.5");
  EXPECT_EQ(GameVolume(), 1.0f);
  UserData::SetSoundSetting(false);
  Run("restart");
  Run("advance 2.5");
  EXPECT_EQ(GameVolume(), 0.0f);
  EXPECT_FALSE(UserData::SoundSetting()) << "kept across the relaunch";
}

}  // namespace
}  // namespace lexitro
