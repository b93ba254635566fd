#include "games/arcade/ArcadeScenes.h"

#include "games/arcade/flappy/FlappyScene.h"
#include "games/arcade/fooddrop/FoodDropScene.h"
#include "games/arcade/watchout/WatchOutScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"

namespace vurble {

void RegisterFlappyScenes(Engine& e) {
  RegisterFlappySounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::Flappy, {"flappy/"}, {scene::Room});
  e.RegisterScene(scene::Flappy, "Flappy", BuildFlappyScene);
}

void RegisterFoodDropScenes(Engine& e) {
  RegisterFoodDropSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::FoodDrop, {"food/"}, {scene::Room});
  e.RegisterScene(scene::FoodDrop, "FoodDrop", BuildFoodDropScene);
}

void RegisterWatchOutScenes(Engine& e) {
  RegisterWatchOutSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::WatchOut, {"watch/"}, {scene::Room});
  e.RegisterScene(scene::WatchOut, "WatchOut", BuildWatchOutScene);
}

}  // namespace vurble
