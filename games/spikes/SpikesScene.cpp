#include "games/spikes/SpikesScene.h"

#include <string>
#include <vector>

#include "games/spikes/Spikes.h"
#include "games/spikes/SpikesLayout.h"
#include "localization/SceneKit.h"
#include "localization/SceneLoaders.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace spikes;
namespace L = spikes::layout;

namespace {

// The scene's parts that its behaviours refer to.
struct Scena {
  Camera* cam = nullptr;
  GameObject* kamera = nullptr;
  GameObject* prepreke = nullptr;
  GameObject* progres = nullptr;
  TextRenderer *broj = nullptr, *skorNaslov = nullptr, *uputstvo = nullptr;
  GameObject* riba = nullptr;
  GameObject* objasnjenje = nullptr;
  GameObject* hud = nullptr;
  PauseScreen pauza;
  EndScreen kraj;
  KontrolaRibe* kontrola = nullptr;
  AudioSource *zid = nullptr, *tap = nullptr, *bombonica = nullptr, *gameOver = nullptr;
};

std::vector<Color> Paleta(const std::vector<unsigned>& hex) {
  std::vector<Color> c;
  for (unsigned h : hex) c.push_back(Color::Hex(h));
  return c;
}

// A side wall: solid, named "levo" or "desno", drawn over its spikes that are in.
GameObject* Zid(const std::string& name, float smer, Color boja) {
  GameObject* z = kit::Empty(nullptr, name, {smer * L::kZidSredina, kKameraY, 0});
  z->tag = "ostaleprepreke";
  Collider::Box(z, L::kZidKutija);
  kit::PictureDef d = L::kZid;
  d.flipX = smer > 0;
  d.color = boja;
  kit::PictureOn(z, d);
  return z;
}

// Spike slot i of a wall: in (hidden in the wall) until its clip slides it out.
GameObject* Spic(GameObject* parent, bool desno, int i, Color boja) {
  const float smer = desno ? 1.f : -1.f;
  GameObject* s = kit::Empty(parent, (desno ? "SpikeD" : "SpikeL") + std::to_string(i),
                             {smer * kUvucen, SlotY(i), 0});
  s->tag = "prepreka";
  kit::PictureDef d = L::kSpic;
  d.pivot = {desno ? 1.f : 0.f, 0.5f};
  d.flipX = desno;
  d.color = boja;
  kit::PictureOn(s, d);
  Collider::Box(s, L::kSpicKutija, {-smer * L::kSpicKutija.x / 2, 0});
  s->AddComponent<Animation>()->AddClipsFrom(L::kAnim);
  return s;
}

// The top or the bottom row of spikes, one picture the width of the room.
GameObject* Red(bool gore, Color boja) {
  GameObject* r = kit::Empty(nullptr, gore ? "Gore" : "Dole", {0, gore ? kVrhY : kDnoY, 0});
  r->tag = gore ? "gore" : "dole";
  kit::PictureDef d = L::kRed;
  d.pivot = {0.5f, gore ? 0.f : 1.f};
  d.flipY = !gore;
  d.color = boja;
  kit::PictureOn(r, d);
  Collider::Box(r, L::kRedKutija, {0, (gore ? 1.f : -1.f) * L::kRedKutijaOdVrha});
  return r;
}

// The character on a body that hangs still until the first tap. "Slika" carries the picture
// (its x scale turns it), "RepTacka" the point bubbles come from.
GameObject* Riba() {
  GameObject* p = kit::Empty(nullptr, "Riba", {0, kRibaY, 0});
  auto* rb = p->AddComponent<Rigidbody>();
  rb->SetMass(1);
  rb->SetFreezeRotation(true);
  rb->SetKinematic(true);
  auto* c = p->AddComponent<Collider>();
  c->shape = ShapeKind::Capsule;
  c->size = {kRibaSirina, kRibaVisina};
  c->depth = 3;

  GameObject* slika = kit::Empty(p, "Slika");
  slika->localScale = {L::kRibaSkala, L::kRibaSkala, 1};
  for (const kit::PictureDef& d : L::kRiba) kit::Picture(slika, d);
  kit::Empty(slika, "RepTacka", L::kRepTacka);

  auto* a = p->AddComponent<Animator>();
  if (!a->Load(L::kAnim, "Riba")) Log::Error("Spikes, no controller Riba");
  return p;
}

// A trail bubble template: a little ring that drifts away and goes after a quarter second.
Prefab Mehur(int i) {
  return {"Mehur" + std::to_string(i), [i](GameObject& go) {
            kit::PictureDef d = L::kMehur;
            const float r = L::kMehurNajmanji + L::kMehurKorak * static_cast<float>(i);
            d.size = {r, r};
            kit::PictureOn(&go, d);
            go.AddComponent<DestroyEffect>();
            go.AddComponent<MehurPluta>();
          }};
}

// The candy: a trigger tagged "pomoc" that bobs until it is taken ("novcicFadeout").
Prefab Bombonica() {
  return {"Pomoc", [](GameObject& go) {
            go.tag = "pomoc";
            Collider::Circle(&go, L::kBombonicaKrug, {}, true);
            kit::Picture(&go, L::kBombonica);
            kit::PlayClip(&go, L::kAnim, "novcicLebdi");
          }};
}

// The "+1" that rises where a candy was taken.
Prefab Tekst() {
  return {"Tekst", [](GameObject& go) {
            kit::Text(&go, L::kPlusJedan);
            kit::PlayClip(&go, L::kAnim, "tekstGore");
          }};
}

// Camera and backdrop, walls, spikes and rows, each changing colour with the score.
void Soba(Engine& e, Scena& s) {
  const std::vector<Color> pozadina = Paleta(L::kPozadina);
  const std::vector<Color> spicevi = Paleta(L::kSpicevi);
  s.cam = kit::MainCamera(e, L::kKamera, 5, pozadina[0]);
  s.kamera = s.cam->gameObject();
  auto* boje = s.kamera->AddComponent<menjanjePozadineKamere>();
  boje->boja = pozadina;
  boje->kamera = s.cam;
  kit::Picture(s.kamera, L::kBackdrop);

  s.prepreke = kit::Empty(nullptr, "Prepreke");
  auto* ld = s.prepreke->AddComponent<PreprekeLevoDesno>();
  for (int i = 0; i < kSlotova; ++i)
    ld->preprekeLevo.emplace_back(Spic(s.prepreke, false, i, spicevi[0]));
  for (int i = 0; i < kSlotova; ++i)
    ld->preprekeDesno.emplace_back(Spic(s.prepreke, true, i, spicevi[0]));
  Zid("levo", -1, spicevi[0]);
  Zid("desno", 1, spicevi[0]);
  Red(true, spicevi[0]);
  Red(false, spicevi[0]);
  kit::Empty(nullptr, "BojePrepreka")->AddComponent<menjanjePozadinePrepreka>()->boja = spicevi;
}

// The live score, the character, the explanation of the waiting state, the pause button and
// the shared screens (the pause screen before the character's control: see KontrolaRibe).
void Igra(Engine& e, Scena& s) {
  s.progres = kit::Empty(nullptr, "Progres", L::kProgres);
  kit::Picture(s.progres, L::kProgresKrug);
  s.broj = kit::Text(s.progres, L::kProgressTxt);
  s.skorNaslov = kit::Text(s.progres, L::kProgresNaslov);
  s.progres->SetActive(false);

  s.riba = Riba();

  s.objasnjenje = kit::Empty(nullptr, "Objashnjenje", L::kObjasnjenje);
  kit::Picture(s.objasnjenje, L::kObjasnjenjePanel);
  s.uputstvo = kit::Text(s.objasnjenje, L::kObjasnjenjeTekst);
  GameObject* ruka = kit::Empty(s.objasnjenje, "ObjashnjenjeRuka", L::kRuka);
  kit::Picture(ruka, L::kRukaSlika);
  kit::PlayClip(ruka, L::kAnim, "uputstvo");

  s.hud = kit::Empty(s.kamera, "HUD");
  kit::Button(s.hud, L::kPauzaDugme);

  s.pauza = BuildPauseScreen(e, {.parent = s.kamera, .hud = s.hud});
  for (TextRenderer* t : {s.pauza.nastavi, s.pauza.ponovo, s.pauza.izlaz}) {
    const Vec2 box = t == s.pauza.nastavi ? L::kPauzaNastavi : L::kPauzaDugmeTekst;
    Uklopi(t, box.x, box.y, true);
  }
  Uklopi(s.pauza.naslov, L::kPauzaNaslov.x, L::kPauzaNaslov.y, true);
  s.kraj = BuildEndScreen(e, {.kojaIgrica = kLeaderboard, .parent = s.kamera});
}

// The scene's texts: its own loader, and the mini-games' for the pause screen's "Quit", which
// is not among the scene's own texts (it fills the four pause texts).
void Tekstovi(const Scena& s) {
  GameObject* tekstovi = kit::Empty(nullptr, "XMLSpikes");
  auto* loader = tekstovi->AddComponent<XMLSpikes>();
  loader->SetSlot(0, s.pauza.naslov);
  loader->SetSlot(1, s.pauza.nastavi);
  loader->SetSlot(2, s.pauza.ponovo);
  loader->SetSlot(3, s.skorNaslov);
  loader->SetSlot(4, s.uputstvo);
  auto* mini = tekstovi->AddComponent<XMLMini>();
  mini->SetSlot(0, s.pauza.naslov);
  mini->SetSlot(1, s.pauza.nastavi);
  mini->SetSlot(2, s.pauza.ponovo);
  mini->SetSlot(3, s.pauza.izlaz);
}

void Povezi(const Scena& s) {
  KontrolaRibe* k = s.kontrola;
  k->ZidZvuk = s.zid;
  k->TapZvuk = s.tap;
  k->BombonicaZvuk = s.bombonica;
  k->GameOverZvuk = s.gameOver;
  k->Prepreke = s.prepreke;
  k->progres = s.progres;
  for (int i = 0; i < 3; ++i) k->mehurici.push_back(Mehur(i));
  k->rep = s.riba->Find("RepTacka");
  k->glavnaKamera = s.cam;
  k->anim = s.riba->GetComponent<Animator>();
  k->ProgressTxt = s.broj;
  k->pomoc = Bombonica();
  k->Tekst = Tekst();
  k->Objashnjenje = s.objasnjenje;
  k->KrajEkran = s.kraj.root;
  k->Score = s.kraj.skor;
  k->HighScore = s.kraj.najbolji;
  k->PauzaMeni = s.pauza.root;
  k->HUD = s.hud;
}

}  // namespace

void BuildSpikesScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Scena s;
  Soba(e, s);
  Igra(e, s);
  Tekstovi(s);
  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it
  s.kontrola = s.riba->AddComponent<KontrolaRibe>();
  GameObject* zvuci = kit::Empty(nullptr, "Zvuci");
  s.zid = kit::Sound(zvuci, L::kZidZvuk);
  s.tap = kit::Sound(zvuci, L::kTapZvuk);
  s.bombonica = kit::Sound(zvuci, L::kBombonicaZvuk);
  s.gameOver = kit::Sound(zvuci, L::kGameOverZvuk);
  Povezi(s);
}

void RegisterSpikesScenes(Engine& e) {
  RegisterSpikesSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::Spikes, {"spikes/"}, {scene::Room});
  e.RegisterScene(scene::Spikes, "Spikes", BuildSpikesScene);
}

}  // namespace vurble
