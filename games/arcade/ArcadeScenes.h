#pragma once
// The arcade mini-games' scenes: 3 "Flappy" (Food drop and Watch out join here later).
namespace vurble {

class Engine;

void RegisterArcadeScenes(Engine& e);

}  // namespace vurble
