#pragma once
// The pet room's scenes: the tutorial (scene 1) and the pet's part of the room (scene 2: the
// pet, its touch zones, props and effects, the sound bank "ZvuciSve", the listening object
// "Slushanje", the edge anchors and the screenshot key). The shell adds the room's screens to
// scene 2; objects of the two find each other by name.
namespace vurble {

class Engine;

void RegisterRoomScenes(Engine& e);

// Name of the listening object the pet controller switches on and off.
inline constexpr const char* kSlushanje = "Slushanje";

}  // namespace vurble
