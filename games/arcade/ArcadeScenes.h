#pragma once
// The arcade mini-games' scenes: 3 "Flappy" (Food drop and Watch out join here later).
namespace vurble {

class Engine;

// Flappy's sounds and scene 3.
void RegisterFlappyScenes(Engine& e);

}  // namespace vurble
