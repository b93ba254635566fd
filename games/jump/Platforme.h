#pragma once
// Jump's level: the platform generator `KontrolaPlatformi`, the pools ("holders") whose children
// are the pre-made platforms and pick-ups, the placer of pick-ups and monsters, and the
// behaviours of the special platforms (switch, tap-moved, appearing, vanishing) and of bones.
//
// Nothing is created or destroyed during play: placing takes the first inactive child of a pool,
// moves it and switches it on; the recyclers switch it off again once it is below the view. A
// pool with no inactive child logs that once and the placement is skipped.
//
// A pooled platform P carries its top as its first child (the trigger the jumper knows by name,
// e.g. "PlatformaDete"), and the top carries the picture "Slika" with the recycler ObicnaSprite.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace vurble {

class Pudla;
class SpriteRenderer;
class GenerishiPomociIMonstere;

namespace jump {
// The picture's bounds are below the main camera's view (and so the object can go).
bool IspodPogleda(const SpriteRenderer* s);
}  // namespace jump

// ------------------------------------------------------------------ platform pools

class HolderPlatformi : public Behaviour {
 public:
  // Places one pooled platform; null when every child is in use (logged once).
  virtual GameObject* NamestiNaPoziciji(Vec3 pozicija, int pomoc);
  int Slobodnih() const;
  int UUpotrebi() const;
  int ostao_bez = 0;  // placements skipped for want of a free child

 protected:
  virtual void PosleNamestanja(GameObject* p, int pomoc) {}
  GameObject* PrviSlobodan() const;
};

class HolderObicnePlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderObicnePlatforme)
  Ref<GenerishiPomociIMonstere> PomociIMonsteriHolder;

 protected:
  void PosleNamestanja(GameObject* p, int pomoc) override;
};

class HolderLevoDesnoPlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderLevoDesnoPlatforme)
};
class HolderGoreDolePlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderGoreDolePlatforme)
};
class HolderLaznePlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderLaznePlatforme)
};
class HolderNestajuKadSkocis : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderNestajuKadSkocis)
};

// Second pools of movers: each reuse makes the platform's swing a little faster.
class HolderLevoDesno2Platforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderLevoDesno2Platforme)

 protected:
  void PosleNamestanja(GameObject* p, int pomoc) override;
};
class HolderLazne2 : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderLazne2)

 protected:
  void PosleNamestanja(GameObject* p, int pomoc) override;
};

class HolderNestajajuceplatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderNestajajuceplatforme)

 protected:
  void PosleNamestanja(GameObject* p, int pomoc) override;
};

// The switch pool owns the switch state S shared by every switch platform: 0, 1, 2, 1, 0, ...
class HolderPrekidaciPlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderPrekidaciPlatforme)
  HolderPrekidaciPlatforme();
  static inline int S = 0;
  static inline bool naGore = true;
  static void PromeniStanje();
};

class HolderPomeranjePlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderPomeranjePlatforme)
  HolderPomeranjePlatforme();
  Ref<GameObject> TapMove;
  std::vector<Ref<GameObject>> Deca;
  float visina = 0;
  float TrenutnaVisina = 0;
  void Start() override;
  void SkocioNa(int index);

 protected:
  void PosleNamestanja(GameObject* p, int pomoc) override;
};

class HolderPojavljivanjePlatforme : public HolderPlatformi {
 public:
  VURBLE_COMPONENT(HolderPojavljivanjePlatforme)
  HolderPojavljivanjePlatforme();
  std::vector<Ref<GameObject>> Deca;
  int PomDeca = 0;
  void Start() override;
  GameObject* NamestiNaPoziciji(Vec3 pozicija, int pomoc) override;
  void SkocioNa(int index);
};

// ------------------------------------------------------------------ platform behaviours

// Swings the platform's top to and fro along x (or y): the moving kinds' animation, whose
// speed the second pools raise on every reuse.
class Njihanje : public Behaviour {
 public:
  VURBLE_COMPONENT(Njihanje)
  float brzina = 1;       // the animation's speed; its sign is the starting direction
  bool uspravno = false;  // up and down instead of left and right
  float pomak = 0;        // the top's offset from the placed position
  float faza = 0;
  void OnEnable() override;
  void Update() override;
};

// On the picture two levels below a pooled platform: switches that platform off once the
// picture has left the view below the camera (not while the game is frozen).
class ObicnaSprite : public Behaviour {
 public:
  VURBLE_COMPONENT(ObicnaSprite)
  void Update() override;
};

// On a pick-up's picture: switches the pick-up (its parent) off below the view.
class UgasiCaleta : public Behaviour {
 public:
  VURBLE_COMPONENT(UgasiCaleta)
  void Update() override;
};

class PrekidacPlatforma : public Behaviour {
 public:
  VURBLE_COMPONENT(PrekidacPlatforma)
  PrekidacPlatforma();
  std::array<float, 3> Pozicije{-2, 0, 2};
  bool Kontra = false;
  void Update() override;
  float CiljX() const;
};

class PomeranjePlatforma : public Behaviour {
 public:
  VURBLE_COMPONENT(PomeranjePlatforma)
  PomeranjePlatforma();
  int index = 0;
  bool PrviPut = true;
  Ref<GameObject> Strelice;
  void OnEnable() override;
  void OnDisable() override;
  void SkocioNaMene();
};

// Drags a tap-moved platform with the finger.
class KliktanjeNaPlatforme : public Behaviour {
 public:
  VURBLE_COMPONENT(KliktanjeNaPlatforme)
  KliktanjeNaPlatforme();
  bool Pomeraj = false;
  Ref<GameObject> Privremeni;
  Ref<GameObject> PrivremeniCale;
  void Update() override;
  void PrekiniDrzanje(GameObject* t);
};

class PojavljivanjePlatforma : public Behaviour {
 public:
  VURBLE_COMPONENT(PojavljivanjePlatforma)
  PojavljivanjePlatforma();
  int index = 0;
};

// On the picture of a vanishing platform (its first grandchild).
class NestajanjeSprite : public Behaviour {
 public:
  VURBLE_COMPONENT(NestajanjeSprite)
  NestajanjeSprite();
  bool UgasiSe = false;
  void OnDisable() override;
  void Update() override;
  void Nestani();

 private:
  bool video_ = false;
};

// On a platform whose animation moves its picture (fake, vanishing): each time the platform is
// placed, the picture is back in its resting pose.
class VratiSliku : public Behaviour {
 public:
  VURBLE_COMPONENT(VratiSliku)
  Vec3 pozicija{0, -0.06f, 0};
  void OnEnable() override;
};

class PlatformaKojaNestaje : public Behaviour {
 public:
  VURBLE_COMPONENT(PlatformaKojaNestaje)
  PlatformaKojaNestaje();
};

// ------------------------------------------------------------------ pick-ups

// A pool of pick-ups of one kind.
class HolderPomoci : public Behaviour {
 public:
  VURBLE_COMPONENT(HolderPomoci)
  GameObject* NamestiNaPoziciji(Vec3 pozicija);
  int ostao_bez = 0;
};

class MonsteriSve : public HolderPomoci {
 public:
  VURBLE_COMPONENT(MonsteriSve)
  MonsteriSve();
  int izbegnuti = 0;
};

class SveKoske : public Behaviour {
 public:
  VURBLE_COMPONENT(SveKoske)
  SveKoske();
  static inline int BrojKoske = 0;
  Ref<class TextRenderer> BrojKoskeText;
  void Start() override { BrojKoske = 0; }
};

class Koska : public Behaviour {
 public:
  VURBLE_COMPONENT(Koska)
  Koska();
  Ref<GameObject> Kuche;
  bool PokupioTeBre = false;
  float StartX = 0, StartY = 0, ControllX = 0, ControllY = 0, EndX = 0, EndY = 0, CurveX = 0,
        CurveY = 0, BezierTime = 0;
  void PokupioTe(GameObject* cilj);
  void PokupioTeBezMagnet();
  void Update() override;
};

// The placer of pick-ups and monsters ("PomociIMonsteriSve").
class GenerishiPomociIMonstere : public Behaviour {
 public:
  VURBLE_COMPONENT(GenerishiPomociIMonstere)
  Ref<SveKoske> KoskeHolder;
  Ref<HolderPomoci> RaketeHolder1, FederiHolder1, TrampolineHolder1, EliseHolder1, MagnetiHolder1,
      StitoviHolder1, DupliHolder1;
  Ref<MonsteriSve> MonsteriHolder1;

  // Item codes of PostaviTacno: 1 spring, 2 trampoline, 3 propeller, 5 rocket, 7 double points,
  // 8 shield, 9 monster; the rest place nothing.
  enum Kod {
    kNista = -1,
    kKoska = 0,
    kFeder = 1,
    kTrampolina = 2,
    kElisa = 3,
    kMagnet = 4,
    kRaketa = 5,
    kMega = 6,
    kDupli = 7,
    kStit = 8,
    kMonster = 9
  };
  static int OpsegNesto(float y);              // N of the random item's roll
  static int NestoZaBroj(int r);               // the item of roll r (kNista, kFeder, ...)
  static int OpsegTacno(float y);              // M of the chance roll
  static bool TacnoPostavlja(int kod, int r);  // code placed with roll r

  void PostaviNesto(Vec3 p);
  void PostaviTacnoProcenat(int kod, Vec3 p);
  void PostaviTacno(int kod, Vec3 p) { PostaviTacnoProcenat(kod, p); }
  void Postavi(int kod, Vec3 p);
  void PostaviFeder(Vec3 p);
  void PostaviTrampolinu(Vec3 p);
  void PostaviElisu(Vec3 p);
  void PostaviRaketu(Vec3 p);
  void PostaviDupli(Vec3 p);
  void PostaviStit(Vec3 p);
  void PostaviMonstera(Vec3 p);
  void PostaviKosku(Vec3) {}
  void PostaviMega(Vec3) {}
  void PostaviMagnet(Vec3) {}
};

// ------------------------------------------------------------------ the generator

class KontrolaPlatformi : public Behaviour {
 public:
  VURBLE_COMPONENT(KontrolaPlatformi)
  Ref<GameObject> Tutorijal;
  Ref<HolderObicnePlatforme> Obicne;
  Ref<HolderLevoDesnoPlatforme> LevoDesno;
  Ref<HolderPomeranjePlatforme> Pomeranje;
  Ref<HolderPrekidaciPlatforme> Prekidaci;
  Ref<HolderPojavljivanjePlatforme> Pojavljivanje;
  Ref<HolderLaznePlatforme> Lazne;
  Ref<HolderGoreDolePlatforme> GoreDole;
  Ref<HolderNestajajuceplatforme> Nestajajuce;
  Ref<HolderNestajuKadSkocis> KadSkocis;
  Ref<HolderLevoDesno2Platforme> LevoDesno2;
  Ref<HolderLazne2> Lazne2;
  std::array<float, 6> PozicijeX{};
  std::array<float, 6> Pozicije16_9{-2.34265f, -1.40559f, -0.46853f, 0.46853f, 1.40559f, 2.34265f};
  int PomeranjeBrojka = 0;
  Ref<Pudla> PudlicaSkripta;
  double vremeKoraka = -1;
  int PrethodnaPlatforma = 0;
  int prethodnaPrethodna = 0;
  int FederSkela = 0;

  // What the last step laid, for the overlay of a development run and for tests: the pattern
  // names in the order they were laid this step.
  std::vector<const char*> Polozeno;
  int brojKoraka = 0;  // accepted steps

  void Start() override;
  void Presao5Metra(float pocetna);

  // The patterns (y = the chunk's base height).
  void GenerishiGusteObicnePocetak(float y0);
  void GenerishiObicneDokLeti(float y);
  void GenerishiObicnePoslePomeranje(float y);
  void NapraviJedan(float y);
  void GenerishiGusteObicne(float y);
  void GenerishiNormalObicne(float y);
  void GenerishiHardObicne(float y);
  void GenerishiUltraObicne(float y);
  void ObicneKvadrat(float y);
  void ObicneKvadrat2(float y);
  void ObicneKvadrat3(float y);
  void ObicneKvadrat4(float y);
  void ObicneKvadrat5(float y);
  void ObicneKvadrat6(float y);
  void ObicneSrce(float y);
  void ObicneX(float y);
  void ObicneShiljak(float y);
  void GenerisiLazneSpec1(float y);
  void GenerisiLazneSpec3(float y);
  void GenerisiLazneSpec4(float y);
  void GenerisiLazneSpec21(float y);
  void GenerisiLazneSpec22(float y);
  void GenerishiPrekidaciRandom(float y);
  void GenerishiPrekidaciSpec1(float y);
  void GenerishiPrekidaciSpec2(float y);
  void GenerishiGoreDoleRandom(float y);
  void GenerishiGoreDoleSpec1(float y);
  void GenerishiGoreDoleSpec2(float y);
  void GenerishiGoreDoleSpec3(float y);
  void GenerishiGoreDoleSpec4(float y);
  void GenerishiGoreDoleSpec5(float y);
  void GenerishiGoreDoleSpec6(float y);
  void GenerishiGoreDoleSpec7(float y);
  void GenerishiGoreDoleSpec8(float y);
  void GenerishiLevoDesnoObicne(float y);
  void GenerishiLevoDesnoSpec1(float y);
  void GenerishiLevoDesnoSpec2(float y);
  void GenerishiLevoDesnoSpec3(float y);
  void GenLevoDesno2(float y);
  void GenLevoDesno2SaLazne(float y);
  void GenerishiPomeranje(float y);
  // The families.
  void Obicna(float y);
  void LazneFamilija(float y);
  void PrekidaciFamilija(float y);
  void GoreDoleFamilija(float y);
  void LevoDesnoFamilija(float y);
  void LevoDesno2Familija(float y);

  float C(int i) const { return PozicijeX[static_cast<size_t>(i)]; }

 private:
  void O(float x, float y, int pomoc);
  void F(float x, float y);
  void F2(float x, float y);
  void L(float x, float y);
  void L2(float x, float y);
  void U(float x, float y);
  void S(float x, float y);
  bool Leti() const;
  void Obrazac(const char* ime) { Polozeno.push_back(ime); }
};

}  // namespace vurble
