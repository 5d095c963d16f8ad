#include "app/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/WavFile.h"

namespace lexitro {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// Note frequencies, Hz (equal temperament, A4 = 440).
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kC6 = 1046.50, kE6 = 1318.51;
constexpr double kGs6 = 1661.22, kB6 = 1975.53, kG4 = 392.00, kDs4 = 311.13;

// A mono mix in floats (full scale = 1) that becomes a clip at the end.
class Mix {
 public:
  explicit Mix(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

  // A note: a sum of partials (multiple of the frequency, relative level) under an envelope that rises
  // over `attack` seconds and then dies away exponentially with time constant `decay`.
  void Note(double start, double length, double freq, double level, double attack, double decay,
            std::initializer_list<std::pair<double, double>> partials, double vibrato = 0) {
    const std::size_t first = Index(start);
    const std::size_t count = std::min(Index(length), samples_.size() - std::min(first, samples_.size()));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      // A slow gentle vibrato on long notes, starting after the attack.
      const double bend = 1 + vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
      phase += kTwoPi * freq * bend / kRate;
      double v = 0;
      for (const auto& [multiple, partialLevel] : partials) v += partialLevel * std::sin(phase * multiple);
      samples_[first + i] += level * Envelope(t, length, attack, decay) * v;
    }
  }

  // A pitch glide from f0 to f1 over `glide` seconds (exponential), for pops.
  void Glide(double start, double length, double f0, double f1, double glide, double level, double attack,
             double decay) {
    const std::size_t first = Index(start);
    const std::size_t count = std::min(Index(length), samples_.size() - std::min(first, samples_.size()));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / glide));
      phase += kTwoPi * f / kRate;
      const double v = std::sin(phase) + 0.18 * std::sin(2 * phase);
      samples_[first + i] += level * Envelope(t, length, attack, decay) * v;
    }
  }

  // A burst of band-limited noise: white noise through a two-pole resonator at `centre` Hz.
  void Noise(double start, double length, double centre, double q, double level, double attack, double decay) {
    const std::size_t first = Index(start);
    const std::size_t count = std::min(Index(length), samples_.size() - std::min(first, samples_.size()));
    const double w = kTwoPi * centre / kRate;
    const double r = std::exp(-w / (2 * q));
    const double a1 = 2 * r * std::cos(w), a2 = -r * r;
    const double gain = (1 - r) * 1.6;
    double y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double y = gain * NextNoise() + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      samples_[first + i] += level * Envelope(t, length, attack, decay) * y;
    }
  }

  // Removes any offset, scales the loudest sample to `peak` and quantises to 16 bits.
  engine::AudioClip Finish(const std::string& name, double peak) {
    // One-pole DC blocker (about 20 Hz): pitch glides and noise leave a little offset.
    double x1 = 0, y1 = 0;
    for (double& s : samples_) {
      const double y = s - x1 + 0.997 * y1;
      x1 = s;
      y1 = y;
      s = y;
    }
    // A 3 ms fade at each end so the clip starts and stops on silence.
    const std::size_t edge = std::min(samples_.size() / 2, Index(0.003));
    for (std::size_t i = 0; i < edge; ++i) {
      const double g = static_cast<double>(i) / static_cast<double>(edge);
      samples_[i] *= g;
      samples_[samples_.size() - 1 - i] *= g;
    }
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    const double scale = loudest > 0 ? peak / loudest : 0;

    engine::AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    clip.samples.reserve(samples_.size());
    for (double s : samples_) {
      const double v = std::clamp(s * scale, -1.0, 1.0) * 32767.0;
      clip.samples.push_back(static_cast<std::int16_t>(std::lround(v)));
    }
    return clip;
  }

 private:
  static std::size_t Index(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

  // Rises with a quarter sine over `attack`, decays exponentially, and is brought to 0 over the last
  // 15 % of the note so a cut-off never clicks.
  static double Envelope(double t, double length, double attack, double decay) {
    double e = t < attack ? std::sin(0.5 * 3.141592653589793 * t / attack) : std::exp(-(t - attack) / decay);
    const double tail = 0.15 * length;
    if (t > length - tail) e *= std::max(0.0, (length - t) / tail);
    return e;
  }

  // Deterministic noise in [-1, 1) (a 32-bit LCG), so every run makes the same clip.
  double NextNoise() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<double>(seed_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

  std::vector<double> samples_;
  std::uint32_t seed_ = 0x2545F491u;
};

std::shared_ptr<const engine::AudioClip> Share(engine::AudioClip clip) {
  return std::make_shared<const engine::AudioClip>(std::move(clip));
}

// A soft tick: a very short band of noise around 3 kHz with a faint woody knock under it.
engine::AudioClip Typing() {
  Mix mix(0.05);
  mix.Noise(0, 0.05, 3200, 2.5, 1.0, 0.0008, 0.006);
  mix.Note(0, 0.04, 820, 0.35, 0.0005, 0.008, {{1, 1.0}, {2.3, 0.25}});
  return mix.Finish("typing", 0.45);
}

// A light pop: a sine that jumps up in pitch and dies within a fifth of a second.
engine::AudioClip Item() {
  Mix mix(0.16);
  mix.Glide(0, 0.16, 480, 1150, 0.035, 1.0, 0.002, 0.035);
  mix.Note(0.012, 0.14, 2300, 0.12, 0.002, 0.03, {{1, 1.0}});
  return mix.Finish("item", 0.6);
}

// A sparkle: three quick bell-like notes of E major climbing, each ringing under the next.
engine::AudioClip CoinsCollect() {
  Mix mix(0.5);
  const double notes[] = {kE6, kGs6, kB6};
  for (int i = 0; i < 3; ++i) {
    const double start = 0.06 * i;
    mix.Note(start, 0.5 - start, notes[i], i == 2 ? 1.0 : 0.8, 0.003, i == 2 ? 0.14 : 0.08,
             {{1, 1.0}, {2, 0.22}, {3, 0.06}, {4.2, 0.05}});
  }
  return mix.Finish("coins_collect", 0.6);
}

// A win: C5-E5-G5-C6 rising, soft attacks, the last note held with the chord ringing beneath it.
engine::AudioClip Winning() {
  Mix mix(1.35);
  const double notes[] = {kC5, kE5, kG5, kC6};
  const std::initializer_list<std::pair<double, double>> warm{{1, 1.0}, {2, 0.3}, {3, 0.12}, {4, 0.05}};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.11 * i;
    const bool last = i == 3;
    mix.Note(start, 1.35 - start, notes[i], last ? 0.9 : 0.65, 0.012, last ? 0.42 : 0.3, warm, last ? 0.003 : 0);
  }
  // An octave sparkle over the final note.
  mix.Note(0.33, 1.0, kC6 * 2, 0.12, 0.01, 0.25, {{1, 1.0}});
  return mix.Finish("winning", 0.7);
}

// A loss: G4 then D#4, soft and round (odd partials only, like a muted flute), the second a little longer.
engine::AudioClip Losing() {
  Mix mix(0.95);
  const std::initializer_list<std::pair<double, double>> soft{{1, 1.0}, {3, 0.11}, {5, 0.03}};
  mix.Note(0, 0.42, kG4, 0.8, 0.02, 0.22, soft);
  mix.Note(0.3, 0.65, kDs4, 0.85, 0.025, 0.3, soft, 0.004);
  return mix.Finish("losing", 0.6);
}

struct ClipSlot {
  const char* name;
  std::shared_ptr<const engine::AudioClip> GameSounds::*clip;
  engine::AudioClip (*make)();
};

constexpr ClipSlot kSlots[] = {
    {"typing", &GameSounds::typing, Typing},
    {"item", &GameSounds::item, Item},
    {"coins_collect", &GameSounds::coinsCollect, CoinsCollect},
    {"winning", &GameSounds::winning, Winning},
    {"losing", &GameSounds::losing, Losing},
};

std::filesystem::path FileOf(const std::filesystem::path& dir, const ClipSlot& slot) {
  return dir / (std::string(slot.name) + ".wav");
}

}  // namespace

GameSounds MakeGameSounds() {
  GameSounds sounds;
  for (const ClipSlot& slot : kSlots) sounds.*(slot.clip) = Share(slot.make());
  return sounds;
}

bool WriteGameSounds(const GameSounds& sounds, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = !ec;
  for (const ClipSlot& slot : kSlots) {
    const auto& clip = sounds.*(slot.clip);
    ok = clip && engine::WriteWav(FileOf(dir, slot), *clip) && ok;
  }
  return ok;
}

GameSounds LoadGameSounds(const std::filesystem::path& dir) {
  GameSounds sounds;
  for (const ClipSlot& slot : kSlots) {
    std::optional<engine::AudioClip> clip = engine::ReadWav(FileOf(dir, slot), slot.name);
    if (!clip) {
      engine::Log::Warning("sound " + FileOf(dir, slot).string() + " is missing or damaged; made anew");
      clip = slot.make();
    }
    sounds.*(slot.clip) = Share(std::move(*clip));
  }
  return sounds;
}

std::filesystem::path GameSoundsFolder() { return engine::AssetPath("sounds"); }

}  // namespace lexitro
