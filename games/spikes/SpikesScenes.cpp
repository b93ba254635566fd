#include "games/spikes/SpikesScenes.h"

#include "games/spikes/SpikesScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"

namespace vurble {

void RegisterSpikesScenes(Engine& e) {
  RegisterSpikesSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::Spikes, {"spikes/"}, {scene::Room});
  e.RegisterScene(scene::Spikes, "Spikes", BuildSpikesScene);
}

}  // namespace vurble
