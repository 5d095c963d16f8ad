#pragma once

#include <filesystem>
#include <memory>

#include "engine/Audio.h"

namespace lexitro {

// The game's sounds, made in code once and shared by everyone who plays them.
struct GameSounds {
  std::shared_ptr<const engine::AudioClip> typing;        // "typing": a soft tick per key
  std::shared_ptr<const engine::AudioClip> item;          // "item": a light pop for taps and items
  std::shared_ptr<const engine::AudioClip> coinsCollect;  // "coins_collect": a bright sparkle
  std::shared_ptr<const engine::AudioClip> winning;       // "winning": a rising major arpeggio
  std::shared_ptr<const engine::AudioClip> losing;        // "losing": a gentle falling pair of notes
};

// Synthesises the five clips (16-bit mono, 44100 Hz). Deterministic: the same samples every run.
// Costs tens of milliseconds, so the build does it once (lexitro-soundgen) and the game reads the files.
GameSounds MakeGameSounds();

// The clips as WAV files named after them ("typing.wav", ...) in dir; false if any cannot be written.
bool WriteGameSounds(const GameSounds& sounds, const std::filesystem::path& dir);
// The clips read back from dir; any file that is missing or unreadable is synthesised instead, with a
// warning, so the game always has all five.
GameSounds LoadGameSounds(const std::filesystem::path& dir);
// The folder of the assets where the build puts them.
std::filesystem::path GameSoundsFolder();

}  // namespace lexitro
