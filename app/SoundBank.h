#pragma once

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
GameSounds MakeGameSounds();

}  // namespace lexitro
