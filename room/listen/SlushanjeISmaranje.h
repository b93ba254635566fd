#pragma once
// Listening and boredom: runs one listening cycle of the listening object (with MicControlC on
// the same object), drives the pet's mouth from what is heard while it talks, plays the bored
// reaction when nobody spoke, and tells the pet controller when the object is switched off.
#include <array>

#include "platform/core/Behaviour.h"

namespace vurble {

class Animator;
class MicControlC;

class SlushanjeISmaranje : public Behaviour {
 public:
  VURBLE_COMPONENT(SlushanjeISmaranje)
  SlushanjeISmaranje();

  Ref<GameObject> SpavanjeZ;
  Ref<GameObject> Udaranje;
  Ref<Animator> MackaAnimator;
  bool PocniSnimanje = false, Slushaj = false;
  float VremePoceo = 0, VremeSnimanja = 0;
  static bool snima;
  bool Prica = false;
  std::array<float, 1024> samples{};
  Ref<MicControlC> MikrofonSkripta;
  float pom = 0;
  float drugipom = 0;
  float rms = 0, db = 0, reff = 0.1f;
  int count = 0;
  float diff = 0;
  std::array<float, 8> curValues{};
  float OtvaranjeUsta = 8;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ProverioSlushanje(bool cuo);
  void Pushtam(float time);
  void PrekiniSlushanje();
  // Something loud was heard during the bored reaction: it ends (letters hidden, yawn
  // stopped) and the pet records as if the listening window had heard it.
  void PrekiniSmaranje();

  Routine CekajGovor(float time);
  Routine PustiSmaranje();
};

}  // namespace vurble
