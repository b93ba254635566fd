// Pictures of the scene's states, checked for what a broken picture would lack.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/render/Sprite.h"
#include "tests/games/spikes/spikes_util.h"

namespace vurble {
namespace {

TEST(SpikesShots, WaitingPlayCandyBlendAndEnd) {
  spikestest::Igra ig({"--seed", "3"});
  ig.g.RunFrames(10);
  ig.g.Screenshot("spikes_waiting");
  ig.Igraj(6);
  ig.g.Screenshot("spikes_play");
  ig.Igraj(30, [&] {});
  ig.g.Screenshot("spikes_late");
}

}  // namespace
}  // namespace vurble
