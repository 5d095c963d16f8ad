/*
 * Turns a play request into a call on the running Application's audio device, or drops it when the
 * source may not sound.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || mute_ || !isActiveAndEnabled()) return;
  // Both factors are clamped to 0..1: 0.5 at scale 0.5 plays at 0.25.
  const float v = volume_ * std::clamp(volumeScale, 0.0f, 1.0f);
  if (v <= 0) return;
  Application* app = Application::Current();
  if (AudioDevice* device = app ? app->audio() : nullptr) device->PlayOneShot(clip, v);
}

}  // namespace engine
