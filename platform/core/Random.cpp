/*
 * One global generator state feeds the draws, so the sequence depends on the seed and on the order
 * of calls across the whole program. Without Seed, it starts from fixed constants, which a reset
 * restores.
 */
#include "platform/core/Random.h"

#include "platform/core/StaticReset.h"

namespace vurble {
namespace {
// splitmix64 seeding a xoshiro256** generator: identical sequences on every platform.
constexpr uint64_t kStart[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                1};
// At least one word must be nonzero, or Next would return 0 forever.
uint64_t g_state[4] = {kStart[0], kStart[1], kStart[2], kStart[3]};
[[maybe_unused]] const bool kReset = StaticReset::Add("Random", [] {
  for (int i = 0; i < 4; ++i) g_state[i] = kStart[i];
});
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
uint64_t Next() {
  uint64_t* s = g_state;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& v : g_state) {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    v = z ^ (z >> 31);
  }
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns its lower bound without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the full int range spans 4294967295, which overflows int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  // Keeps the top 24 bits, 0 to 16777215; dividing by 16777215 lets the result reach exactly 1.
  return static_cast<float>((Next() >> 40) / double((1ull << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace vurble
