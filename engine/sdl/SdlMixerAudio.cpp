/*
 * Plays clips as one-shot sounds: PlayOneShot gets a copy in the device's format from Chunk, picks
 * a channel and starts it. Chunk converts a clip on first use and keeps the result in chunks_
 * under the clip's address. If the device did not open, open_ stays false and PlayOneShot returns
 * at once.
 */
#include "engine/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 16;

}  // namespace

SdlMixerAudio::SdlMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound output (") + SDL_GetError() + "); sounds are not played");
    return;
  }
  subsystem_ = true;
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); sounds are not played");
    return;
  }
  open_ = true;
  // The device may have opened with another frequency or channel count than requested, so Chunk
  // converts to the values read here.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kChannels);
}

SdlMixerAudio::~SdlMixerAudio() {
  if (open_) {
    // Channels must stop before the buffers they read are freed, and chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::PlayingCount() const { return open_ ? Mix_Playing(-1) : 0; }

Mix_Chunk* SdlMixerAudio::Chunk(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
    if (it->second.clip.lock() == clip) return it->second.chunk.get();
    chunks_.erase(it);  // an old clip's address, reused
  }
  // Runs only when a clip has to be converted, and drops the copies whose clips no longer exist.
  std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_, static_cast<Uint8>(channels_),
                        frequency_) < 0) {
    Log::Warning("audio: cannot convert " + clip->name + ": " + SDL_GetError());
    return nullptr;
  }
  const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
  Converted converted;
  converted.clip = clip;
  // SDL converts in place, so the buffer needs room for the largest intermediate size; it is cut
  // to the real length afterwards.
  converted.data.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(converted.data.data(), clip->samples.data(), bytes);
  if (cvt.needed) {
    cvt.buf = converted.data.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Warning("audio: cannot convert " + clip->name + ": " + SDL_GetError());
      return nullptr;
    }
    converted.data.resize(static_cast<std::size_t>(cvt.len_cvt));
  }
  // The chunk points into converted.data without copying it, so the buffer must have its final
  // size by now and be kept with the chunk.
  converted.chunk.reset(Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size())));
  if (!converted.chunk) return nullptr;
  Mix_Chunk* chunk = converted.chunk.get();
  chunks_.emplace(clip.get(), std::move(converted));
  return chunk;
}

void SdlMixerAudio::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
  // Written as !(volume > 0) so that NaN is turned away too.
  if (!open_ || !clip || clip->samples.empty() || clip->sampleRate <= 0 || !(volume > 0)) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);  // all busy: the oldest sound makes way
  if (channel < 0) return;
  // A volume of 0.5 becomes 64 of 128, and anything above 1 becomes 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace engine
