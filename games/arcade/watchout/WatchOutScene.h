#pragma once
// Scene 8, Watch out: its objects and its two sounds.
//
// Layout (world units, y up; camera "Main Camera" size 5 at the origin): the groups "Levo" and
// "Desno" stand at (0, -1.5) and hold the figures "Delovi0".."Delovi3" at x -2.55 (0, 1) and
// 2.55 (2, 3); each figure jumps with its clip "Skok" (its child "Skakac" rises 2.6 units in
// 0.62 s, then "Hop"). The big figures "VelikiL"/"VelikiD" are 1.5 units wide and 1.35 tall;
// the small ones are the pet, 1.3 tall, with the trigger "Mali" (`TriggerMali`). The
// triggers "OpetL"/"OpetD" (`SkriptaOpet`) lie beyond the screen's edges. The road and the
// hills ("Belo", "Sivo", "Belo2", "Sivo2") take the colours; the skies are "PrvaPozadina" and
// "DrugaPozadina". The overlay "HUD" holds "Brojka" and "PauzaDugme"; the explanation
// "ObjasnjenjeWatch" holds "PanelSredina", "PanelDesno", "PanelLevo" and "PanelTap"; "Kontrola"
// starts inactive.
namespace vurble {

class Engine;

namespace watchout {
// Texts of the explanation: entries of the mini-games interface file.
inline constexpr int kUnosSredina = 2, kUnosDesno = 3, kUnosLevo = 4;
}  // namespace watchout

void RegisterWatchOutSounds();
void BuildWatchOutScene(Engine& e);

}  // namespace vurble
