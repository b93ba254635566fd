#pragma once
// The pet controller: turns touches, swipes, slaps and shakes into the pet's reactions (an
// animator trigger, a sound through "ZvuciSve", sometimes a prop shown for a while), returns
// the pet to idle after each reaction and then switches the listening object back on. It also
// plays the five special animations the room's buttons (and the keys Q W E R T) ask for.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "shell/GlavniEkran.h"

namespace vurble {

class Animation;
class Animator;
class Collider;

class KontrolaMacke : public Ljubimac {
 public:
  VURBLE_COMPONENT(KontrolaMacke)
  KontrolaMacke();

  int BrojAnimacija = 0;
  Ref<GameObject> StakloSve;
  Ref<GameObject> Kokos;
  Ref<GameObject> Banana;
  Ref<GameObject> Obruc;
  Ref<GameObject> Prdez;
  Ref<GameObject> Duga;
  bool poolMyFinger = false;
  Ref<GameObject> Greb;
  std::vector<Color> Boje;
  Ref<GameObject> Spavanje;
  Ref<Animation> Skaliranje;
  std::array<std::string, 4> AnimSkaliranje;
  Ref<GameObject> Mleko;
  Ref<GameObject> Truba;
  std::vector<std::string> Trigeri;
  std::vector<float> DuzineAnimacije;
  Ref<Animator> MackaAnim;
  std::vector<Ref<Collider>> ViolenceColiders;
  Ref<GameObject> SlushanjeObjekat;
  bool mozeanimacija = true;
  bool Premium = false;
  bool PoceoSamarLevo = false, PoceoSamarDesno = false, PoceoSamarSredina = false;
  bool SmejeSe = false;
  bool PoceoSwipe = false;
  bool PoceoStomak = false;
  Vec3 PozicijaMisPocetna;
  float PozicijaX = 0;
  float VremeSwipe = 0;
  float Sirina = 0, Visina = 0;
  std::string rez;
  Ref<GameObject> Rep;
  std::vector<Ref<GameObject>> Efekti;
  bool prviput = true;
  float Dir = 0;
  // The room's main screen: listening starts only while the room itself is on screen (not under
  // the first session's explanation, the games list or another screen). None: always.
  Ref<GlavniEkran> Soba;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PustiAnimaciju(int animBroj);
  void PustiZvuk(int zvuk);
  void PremiumAnimacije(int Animacija) override;
  void Svajpovi(Vec3 PozicijaMouseUp);
  void SvajpNaLevo();
  void SvajpNaDesno();
  void SvajpNaGore();
  void SvajpNaDole();
  void KlikNaStomak();
  void UgashenoSnimanje();
  void OnemoguciKlik();
  void OmoguciKlik();
  void PocniSmejanje();
  void PrekiniSmejanje();
  void SamarLevo();
  void SamarDesno();
  void SamarPravo();
  void NezanDodir();  // the gentle reaction a slap zone gives while slaps are off
  static constexpr int kSlotMazenje = 13;  // its reaction slot: a happy wag of the tail
  void KlikNaNoge();
  void KlikNaNogeDesno();
  void KlikNaRepLevo();
  void KlikNaRepDesno();
  void Smaranje();

  Routine ProveriStomak();
  Routine Cekaj(float duzina);

 private:
  std::string Zrak() const;  // the name under the pointer (main camera, 50 units)
  bool SobaNaEkranu() const;
  void IskljuciSlushanje();
  void Trigger(int slot);
  void RestartujCekaj(float duzina);
  Routine PijeMleko();
  Routine SviraTrubu();
  Routine Grebi();
  Routine Aplauz();
  Routine Namig();
  Routine Munja();
  Routine Stucanje();
};

}  // namespace vurble
