#pragma once
namespace vurble {
class Engine;
// Registers every scene of the game by build index, each subsystem adding its builders.
void RegisterGameScenes(Engine& e);
}  // namespace vurble
