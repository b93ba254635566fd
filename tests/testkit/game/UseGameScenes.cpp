// Linked into the game's test binaries: a HeadlessGame given no scenes runs the whole game.
#include "app/GameScenes.h"
#include "tests/testkit/HeadlessGame.h"

namespace {
const bool kRegistered = [] {
  vurble::testkit::DefaultRegistration() = vurble::RegisterGameScenes;
  return true;
}();
}  // namespace
