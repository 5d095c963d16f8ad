#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace engine {

// A 128-bit random identifier; ordered so that sorting by it gives a uniform permutation.
struct Guid {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  std::string ToString() const;  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

// The injected source of chance. Nothing in the game calls std::rand or a device directly.
class Random {
 public:
  virtual ~Random() = default;
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform float in [0, 1).
  virtual float Value() = 0;
  virtual Guid NewGuid() = 0;
};

// Deterministic source for the driver and tests; seeded from the device by default.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  SeededRandom();

  void Reseed(std::uint64_t seed);
  int Range(int minInclusive, int maxExclusive) override;
  float Value() override;
  Guid NewGuid() override;

 private:
  std::mt19937_64 engine_;
};

// The process-wide source. Installed by app/ or a test; a seeded default exists from the start.
Random& GetRandom();
void SetRandom(std::shared_ptr<Random> random);

}  // namespace engine
