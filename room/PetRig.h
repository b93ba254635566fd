#pragma once
// Builds the pet from its rig (assets/pet/rig.txt): a holder placed in the room, the stretch
// clip player under it, the animated pet under that, and the parts and effects of the rig.
#include <map>
#include <string>

#include "platform/core/Math.h"

namespace vurble {

class Animation;
class Animator;
class Engine;
class GameObject;

struct PetRig {
  GameObject* mesto = nullptr;  // placement in the room (position and size)
  GameObject* skala = nullptr;  // carries the stretch clip player
  GameObject* macka = nullptr;  // carries the animator; the parts hang under it
  Animator* anim = nullptr;
  Animation* skaliranje = nullptr;
  std::map<std::string, GameObject*> delovi;  // parts and effects by name
  GameObject* Deo(const std::string& name) const;
};

// Where the pet stands in both scenes, and how big it is.
inline constexpr Vec3 kMestoMacke{0, -3.0f, 0};
inline constexpr float kVelicinaMacke = 0.9f;

// The pet's rig from text (`source` names it in log lines); a bad line is logged and skipped.
PetRig BuildPet(Engine& e, const std::string& rigText, const std::string& source);
// The pet from assets/pet/rig.txt with its clips and state machine from assets/pet/macka.anim.
PetRig BuildPet(Engine& e);

}  // namespace vurble
