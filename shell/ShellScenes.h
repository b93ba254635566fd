#pragma once
// The app shell's scenes: the start scene (0) and the pet room's screens. The pet room's scene 2
// starts with BuildRoomScreens and puts the pet in front of them (room/RoomScenes.h); a build
// without the pet room gets a scene 2 of the screens alone from RegisterShellScenes.
//
// Scene 2 contract (objects other subsystems find by name):
//   "Main Camera" (tag MainCamera) and "HudCamera": both look at the same 10-unit-tall view;
//     the HUD camera is used for the buttons' rays and draws nothing itself.
//   "KontrolaSve": room screens "0".."5" (UkljuciEkran); screens 1 to 3 are found by the names
//     in kRoomScreenNames once every builder has run.
//   "1Glavni": room screen "0" (GlavniEkran), with "StandardniEkran" and "DressUpEkran".
//   "ObjashnjenjeEkran": the explanation over the room on the first session.
//   Sorting layers: the room picture on "IzaSvega", the pet on "Default", the shell's screens
//   on "Meni" (added in front of "Default"), texts on "TextMeni".
#include <array>

#include "shell/ShellMessages.h"

namespace vurble {

class Camera;
class Engine;
class GlavniEkran;

// The start scene, and scene 2 as the room's screens alone when no scene 2 is registered yet.
void RegisterShellScenes(Engine& e);

// What the room's builder needs of the screens it builds in front of.
struct RoomScreens {
  GlavniEkran* glavni;  // room screen "0": hand it the pet controller (SkriptaMacka)
  Camera* hud;          // the user-interface camera of the buttons' rays
};
// The room's screens: cameras, the room picture, the standard screen, the games list, the
// settings, contact, how-to, rating, sound reminder and explanation screens, the text loader
// and the screen switcher "KontrolaSve".
RoomScreens BuildRoomScreens(Engine& e);

// Names of the room screens by index ("" for the unused index 4).
inline constexpr std::array<const char*, 6> kRoomScreenNames = {
    obj::Glavni1, "SettingsEkran", "ContactEkran", "HowToEkran", "", "5PumpEkran"};

}  // namespace vurble
