#pragma once
// Scene 3, Flappy: its objects and its three sounds.
//
// Layout (world units, y up): the flyer "Ptica" starts at (0, 1.2) and flies right at speed 2;
// pole i ("Bandera<i>") stands at x = 9.5 + 3.5 i, so the flyer passes the first pole 4.75 s after
// the start and each further one 1.75 s later, as the score clock counts. Each pole is a pair of
// posts ("Gore", "Dole") with a gap of kProcep around the pole's y. The camera ("Main Camera",
// size 5, y 1) keeps 1.2 units ahead of the flyer; its children are the sky, the two scrolling
// layers (far hills "Pozadina", ground and ceiling "Pozadina2"), the deadly ground "Zemlja" and
// ceiling "Plafon", the overlay "HUD" (score "Broj", button "PauzaDugme") and the shared pause
// ("PauzaMeni") and end ("KrajIgrice") screens.
namespace vurble {

class Engine;

namespace flappy {
inline constexpr float kPrvaBanderaX = 9.5f;
inline constexpr float kProcep = 2.6f;  // height of a pole's gap
inline constexpr float kPticaY = 1.2f;
inline constexpr float kKameraY = 1.f;
inline constexpr float kTloY = -3.f;     // top of the ground
inline constexpr float kPlafonY = 5.8f;  // bottom of the ceiling
}  // namespace flappy

void RegisterFlappySounds();
void BuildFlappyScene(Engine& e);

}  // namespace vurble
