#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {

// Plays sounds of its object through the running Application's AudioDevice (nothing without one).
// Muted, silent or inactive sources play nothing.
class AudioSource : public Component {
 public:
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

  // Plays the own clip once.
  void Play() { PlayOneShot(clip_); }
  // Plays `clip` once over whatever plays, at volume() * volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

 private:
  float volume_ = 1;
  bool mute_ = false;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace engine
