#pragma once
// Scene content of the games service, for the scenes' builders.
#include "platform/core/Engine.h"

namespace vurble {

// The surviving object "GPlaySkripta" with the configured leaderboard and achievement ids.
// A later load of the start scene keeps the first one (returns it, creates nothing).
GameObject* BuildGamesServiceObject(Engine& e);

// The play counters: an object "AchCounter" of the current scene (not surviving).
GameObject* BuildAchCounter(Engine& e, bool test = false);

}  // namespace vurble
