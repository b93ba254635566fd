#include "games/arcade/ArcadeScenes.h"

#include "games/arcade/flappy/FlappyScene.h"
#include "platform/core/Engine.h"

namespace vurble {

void RegisterArcadeScenes(Engine& e) {
  RegisterFlappySounds();
  e.RegisterScene(3, "Flappy", BuildFlappyScene);
}

}  // namespace vurble
