#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SoundBank.h"
#include "engine/WavFile.h"

namespace lexitro {
namespace {

struct ClipCase {
  const char* name;
  std::shared_ptr<const engine::AudioClip> GameSounds::*clip;
  double minSeconds;
  double maxSeconds;
};

const ClipCase kClips[] = {
    {"typing", &GameSounds::typing, 0.015, 0.08},
    {"item", &GameSounds::item, 0.05, 0.4},
    {"coins_collect", &GameSounds::coinsCollect, 0.15, 0.8},
    {"winning", &GameSounds::winning, 0.6, 1.5},
    {"losing", &GameSounds::losing, 0.4, 1.2},
};

// The largest |sample| over a window, as a fraction of full scale.
double Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak / 32767.0;
}

TEST(SoundBank, EveryClipIsShortCleanAndWithinFullScale) {
  const GameSounds sounds = MakeGameSounds();
  std::set<std::string> names;
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto& clip = sounds.*(c.clip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, c.name);
    names.insert(clip->name);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(clip->Seconds(), c.minSeconds);
    EXPECT_LE(clip->Seconds(), c.maxSeconds);

    const auto& s = clip->samples;
    const double peak = Peak(s, 0, s.size());
    EXPECT_LT(peak, 0.9);   // headroom: no clipping when two sounds overlap a little
    EXPECT_GT(peak, 0.25);  // and still clearly audible
    double sum = 0;
    for (std::int16_t v : s) sum += v;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size()) / 32767.0), 0.005);  // no DC offset
    // Starts and stops on silence: no click at either end.
    EXPECT_LT(std::abs(s.front()) / 32767.0, 0.005);
    EXPECT_LT(Peak(s, s.size() - 44, s.size()), 0.02);  // the last millisecond
  }
  EXPECT_EQ(names.size(), std::size(kClips));
}

TEST(SoundBank, NotesFadeOutInsteadOfStoppingAbruptly) {
  // The loudest part of each clip comes early and the last tenth is much quieter than it.
  const GameSounds sounds = MakeGameSounds();
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto& s = (sounds.*(c.clip))->samples;
    const double whole = Peak(s, 0, s.size());
    const double tail = Peak(s, s.size() * 9 / 10, s.size());
    EXPECT_LT(tail, whole * 0.25);
  }
}

TEST(SoundBank, TheSameSamplesEveryRun) {
  const GameSounds a = MakeGameSounds();
  const GameSounds b = MakeGameSounds();
  for (const ClipCase& c : kClips) EXPECT_EQ((a.*(c.clip))->samples, (b.*(c.clip))->samples) << c.name;
}

// The build writes the clips into the assets; a stale or broken build step would ship other sounds.
TEST(SoundBank, TheBuildsFilesHoldTheSynthesisedClips) {
  const GameSounds made = MakeGameSounds();
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto file = engine::ReadWav(GameSoundsFolder() / (std::string(c.name) + ".wav"), c.name);
    ASSERT_TRUE(file) << "missing from " << GameSoundsFolder();
    EXPECT_EQ(file->sampleRate, (made.*(c.clip))->sampleRate);
    EXPECT_EQ(file->samples, (made.*(c.clip))->samples);
  }
}

TEST(SoundBank, MissingOrDamagedFilesAreMadeAnewAndTheRestRead) {
  const auto dir = std::filesystem::temp_directory_path() / ("lexitro-sounds-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const GameSounds made = MakeGameSounds();
  // The files hold a marker (their first sample) that synthesis would not give, to tell read from made.
  GameSounds marked;
  for (const ClipCase& c : kClips) {
    engine::AudioClip clip = *(made.*(c.clip));
    clip.samples.front() = 1234;
    marked.*(c.clip) = std::make_shared<const engine::AudioClip>(std::move(clip));
  }
  ASSERT_TRUE(WriteGameSounds(marked, dir));
  std::filesystem::remove(dir / "item.wav");
  std::filesystem::resize_file(dir / "winning.wav", 20);

  const GameSounds loaded = LoadGameSounds(dir);
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const auto& clip = loaded.*(c.clip);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, c.name);
    const bool remade = std::string(c.name) == "item" || std::string(c.name) == "winning";
    EXPECT_EQ(clip->samples, ((remade ? made : marked).*(c.clip))->samples);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lexitro
