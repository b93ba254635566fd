#pragma once
// The arcade mini-games' scenes: 3 "Flappy", 4 "FoodDrop" and 8 "WatchOut".
namespace vurble {

class Engine;

// Flappy's sounds and scene 3.
void RegisterFlappyScenes(Engine& e);
// Food drop's sounds and scene 4.
void RegisterFoodDropScenes(Engine& e);
// Watch out's sounds and scene 8.
void RegisterWatchOutScenes(Engine& e);

}  // namespace vurble
