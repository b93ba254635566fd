#pragma once
// The pet room's scenes: the tutorial (scene 1) and the room (scene 2): the pet, its touch
// zones, props and effects, the sound bank "ZvuciSve", the listening object "Slushanje", the
// edge anchors and the screenshot key; in the whole game in front of the shell's room screens
// (BuildRoomScreens, shell/ShellScenes.h), which the room's builder builds first and whose main
// screen it hands the pet controller. Registered before the shell's scenes, so that the shell
// adds no scene 2 of its screens alone.
namespace vurble {

class Engine;

struct RoomOptions {
  bool screens = false;  // the shell's room screens behind the pet (the whole game)
};

void RegisterRoomScenes(Engine& e, RoomOptions o = {});

// Name of the listening object the pet controller switches on and off.
inline constexpr const char* kSlushanje = "Slushanje";

}  // namespace vurble
