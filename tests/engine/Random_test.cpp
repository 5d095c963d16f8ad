#include "engine/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

// Value() must keep giving what the standard distribution gives for the same engine, so seeded
// games play as they always have.
TEST(SeededRandom, ValueIsTheStandardUniformFloatDrawForTheSameSeed) {
  for (std::uint64_t seed : {0ULL, 1ULL, 7ULL, 11000003ULL, 0xfedcba9876543210ULL}) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    std::mt19937_64 twin(seed);
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
      const float expected = dist(twin);
      const float v = random.Value();
      ASSERT_EQ(v, expected < 1.0f ? expected : 0.0f) << "draw " << i;
      ASSERT_GE(v, 0.0f);
      ASSERT_LT(v, 1.0f);
    }
  }
}

}  // namespace
}  // namespace engine
