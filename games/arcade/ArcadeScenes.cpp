#include "games/arcade/ArcadeScenes.h"

#include "games/arcade/flappy/FlappyScene.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"

namespace vurble {

void RegisterFlappyScenes(Engine& e) {
  RegisterFlappySounds();
  e.RegisterScene(scene::Flappy, "Flappy", BuildFlappyScene);
}

}  // namespace vurble
