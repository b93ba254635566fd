#pragma once
// Sets up the listening object of the pet room: its sound source playing into the pet's voice
// group (muted while listening, pitched up for the replay), MicControlC and SlushanjeISmaranje.
namespace vurble {

class Animator;
class GameObject;

// The pet's voice: semitones of the pitch effect on the replay (tuned on spoken recordings).
inline constexpr float kGlasMacke = 5.f;

// udaranje carries the pet controller, mackaAnimator is the pet's state machine, spavanjeZ the
// sleep letters of the bored reaction.
void DodajSlushanje(GameObject* slushanje, GameObject* udaranje, Animator* mackaAnimator,
                    GameObject* spavanjeZ);

}  // namespace vurble
