#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Audio.h"

namespace engine {

// AudioClips as WAV files: 16-bit PCM, one channel, little-endian RIFF (the only form written and the
// only one read back; anything else is refused rather than guessed at).
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);
// The clip of a file written by WriteWav, named `name`; nullopt for a missing, damaged or other file.
std::optional<AudioClip> ReadWav(const std::filesystem::path& path, std::string name);

}  // namespace engine
