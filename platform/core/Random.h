#pragma once
// Seeded randomness. Whole-number draws exclude the upper bound; real draws include both.
#include <cstdint>

namespace vurble {

class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // 0..1 inclusive
};

}  // namespace vurble
