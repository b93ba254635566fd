#include "games/arcade/flappy/FlappyScene.h"

#include <array>
#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/flappy/Flappy.h"
#include "games/arcade/flappy/FlappyLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/GamesMenu.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace flappy;
namespace L = flappy::layout;

namespace {

// The scene's parts that its behaviours refer to.
struct Scena {
  GameObject* kamera = nullptr;
  PratiKameru* prati = nullptr;
  GameObject* daleko = nullptr;  // the far scrolling layer
  GameObject* blizu = nullptr;   // the near one: ground and ceiling
  std::array<GameObject*, kBrojBandera> bandere{};
  GameObject* ptica = nullptr;
  GameObject* hud = nullptr;
  TextRenderer* broj = nullptr;
  GameObject* uputstvo = nullptr;
  arcade::Ekrani ekrani;
  GameObject* odbrojavanje = nullptr;
  TextRenderer* brojNastavka = nullptr;
  OdbrojavanjeNastavka* nastavak = nullptr;
  PauzaFlappy* pauza = nullptr;
  Kontrola* kontrola = nullptr;
  AudioSource *klik = nullptr, *kraj = nullptr, *bonus = nullptr;
  UputstvoTap* tap = nullptr;
};

// A layer of tiles under the camera that scrolls left with its animator.
GameObject* Sloj(GameObject* cam, const std::string& name, const std::string& controller) {
  GameObject* sloj = kit::Empty(cam, name);
  auto* a = sloj->AddComponent<Animator>();
  if (!a->Load(L::kAnim, controller)) Log::Error("Flappy, no controller " + controller);
  return sloj;
}

// A deadly band between two world heights, riding with the camera.
void Granica(GameObject* cam, const std::string& name, float worldTop, float worldBottom) {
  const float cy = (worldTop + worldBottom) / 2;
  GameObject* g = kit::Empty(cam, name, {0, cy - kKameraY, L::kZGranica - L::kZKamere});
  Collider* c = Collider::Box(g, {L::kSirinaGranice, worldTop - worldBottom}, {}, true);
  c->depth = L::kDubinaGranica;
  g->AddComponent<Impact>();
}

void Pozadina(Engine& e, Scena& s) {
  s.kamera = kit::MainCamera(e, L::kKamera, 5, L::kNeboBoja)->gameObject();
  s.prati = s.kamera->AddComponent<PratiKameru>();
  s.prati->Pomak = L::kPomakKamere;
  kit::Picture(s.kamera, L::kNebo);
  s.daleko = Sloj(s.kamera, "Pozadina", "PozadinaDaleko");
  s.blizu = Sloj(s.kamera, "Pozadina2", "PozadinaBlizu");
  for (int i = 0; i < L::kPloca; ++i) {
    const std::string n = std::to_string(i);
    const float x = -L::kSirinaPloce + L::kSirinaPloce * static_cast<float>(i);
    for (auto [sloj, def] : {std::pair{s.daleko, &L::kBrda}, std::pair{s.blizu, &L::kTlo},
                             std::pair{s.blizu, &L::kPlafon}}) {
      kit::PictureDef d = *def;
      d.name += n;
      d.pos.x = x;
      kit::Picture(sloj, d);
    }
  }
  Granica(s.kamera, "Zemlja", kTloY, kTloY - L::kDubinaIzaGranice);
  Granica(s.kamera, "Plafon", kPlafonY + L::kDubinaIzaGranice, kPlafonY);
}

GameObject* Bandera(int i) {
  GameObject* b = kit::Empty(nullptr, "Bandera" + std::to_string(i),
                             {kPrvaBanderaX + kRazmakBandera * static_cast<float>(i), 0, 0});
  for (const kit::PictureDef* d : {&L::kGore, &L::kDole}) {
    GameObject* post = kit::PictureObject(b, *d);
    const float smer = d == &L::kGore ? 1.f : -1.f;
    Collider* c = Collider::Box(post, {L::kSirinaStuba, L::kVisinaStuba},
                                {0, smer * L::kVisinaStuba / 2}, true);
    c->depth = L::kDubinaBandere;
    post->AddComponent<Impact>();
  }
  return b;
}

// The flyer: a body with the pet's head on wings. The picture leans with the vertical speed.
GameObject* Ptica() {
  GameObject* p = kit::Empty(nullptr, "Ptica", {0, kPticaY, 0});
  auto* rb = p->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  rb->SetFreezeRotation(true);
  rb->SetMass(1);
  Collider* c = Collider::Circle(p, L::kPoluprecnikPtice);
  c->depth = L::kDubinaPtice;
  c->offset = L::kTeziste;

  GameObject* slika = kit::Empty(p, "KubinSlika");
  slika->localScale = {L::kSkalaSlike, L::kSkalaSlike, 1};
  slika->AddComponent<KriviSe>();
  kit::PlayClip(slika, L::kAnim, "mahanje");
  kit::Picture(slika, L::kKriloL);
  kit::Picture(slika, L::kKriloD);
  // The pet's head, its parts directly under the leaning picture.
  arcade::GlavaLjubimca(slika, "", {}, 1, L::kGlava);
  return p;
}

void Hud(Scena& s) {
  s.hud = kit::Empty(s.kamera, "HUD");
  kit::Picture(s.hud, L::kBrojPloca);
  s.broj = kit::Text(s.hud, L::kBroj);
  kit::Button(s.hud, L::kPauzaDugme);
  s.uputstvo = kit::Empty(s.hud, "UputstvoTap", L::kUputstvo);
  kit::Picture(s.uputstvo, L::kUputstvoRuka);
  kit::PlayClip(s.uputstvo, L::kAnim, "uputstvo");
}

// The shared screens, and Flappy's own pause screen: Resume goes on after a countdown.
void Meniji(Engine& e, Scena& s) {
  s.ekrani = arcade::PauzaIKraj(e, kLeaderboard, s.kamera, s.hud);
  s.odbrojavanje = kit::Empty(s.kamera, "OdbrojavanjeNastavka", L::kOdbrojavanje);
  s.brojNastavka = kit::Text(s.odbrojavanje, L::kOdbrojavanjeBroj);
  s.nastavak = s.odbrojavanje->AddComponent<OdbrojavanjeNastavka>();
  s.odbrojavanje->SetActive(false);
  const PauseScreen& pauza = s.ekrani.pauza;
  pauza.root->RemoveComponent(pauza.pauza);
  s.pauza = pauza.root->AddComponent<PauzaFlappy>();
}

void Upravljanje(Engine& e, Scena& s) {
  GameObject* k = e.CreateObject(obj::Kontrola);
  s.kontrola = k->AddComponent<vurble::Kontrola>();
  s.klik = kit::Sound(k, L::kKlikZvuk);
  s.kraj = kit::Sound(k, L::kGameOverZvuk);
  s.bonus = kit::Sound(k, L::kBonusZvuk);
}

void Povezi(const Scena& s) {
  const PauseScreen& pauza = s.ekrani.pauza;
  const EndScreen& kraj = s.ekrani.kraj;
  s.prati->Meta = s.ptica;
  s.nastavak->Broj = s.brojNastavka;
  s.nastavak->PauzaMeni = pauza.root;
  s.pauza->HUD = s.hud;
  s.pauza->Odbrojavanje = s.odbrojavanje;
  s.pauza->Igra = s.kontrola;
  s.tap->Igra = s.kontrola;

  vurble::Kontrola* k = s.kontrola;
  k->KlikZvuk = s.klik;
  k->GameOverZvuk = s.kraj;
  k->BonusZvuk = s.bonus;
  k->Pozadina = s.daleko->GetComponent<Animator>();
  k->Pozadina2 = s.blizu->GetComponent<Animator>();
  k->KubinSlika = s.ptica->Find("KubinSlika");
  k->KubinCol = s.ptica->GetComponent<Collider>();
  k->KrajEkran = kraj.root;
  for (size_t i = 0; i < s.bandere.size(); ++i) k->Bandere[i] = s.bandere[i];
  k->Ptica = s.ptica;
  k->Broj = s.broj;
  k->ScoreText = kraj.skor;
  k->HighScoreText = kraj.najbolji;
  k->PauzaMeni = pauza.root;
  k->HUD = s.hud;
  k->Odbrojavanje = s.odbrojavanje;
}

}  // namespace

void BuildFlappyScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Scena s;
  Pozadina(e, s);
  for (int i = 0; i < kBrojBandera; ++i) s.bandere[static_cast<size_t>(i)] = Bandera(i);
  s.ptica = Ptica();
  Hud(s);
  Meniji(e, s);
  Upravljanje(e, s);
  s.tap = s.uputstvo->AddComponent<UputstvoTap>();
  Povezi(s);
}

}  // namespace vurble
