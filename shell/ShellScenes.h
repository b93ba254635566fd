#pragma once
// The app shell's scenes: the start scene (0) and the pet room's screens (2). Called first from
// RegisterGameScenes, so the shell's objects of a scene are created before those of the other
// subsystems (the pet room adds the pet to scene 2, the texts subsystem the settings, contact
// and how-to screens and the text loaders).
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

class Engine;

void RegisterShellScenes(Engine& e);
// The shell's own sounds (ShellSounds.cpp): the soft click of every button, "ui/klik".
void RegisterShellSounds();

// Names of the room screens by index ("" for the unused index 4).
inline constexpr std::array<const char*, 6> kRoomScreenNames = {
    obj::Glavni1, "SettingsEkran", "ContactEkran", "HowToEkran", "", "5PumpEkran"};

}  // namespace vurble
