#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// Sound through SDL2_mixer. Each clip is converted once to the device's format and kept while the clip
// lives. Without a sound device (e.g. on CI) it logs one warning and plays nothing.
class SdlMixerAudio final : public AudioDevice {
 public:
  SdlMixerAudio();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) override;

  bool IsOpen() const { return open_; }
  // Channels playing right now.
  int PlayingCount() const;
  std::size_t CachedClipCount() const { return chunks_.size(); }

 private:
  struct Converted {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> data;
    SdlPtr<Mix_Chunk> chunk;  // plays from data without owning it; declared after it, freed first
  };

  Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);

  bool subsystem_ = false;
  bool open_ = false;
  int frequency_ = 0;
  std::uint16_t format_ = 0;
  int channels_ = 0;
  std::unordered_map<const AudioClip*, Converted> chunks_;
};

}  // namespace engine
