// The scripted player on its own scene: the kicks, gravity, walls and spike slots fit together
// well enough that careful play scores 30 and more, past the bands of 6 and 7 spikes.
#include "tests/games/spikes/spikes_util.h"

namespace vurble {
namespace {

TEST(SpikesPlayer, ScoresThirtyInSeveralSeeds) {
  for (const char* seed : {"1", "2", "3"}) {
    spikestest::Igra ig({"--seed", seed});
    ig.Igraj(90, {}, 32);
    EXPECT_GE(ig.k().progress, 30) << "seed " << seed;
    EXPECT_FALSE(KontrolaRibe::KrajIgre) << "seed " << seed;
  }
}

}  // namespace
}  // namespace vurble
