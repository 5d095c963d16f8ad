#include "engine/Random.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Injectable.h"

namespace engine {

std::string Guid::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xffff), static_cast<unsigned>(hi & 0xffff),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
  return buf;
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}
SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

void SeededRandom::Reseed(std::uint64_t seed) { engine_.seed(seed); }

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(engine_);
}

float SeededRandom::Value() {
  // What uniform_real_distribution<float>(0, 1) gives with a 64-bit engine (one draw, scaled by
  // 2^-64, kept below 1), without the library's per-call logarithms: the same numbers, so seeded
  // runs stay as they were, at a fraction of the cost.
  static_assert(std::mt19937_64::min() == 0 && std::mt19937_64::max() == ~0ULL);
  const float v = static_cast<float>(engine_()) * 0x1p-64f;
  return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

Guid SeededRandom::NewGuid() {
  Guid g{engine_(), engine_()};
  // Version 4, variant 1, as a generated GUID carries.
  g.hi = (g.hi & ~0xf000ULL) | 0x4000ULL;
  g.lo = (g.lo & ~(0xc000ULL << 48)) | (0x8000ULL << 48);
  return g;
}

namespace {
Injectable<Random, SeededRandom>& RandomSlot() {
  static Injectable<Random, SeededRandom> slot;
  return slot;
}
}  // namespace

Random& GetRandom() { return RandomSlot().Get(); }

void SetRandom(std::shared_ptr<Random> random) { RandomSlot().Set(std::move(random)); }

}  // namespace engine
