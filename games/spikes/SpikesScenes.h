#pragma once
// The Spikes mini-game: scene 9 "Spikes".
namespace vurble {

class Engine;

// Spikes' sounds and scene 9.
void RegisterSpikesScenes(Engine& e);

}  // namespace vurble
