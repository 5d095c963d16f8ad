#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit mono samples; the game generates its sounds in code.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// The sound output of a backend. Headless backends record what was asked of them.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Plays the clip once over whatever else plays; volume 0..1.
  virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
};

// An audio device that plays nothing and remembers the names of the clips asked for: the newest kKept,
// so a game nobody reads keeps a bounded record.
class RecordingAudioDevice final : public AudioDevice {
 public:
  static constexpr std::size_t kKept = 10000;

  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override {
    if (!clip || volume <= 0) return;
    if (played.size() == kKept) {
      played.pop_front();
      ++dropped;
    }
    played.push_back(clip->name);
  }
  // Every name asked for so far, dropped ones included.
  std::size_t Total() const { return dropped + played.size(); }
  // The names kept, oldest first.
  std::vector<std::string> Played() const { return {played.begin(), played.end()}; }

  std::deque<std::string> played;  // oldest first
  std::size_t dropped = 0;         // names dropped from the front
};

}  // namespace engine
