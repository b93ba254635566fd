/*
 * Puts the Spikes game into the engine: its sounds first, then its scene builder.
 */
#include "games/spikes/SpikesScenes.h"

#include "games/spikes/SpikesScene.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"

namespace vurble {

void RegisterSpikesScenes(Engine& e) {
  RegisterSpikesSounds();
  e.RegisterScene(scene::Spikes, "Spikes", BuildSpikesScene);
}

}  // namespace vurble
