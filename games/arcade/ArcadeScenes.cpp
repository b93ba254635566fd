/*
 * Hooks each arcade mini-game into the engine: its sounds are registered first, then its scene
 * number, name and builder function, so the sound names are known before the builder can be run.
 */
#include "games/arcade/ArcadeScenes.h"

#include "games/arcade/flappy/FlappyScene.h"
#include "games/arcade/fooddrop/FoodDropScene.h"
#include "games/arcade/watchout/WatchOutScene.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"

namespace vurble {

void RegisterFlappyScenes(Engine& e) {
  RegisterFlappySounds();
  e.RegisterScene(scene::Flappy, "Flappy", BuildFlappyScene);
}

void RegisterFoodDropScenes(Engine& e) {
  RegisterFoodDropSounds();
  e.RegisterScene(scene::FoodDrop, "FoodDrop", BuildFoodDropScene);
}

void RegisterWatchOutScenes(Engine& e) {
  RegisterWatchOutSounds();
  e.RegisterScene(scene::WatchOut, "WatchOut", BuildWatchOutScene);
}

}  // namespace vurble
