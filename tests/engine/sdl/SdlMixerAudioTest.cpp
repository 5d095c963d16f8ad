/*
 * Plays short generated tones through the mixer and checks how many are playing and how many
 * converted clips are held. Each test picks its driver before making the audio object, because SDL
 * reads the environment variable when it starts audio. One test has a working dummy device, the
 * other a driver name that SDL cannot open.
 */
#include "engine/sdl/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Builds a 440 Hz sine in 16-bit samples, at about a quarter of full scale. A rate of 22050 for
// 0.5 seconds gives 11025 samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, int sampleRate, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  const int n = static_cast<int>(sampleRate * seconds);
  for (int i = 0; i < n; ++i) {
    clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / sampleRate)));
  }
  return clip;
}

// Chooses SDL's audio driver for one test: "dummy" plays into nothing, which needs no sound card.
class AudioDriver : public ::testing::Test {
 protected:
  void Use(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override {
    ::unsetenv("SDL_AUDIODRIVER");
    // A sink set by a test refers to that test's local vector, so it must not stay installed for
    // the next test.
    Log::SetSink({});
  }
};

TEST_F(AudioDriver, PlaysClipsConvertedOnceAndCachedWhileTheyLive) {
  Use("dummy");
  SdlMixerAudio audio;
  ASSERT_TRUE(audio.IsOpen());
  auto tap = Tone("tap", 22050, 0.5);  // not the device's rate: converted
  audio.PlayOneShot(tap, 0.8f);
  EXPECT_EQ(audio.PlayingCount(), 1);
  audio.PlayOneShot(tap, 1.0f);
  EXPECT_EQ(audio.PlayingCount(), 2) << "one-shots play over each other";
  EXPECT_EQ(audio.CachedClipCount(), 1u);

  audio.PlayOneShot(tap, 0.0f);
  audio.PlayOneShot(nullptr, 1.0f);
  audio.PlayOneShot(std::make_shared<AudioClip>(), 1.0f);  // empty
  // Still 2 only while both half-second tones are sounding, so nothing slow may go before this
  // check.
  EXPECT_EQ(audio.PlayingCount(), 2);

  tap.reset();  // the clip is gone: its converted copy goes when the next clip is converted
  audio.PlayOneShot(Tone("win", 44100, 0.2), 1.0f);
  EXPECT_EQ(audio.CachedClipCount(), 1u);
}

TEST_F(AudioDriver, WithoutASoundDeviceWarnsOnceAndPlaysNothing) {
  Use("no_such_driver");
  std::vector<std::string> warnings;
  Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  SdlMixerAudio audio;
  EXPECT_FALSE(audio.IsOpen());
  auto tap = Tone("tap", 44100, 0.1);
  for (int i = 0; i < 3; ++i) audio.PlayOneShot(tap, 1.0f);
  EXPECT_EQ(audio.PlayingCount(), 0);
  EXPECT_EQ(audio.CachedClipCount(), 0u);
  // Three attempts to play add no further warnings.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("audio"), std::string::npos);
}

}  // namespace
}  // namespace engine
