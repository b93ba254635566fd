// The scripted player climbs: the patterns, the bounce heights and the gravity fit together.
#include <gtest/gtest.h>

#include "tests/games/jump/jump_util.h"

namespace vurble {
namespace {

TEST(JumpClimb, SmokeClimb) {
  jumptest::Igra igra({"--seed", "3"});
  igra.g.Screenshot("jump_start");
  igra.Igraj(60, [&] { return igra.y() > 150; });
  igra.g.Screenshot("jump_climb");
  EXPECT_GT(igra.p().maxVisina, 150);
}

}  // namespace
}  // namespace vurble
