#pragma once
// Sets up the listening object of the pet room: its sound source playing into the pet's voice
// group (muted while listening, pitched up for the replay), MicControlC and SlushanjeISmaranje.
namespace vurble {

class Animator;
class GameObject;

// The pet's voice: semitones of the pitch effect on the replay. Measured on spoken recordings:
// +6 moves pitch and formants by x1.41, so a 100 Hz man comes out at 140 Hz with a child's
// formants and a 200 Hz woman at 285 Hz; a child's voice (formants already ~x1.3) lands near
// x1.85, just short of the x2 of a cartoon chipmunk, which +7 and more reach. The effect stays
// as periodic as the speaker at every shift tried (3 to 12), so the size of the shift is the
// only choice.
inline constexpr float kGlasMacke = 6.f;

// udaranje carries the pet controller, mackaAnimator is the pet's state machine, spavanjeZ the
// sleep letters of the bored reaction.
void DodajSlushanje(GameObject* slushanje, GameObject* udaranje, Animator* mackaAnimator,
                    GameObject* spavanjeZ);

}  // namespace vurble
