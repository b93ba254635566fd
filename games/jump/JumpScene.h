#pragma once
// Scene 6, Jump: the jumper "kobeGlavni" carrying the pet, the pools of platforms and pick-ups,
// the camera with the sky, clouds and the far layer, the kill zone, the overlay, the pause and
// end screens, and the game's eight sounds.
//
// Layout (world units, y up): the play field is the camera's width (5.625 at 9:16), lanes at
// x = +-0.47, +-1.41, +-2.34. The jumper starts at (0, -2.5); the starting field lies from
// -4.2 to 14.2. Everything in play sits at z = 0; the overlay and the screens are children of the
// camera at z = -10, in front of the play.
namespace vurble {

class Engine;

namespace jump {
// Pool sizes: more children than the patterns can have on screen and ahead at once (about six
// chunks of the densest pattern of each kind, from the bottom of the view to the newest chunk).
inline constexpr int kObicnih = 120, kLevoDesno = 64, kGoreDole = 60, kPrekidaca = 36, kLaznih = 40,
                     kLevoDesno2 = 24, kLazne2 = 16, kPomeranja = 4, kPojavljivanja = 4,
                     kNestajucih = 6, kKadSkocis = 6;
inline constexpr int kFedera = 48, kTrampolina = 16, kElisa = 16, kRaketa = 16, kDuplih = 12,
                     kStitova = 24, kMonstera = 30, kMagneta = 4, kKoski = 6;
inline constexpr float kPocetakY = -2.5f;
}  // namespace jump

void RegisterJumpSounds();
void BuildJumpScene(Engine& e);
// Jump's sounds and scene 6, for the games table.
void RegisterJumpScenes(Engine& e);

}  // namespace vurble
