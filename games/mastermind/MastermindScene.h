#pragma once
// Scene 5, Mastermind: its objects and its five sounds.
//
// Layout (world units, y up; camera "Main Camera" of size 11 at (0.15, 0.3), so the view is
// 12.4 x 22): the board "Ploca" holds the eight line holders "Linija0".."Linija7" at
// y = -6.225 + 1.98 i (balls at local x -1.72, -0.14, 1.43, 3.0) and the peg slots at the left
// (x -3.24 / -2.47, y -6.6 + 1.98 i, upper row +0.75); the code's balls lie in
// "TatkoZaKombinaciju" at y 9.6 under the cover "Tabla"; the OK button "DugmeOK" walks up inside
// "HolderOK" beside the current line; the six colour buttons "BojaDugme0".."BojaDugme5" sit on a
// shelf at y -8.85, the pause button "DugmePauza" at the top right and the streak at the top left.
// The game is "Master" (Galavana); the start menu "HolderPrviMeni", the tutorial "Tutorijal"
// (pages "Tutorial1".."Tutorial3", buttons "TutorialBackDugme", "TutorialNextDugme"), the hint
// "Objashnjenje", the end holders "KrajHolder" (panel "YouWon") and "KrajHolder2" ("YouLost"),
// the shared pause screen "PauzaMeni" and the sound bank "ZvuciMaster".
namespace vurble {

class Engine;

namespace mastermind {
inline constexpr float kKameraX = 0.15f, kKameraY = 0.3f, kKameraVelicina = 11;
inline constexpr float kLinija0Y = -6.225f, kRazmakLinija = 1.98f;
inline constexpr float kDugmiciY = -8.85f, kRazmakDugmica = 1.85f;
}  // namespace mastermind

void RegisterMastermindSounds();
void BuildMastermindScene(Engine& e);
// Registers the sounds and scene 5.
void RegisterMastermindScenes(Engine& e);

}  // namespace vurble
