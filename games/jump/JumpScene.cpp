#include "games/jump/JumpScene.h"

#include <string>
#include <vector>

#include "games/jump/JumpLayout.h"
#include "games/jump/JumpMessages.h"
#include "games/jump/Okolina.h"
#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "localization/SceneLoaders.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/GamesMenu.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace jump;
namespace L = jump::layout;

namespace {

// The scene's parts that its behaviours refer to.
struct Scena {
  GameObject* kamera = nullptr;
  Prati* prati = nullptr;
  GameObject* paralax = nullptr;
  // the jumper and its gear
  GameObject *pudlaObj = nullptr, *manja = nullptr, *elisa = nullptr, *zmaj = nullptr,
             *stit = nullptr, *magnetEff = nullptr, *magnetColl = nullptr, *dupliEff = nullptr,
             *hover = nullptr;
  Pudla* pudla = nullptr;
  std::array<AudioSource*, kBrojZvukova> zvuci{};
  PratiKameruEnd* kraj = nullptr;
  // pick-ups, monsters and bones, in the order of L::kPomoci
  GenerishiPomociIMonstere* placer = nullptr;
  std::array<HolderPomoci*, std::size(L::kPomoci)> pomoci{};
  MonsteriSve* monsteri = nullptr;
  SveKoske* koske = nullptr;
  // the platform pools
  HolderObicnePlatforme* obicne = nullptr;
  HolderLevoDesnoPlatforme* levoDesno = nullptr;
  HolderGoreDolePlatforme* goreDole = nullptr;
  HolderPrekidaciPlatforme* prekidaci = nullptr;
  HolderLaznePlatforme* lazne = nullptr;
  HolderLevoDesno2Platforme* levoDesno2 = nullptr;
  HolderLazne2* lazne2 = nullptr;
  HolderPomeranjePlatforme* pomeranje = nullptr;
  HolderPojavljivanjePlatforme* pojavljivanje = nullptr;
  HolderNestajajuceplatforme* nestajuce = nullptr;
  HolderNestajuKadSkocis* kadSkocis = nullptr;
  GameObject* tapMove = nullptr;
  // the first run's hint, the overlay and the screens
  GameObject *tutorijal = nullptr, *uputstvo = nullptr;
  TextRenderer* uputstvoTekst = nullptr;
  SkloniUputstvo* skloni = nullptr;
  TutorijalJump* tutorijalJump = nullptr;
  GameObject* hud = nullptr;
  TextRenderer *poeni = nullptr, *visina = nullptr;
  PauseScreen pauza;
  PauzaJump* pauzaJump = nullptr;
  EndScreen krajEkran;
  XMLJump* tekstovi = nullptr;
  KontrolaPlatformi* kontrola = nullptr;
};

Animator* Kontroler(GameObject* go, const std::string& name) {
  auto* a = go->AddComponent<Animator>();
  if (!a->Load(L::kAnim, name)) Log::Error("Jump, no animation controller " + name);
  return a;
}

template <class H>
H* Pool(GameObject* root, const std::string& name) {
  return kit::Empty(root, name)->AddComponent<H>();
}

// A pooled platform: the object P, its top (the trigger the jumper knows by `vrh`) and the
// picture with the recycler.
GameObject* Platforma(GameObject* pool, int i, const L::Bazen& b) {
  GameObject* p = kit::Empty(pool, pool->name + std::to_string(i));
  GameObject* top = kit::Empty(p, b.vrh);
  Collider::Box(top, L::kVrhKutija, {0, 0}, true);
  kit::PictureDef slika = L::kPlatforma;
  slika.picture = L::kArt + b.slika;
  kit::PictureObject(top, slika)->AddComponent<ObicnaSprite>();
  p->SetActive(false);
  return p;
}

// Camera, sky, the far layer and the clouds.
void Nebo(Engine& e, Scena& s) {
  s.kamera = kit::MainCamera(e, L::kKamera, 5, L::kNeboBoja)->gameObject();
  s.prati = s.kamera->AddComponent<Prati>();
  kit::PictureObject(s.kamera, L::kNebo)->AddComponent<izaSvega>();
  s.paralax = kit::Empty(s.kamera, "Paralax");
  for (int i = 0; i < L::kDalekih; ++i) {
    GameObject* grupa =
        kit::Empty(s.paralax, "Daleko" + std::to_string(i),
                   {0, L::kDalekoPrvi + L::kDalekoRazmak * static_cast<float>(i), 0});
    grupa->AddComponent<Oblak>();
    const float x = i % 2 == 0 ? L::kDalekoLevo : L::kDalekoDesno;
    kit::PictureDef balon = L::kBalon;
    if (i % 3 == 2) balon.picture = L::kBalonZvezda;
    balon.pos.x = x;
    kit::PictureObject(grupa, balon);
    kit::PictureDef zvezda = L::kZvezda;
    zvezda.pos.x = x * L::kZvezdaPreko;
    kit::PictureObject(grupa, zvezda)->AddComponent<PozadinskiDelovi>();
  }
  for (int i = 0; i < L::kOblaka; ++i) {
    GameObject* grupa = kit::Empty(nullptr, "Oblaci" + std::to_string(i),
                                   {0, L::kOblakPrvi + L::kOblakRazmak * static_cast<float>(i), 0});
    grupa->AddComponent<Oblak>();
    const float x =
        (i % 2 == 0 ? -1.f : 1.f) * (L::kOblakX + L::kOblakKorak * static_cast<float>(i % 3));
    kit::PictureDef oblak = L::kOblak;
    oblak.pos.x = x;
    kit::PictureObject(grupa, oblak);
    kit::PictureDef mali = L::kOblakMali;
    mali.pos.x = x * L::kMaliOblakPreko;
    kit::PictureObject(grupa, mali)->AddComponent<OblakSprite>();
  }
}

// The pet, from its rig, standing with its feet at the origin (facing left as it starts).
GameObject* Ljubimac(GameObject* parent) {
  GameObject* pet = kit::Empty(parent, "Ljubimac", L::kPas);
  pet->localScale = {L::kPasSkala, L::kPasSkala, 1};
  std::vector<GameObject*> delovi;
  for (const L::DeoPsa& d : L::kPsa)
    delovi.push_back(kit::PictureObject(
        d.roditelj < 0 ? pet : delovi[static_cast<size_t>(d.roditelj)], d.slika));
  return pet;
}

// The jumper: its body, the pet, the gear of the power-ups (hidden), and its sounds.
void Skakac(Scena& s) {
  s.pudlaObj = kit::Empty(nullptr, obj::kobeGlavni, {0, kPocetakY, 0});
  auto* rb = s.pudlaObj->AddComponent<Rigidbody>();
  rb->SetFreezeRotation(true);
  rb->SetMass(1);
  Collider* kutija = Collider::Box(s.pudlaObj, L::kKutija, L::kKutijaTeziste);
  kutija->depth = 1;
  s.manja = kit::Empty(s.pudlaObj, "ManjaPudla");
  Ljubimac(s.manja);
  Kontroler(s.manja, "Pudla");
  GameObject* oprema = kit::Empty(s.pudlaObj, "Oprema");  // turns with the picture
  s.elisa = kit::PictureObject(oprema, L::kElisaGame);
  kit::PlayClip(s.elisa, L::kAnim, "elisa_vrti");
  s.elisa->SetActive(false);
  s.zmaj = kit::Empty(oprema, "Zmaj1");
  kit::PictureObject(s.zmaj, L::kRaketaLedja);
  kit::PlayClip(kit::PictureObject(s.zmaj, L::kPlamen), L::kAnim, "plamen");
  s.zmaj->SetActive(false);
  s.stit = kit::PictureObject(s.pudlaObj, L::kStit);
  s.stit->SetActive(false);
  s.magnetEff = kit::PictureObject(s.pudlaObj, L::kMagnetEff);
  s.magnetEff->SetActive(false);
  s.magnetColl = kit::Empty(s.pudlaObj, "MagnetColl");
  s.magnetColl->layer = L::kSlojMagneta;
  Collider::Circle(s.magnetColl, L::kMagnetPolje, {}, true);
  s.magnetColl->SetActive(false);
  s.dupliEff = kit::PictureObject(s.pudlaObj, L::kDupliEff);
  kit::PlayClip(s.dupliEff, L::kAnim, "puls");
  s.dupliEff->SetActive(false);
  s.hover = kit::PictureObject(s.pudlaObj, L::kHoverManja);
  s.hover->SetActive(false);
  s.pudla = s.pudlaObj->AddComponent<Pudla>();
  GameObject* zvuci = kit::Empty(s.pudlaObj, "ZvuciPudle");
  for (size_t i = 0; i < s.zvuci.size(); ++i) s.zvuci[i] = kit::Sound(zvuci, L::kZvuci[i]);

  GameObject* kraj =
      kit::Empty(nullptr, "KrajIgre", {0, s.kamera->position().y - L::kKrajIspod, 0});
  Collider::Box(kraj, L::kKrajKutija, L::kKrajTeziste, true);
  s.kraj = kraj->AddComponent<PratiKameruEnd>();
}

// Pick-ups, monsters and bones.
void Pomoci(Scena& s) {
  GameObject* pomoci = kit::Empty(nullptr, "PomociIMonsteriSve");
  s.placer = pomoci->AddComponent<GenerishiPomociIMonstere>();
  for (size_t k = 0; k < std::size(L::kPomoci); ++k) {
    const L::Pomoc& d = L::kPomoci[k];
    s.pomoci[k] = Pool<HolderPomoci>(pomoci, d.pool);
    for (int i = 0; i < d.broj; ++i) {
      GameObject* p = kit::Empty(s.pomoci[k]->gameObject(), d.naziv);
      Collider::Box(p, d.kutija, d.teziste, true);
      kit::PictureObject(p, d.slika)->AddComponent<UgasiCaleta>();
      p->SetActive(false);
      if (d.kontroler) Kontroler(p, d.kontroler);
    }
  }
  s.monsteri = Pool<MonsteriSve>(pomoci, "MonsteriSve");
  for (int i = 0; i < kMonstera; ++i) {
    GameObject* m = kit::Empty(s.monsteri->gameObject(), "Monster" + std::to_string(i));
    Collider::Box(kit::Empty(m, "Monster"), L::kMonsterKutija, {}, true);
    GameObject* slika = kit::PictureObject(m, L::kMonster);
    slika->AddComponent<UgasiCaleta>();
    kit::PlayClip(slika, L::kAnim, "lebdi");
    m->SetActive(false);
  }
  GameObject* koske = kit::Empty(pomoci, "SveKoske");
  s.koske = koske->AddComponent<SveKoske>();
  for (int i = 0; i < kKoski; ++i) {
    GameObject* k = kit::Empty(koske, "Koska",
                               {(i % 2 == 0 ? -L::kKoskaX : L::kKoskaX),
                                L::kKoskaPrva + L::kKoskaRazmak * static_cast<float>(i), 0});
    k->layer = L::kSlojKoski;
    Collider::Box(k, L::kKoskaKutija, {}, true);
    kit::PictureObject(k, L::kKoska);
    k->AddComponent<Koska>();
  }
}

// The platform pools, each kind with the behaviours it moves or breaks by.
void Platforme(Scena& s) {
  GameObject* root = kit::Empty(nullptr, "Platforme");
  auto napravi = [&](auto* pool, const L::Bazen& b, auto&& dodaj) {
    for (int i = 0; i < b.broj; ++i) dodaj(Platforma(pool->gameObject(), i, b), i);
    return pool;
  };
  auto nista = [](GameObject*, int) {};
  auto lazna = [](GameObject* p, int) {
    Kontroler(p, "Lazna");
    p->AddComponent<VratiSliku>();
  };
  auto smer = [](int i, float v) { return i % 2 == 0 ? v : -v; };
  s.obicne = napravi(Pool<HolderObicnePlatforme>(root, L::kObicne.name), L::kObicne, nista);
  s.levoDesno = napravi(
      Pool<HolderLevoDesnoPlatforme>(root, L::kLevoDesno.name), L::kLevoDesno,
      [&](GameObject* p, int i) { p->AddComponent<Njihanje>()->brzina = smer(i, L::kNjihanje); });
  s.goreDole = napravi(Pool<HolderGoreDolePlatforme>(root, L::kGoreDole.name), L::kGoreDole,
                       [&](GameObject* p, int i) {
                         auto* n = p->AddComponent<Njihanje>();
                         n->uspravno = true;
                         n->brzina = smer(i, L::kNjihanje);
                       });
  s.prekidaci = napravi(Pool<HolderPrekidaciPlatforme>(root, L::kPrekidaci.name), L::kPrekidaci,
                        [](GameObject* p, int i) {
                          auto* k = p->AddComponent<PrekidacPlatforma>();
                          k->Pozicije = L::kPozicijePrekidaca;
                          k->Kontra = i % 2 == 1;
                        });
  s.lazne = napravi(Pool<HolderLaznePlatforme>(root, L::kLazne.name), L::kLazne, lazna);
  s.levoDesno2 = napravi(
      Pool<HolderLevoDesno2Platforme>(root, L::kLevoDesno2.name), L::kLevoDesno2,
      [&](GameObject* p, int i) { p->AddComponent<Njihanje>()->brzina = smer(i, L::kNjihanje2); });
  s.lazne2 =
      napravi(Pool<HolderLazne2>(root, L::kLazne2.name), L::kLazne2, [&](GameObject* p, int i) {
        lazna(p, i);
        p->AddComponent<Njihanje>()->brzina = -smer(i, L::kNjihanje2);
      });
  s.pomeranje = napravi(Pool<HolderPomeranjePlatforme>(root, L::kPomeranje.name), L::kPomeranje,
                        [](GameObject* p, int) {
                          GameObject* strelice = kit::PictureObject(p, L::kStrelice);
                          kit::PlayClip(strelice, L::kAnim, "puls");
                          p->AddComponent<PomeranjePlatforma>()->Strelice = strelice;
                        });
  s.tapMove = kit::Empty(nullptr, "TapMove");
  kit::PictureObject(s.tapMove, L::kTapMoveRuka);
  kit::PlayClip(s.tapMove, L::kAnim, "puls");
  s.tapMove->AddComponent<SkloniPosle>();
  s.tapMove->SetActive(false);
  s.pojavljivanje =
      napravi(Pool<HolderPojavljivanjePlatforme>(root, L::kPojavljivanje.name), L::kPojavljivanje,
              [](GameObject* p, int) { p->AddComponent<PojavljivanjePlatforma>(); });
  s.nestajuce = napravi(Pool<HolderNestajajuceplatforme>(root, L::kNestajuce.name), L::kNestajuce,
                        [](GameObject* p, int) {
                          // The vanishing kind recycles through its own picture behaviour.
                          GameObject* slika = p->GetChild(0)->GetChild(0);
                          slika->RemoveComponent(slika->GetComponent<ObicnaSprite>());
                          slika->AddComponent<NestajanjeSprite>();
                          Kontroler(p, "Nestajuca");
                          p->AddComponent<VratiSliku>();
                          p->AddComponent<PlatformaKojaNestaje>();
                        });
  s.kadSkocis =
      napravi(Pool<HolderNestajuKadSkocis>(root, L::kKadSkocis.name), L::kKadSkocis, nista);
  kit::Empty(nullptr, "KliktanjeNaPlatforme")->AddComponent<KliktanjeNaPlatforme>();
}

// The first-run instruction: its own field of platforms and the tilt hint.
void Tutorijal(Scena& s) {
  s.tutorijal = kit::Empty(nullptr, "Tutorijal");
  for (int k = 0; k < L::kTutorijalPlatformi; ++k) {
    GameObject* p = Platforma(s.tutorijal, k, L::kObicne);
    p->localPosition = {L::kTutorijalKolone[k % 7],
                        L::kTutorijalPrva + L::kTutorijalRazmak * static_cast<float>(k), 0};
    p->SetActive(true);
  }
  s.uputstvo = kit::Empty(s.kamera, "UputstvoNagib", L::kUputstvo);
  kit::PictureObject(s.uputstvo, L::kUputstvoPloca);
  kit::PlayClip(kit::PictureObject(s.uputstvo, L::kUputstvoTelefon), L::kAnim, "nagib");
  s.uputstvoTekst = kit::Text(s.uputstvo, L::kUputstvoTekst);
  s.skloni = s.uputstvo->AddComponent<SkloniUputstvo>();
  s.uputstvo->SetActive(false);
  s.tutorijalJump = s.tutorijal->AddComponent<TutorijalJump>();
  s.tutorijal->SetActive(false);
}

// A number of the overlay that keeps inside its badge.
TextRenderer* Broj(GameObject* hud, const kit::TextDef& d, float sirina) {
  TextRenderer* t = kit::Text(hud, d);
  auto* s = t->gameObject()->AddComponent<SirinaBroja>();
  s->sirina = sirina;
  s->osnovna = d.size;
  return t;
}

// The overlay, the shared pause and end screens (Jump's pause screen resumes through the
// jumper), the texts, the play counters and the pause under an advert.
void Meniji(Engine& e, Scena& s) {
  s.hud = kit::Empty(s.kamera, "HUD");
  s.hud->AddComponent<HudSkripta>();
  kit::PictureObject(s.hud, L::kPoeniPloca);
  kit::PictureObject(s.hud, L::kPoeniIkona);
  s.poeni = Broj(s.hud, L::kPoeniText, L::kPoeniSirina);
  kit::PictureObject(s.hud, L::kVisinaPloca);
  kit::PictureObject(s.hud, L::kVisinaIkona);
  s.visina = Broj(s.hud, L::kVisinaText, L::kVisinaSirina);
  kit::Button(s.hud, L::kPauzaDugme);

  s.pauza = BuildPauseScreen(e, {.parent = s.kamera, .hud = s.hud});
  s.pauza.root->RemoveComponent(s.pauza.root->GetComponent<PauseScript>());
  s.pauzaJump = s.pauza.root->AddComponent<PauzaJump>();
  s.krajEkran = BuildEndScreen(e, {.kojaIgrica = kLeaderboard, .parent = s.kamera});
  s.tekstovi = kit::Empty(nullptr, "XMLJump")->AddComponent<XMLJump>();
  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it
}

void Povezi(const Scena& s) {
  s.prati->Paralax = s.paralax;
  s.prati->Kuche = s.pudlaObj;
  s.kraj->Kamera = s.kamera;

  Pudla* p = s.pudla;
  for (size_t i = 0; i < s.zvuci.size(); ++i) p->Zvuci[i] = s.zvuci[i];
  p->HoverManja = s.hover;
  p->ManjaPudla = s.manja;
  p->Stit = s.stit;
  p->MagnetEff = s.magnetEff;
  p->MagnetColl = s.magnetColl;
  p->DupliEff = s.dupliEff;
  p->ElisaGame = s.elisa;
  p->Zmaj1 = s.zmaj;
  p->ScoreText = s.krajEkran.skor;
  p->HighScoreText = s.krajEkran.najbolji;
  p->HUD = s.hud;
  p->PauzaEkran = s.pauza.root;
  p->GameOverEkran = s.krajEkran.root;
  p->PoeniText = s.poeni;
  p->VisinaText = s.visina;
  p->Kontrola = s.kontrola;

  GenerishiPomociIMonstere* g = s.placer;
  g->FederiHolder1 = s.pomoci[0];
  g->TrampolineHolder1 = s.pomoci[1];
  g->EliseHolder1 = s.pomoci[2];
  g->RaketeHolder1 = s.pomoci[3];
  g->DupliHolder1 = s.pomoci[4];
  g->StitoviHolder1 = s.pomoci[5];
  g->MagnetiHolder1 = s.pomoci[6];
  g->MonsteriHolder1 = s.monsteri;
  g->KoskeHolder = s.koske;
  s.obicne->PomociIMonsteriHolder = s.placer;
  s.pomeranje->TapMove = s.tapMove;

  s.skloni->Pudlica = s.pudla;
  s.tutorijalJump->Uputstvo = s.uputstvo;
  s.pauzaJump->HUD = s.hud;
  const TextRenderer* slotovi[] = {
      s.pauza.naslov,  s.pauza.nastavi,    s.pauza.ponovo,         s.pauza.izlaz,
      s.uputstvoTekst, s.krajEkran.naslov, s.krajEkran.skorNaslov, s.krajEkran.najboljiNaslov};
  for (int i = 0; i < static_cast<int>(std::size(slotovi)); ++i)
    s.tekstovi->SetSlot(i, const_cast<TextRenderer*>(slotovi[i]));

  KontrolaPlatformi* k = s.kontrola;
  k->Tutorijal = s.tutorijal;
  k->Obicne = s.obicne;
  k->LevoDesno = s.levoDesno;
  k->Pomeranje = s.pomeranje;
  k->Prekidaci = s.prekidaci;
  k->Pojavljivanje = s.pojavljivanje;
  k->Lazne = s.lazne;
  k->GoreDole = s.goreDole;
  k->Nestajajuce = s.nestajuce;
  k->KadSkocis = s.kadSkocis;
  k->LevoDesno2 = s.levoDesno2;
  k->Lazne2 = s.lazne2;
  k->PudlicaSkripta = s.pudla;
}

}  // namespace

void RegisterJumpScenes(Engine& e) {
  RegisterJumpSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::Jump, {"jump/"}, {scene::Room});
  e.RegisterScene(scene::Jump, "Jump", BuildJumpScene);
}

void BuildJumpScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Physics::SetGravity({0, -kGravitacija, 0});
  for (int l = 0; l < 32; ++l)
    Physics::IgnoreLayerCollision(L::kSlojMagneta, l, l != L::kSlojKoski);
  Scena s;
  Nebo(e, s);
  Skakac(s);
  Pomoci(s);
  Platforme(s);
  Tutorijal(s);
  Meniji(e, s);
  s.kontrola = kit::Empty(nullptr, "KontrolaPlatformi")->AddComponent<KontrolaPlatformi>();
  Povezi(s);
}

}  // namespace vurble
