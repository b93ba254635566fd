#include "games/spikes/SpikesScene.h"

#include <string>
#include <vector>

#include "games/spikes/Spikes.h"
#include "localization/SceneLoaders.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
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

namespace {

const std::string kArt = "games/spikes/";
const std::string kAnim = "games/spikes/spikes.anim";

// The background palette and the spikes' palette, in step: entry i of one goes with entry i of
// the other (a light wash behind, the same hue deep on the spikes). The blends run 1 -> 2 ...
// 23 -> 24, then 0 -> 1: entries 0, 1 and 24 are one colour, so no blend ever starts with a jump.
const std::vector<unsigned> kPozadina = {
    0xACDCEC, 0xACDCEC, 0xACCBEC, 0xACBBEC, 0xAEACEC, 0xBFACEC, 0xCFACEC, 0xE0ACEC, 0xECACE7,
    0xECACD6, 0xECACC6, 0xECACB5, 0xECB4AC, 0xECC4AC, 0xECD5AC, 0xECE5AC, 0xE1ECAC, 0xD1ECAC,
    0xC0ECAC, 0xB0ECAC, 0xACECB9, 0xACECCA, 0xACECDA, 0xACECEB, 0xACDCEC};
const std::vector<unsigned> kSpicevi = {
    0x2771A5, 0x2771A5, 0x2750A5, 0x272FA5, 0x4027A5, 0x6127A5, 0x8227A5, 0xA327A5, 0xA52787,
    0xA52766, 0xA52745, 0xA52A27, 0xA54B27, 0xA56C27, 0xA58D27, 0x9DA527, 0x7CA527, 0x5BA527,
    0x3AA527, 0x27A535, 0x27A556, 0x27A577, 0x27A598, 0x2792A5, 0x2771A5};

std::vector<Color> Paleta(const std::vector<unsigned>& hex) {
  std::vector<Color> c;
  for (unsigned h : hex) c.push_back(Color::Hex(h));
  return c;
}

constexpr float kZKamere = -10;
constexpr float kDebljinaZida = 0.9f;
constexpr float kVisinaReda = 1.3f;  // the rows' pictures: a band and its spikes

SpriteRenderer* Slika(GameObject* parent, const std::string& name, const std::string& picture,
                      Vec3 pos, Vec2 size, int order, Vec2 pivot = {0.5f, 0.5f}) {
  return ui::Picture(parent, name,
                     picture.find('/') == std::string::npos ? kArt + picture : picture, pos, size,
                     "Default", order, pivot);
}

// A side wall: solid, named "levo" or "desno", drawn over its spikes that are in.
GameObject* Zid(GameObject* parent, const std::string& name, float smer, Color boja) {
  GameObject* z = E().CreateObject(name, parent);
  z->tag = "ostaleprepreke";
  z->localPosition = {smer * (kZidX + kDebljinaZida / 2), kKameraY, 0};
  Collider::Box(z, {kDebljinaZida, 14});
  auto* s = z->AddComponent<SpriteRenderer>(kArt + "wall.svg");
  s->size = {kDebljinaZida, 10.4f};
  s->flipX = smer > 0;
  s->sortingOrder = 6;
  s->color = boja;
  return z;
}

// Spike slot i of a wall: in (hidden in the wall) until its clip slides it out.
GameObject* Spic(GameObject* parent, bool desno, int i, Color boja) {
  const float smer = desno ? 1.f : -1.f;
  GameObject* s = E().CreateObject((desno ? "SpikeD" : "SpikeL") + std::to_string(i), parent);
  s->tag = "prepreka";
  s->localPosition = {smer * kUvucen, SlotY(i), 0};
  auto* r = s->AddComponent<SpriteRenderer>(kArt + "spike.svg");
  r->size = {kDubinaSpica + 0.06f, kKorak * 0.92f};
  r->pivot = {desno ? 1.f : 0.f, 0.5f};
  r->flipX = desno;
  r->sortingOrder = 5;
  r->color = boja;
  // The deadly part: most of the triangle, a little short of its tip and its two corners.
  Collider::Box(s, {kDubinaSpica - 0.1f, kKorak * 0.46f}, {-smer * (kDubinaSpica - 0.1f) / 2, 0});
  auto* a = s->AddComponent<Animation>();
  a->AddClipsFrom(kAnim);
  return s;
}

// The top or the bottom row of spikes, one picture the width of the room.
GameObject* Red(GameObject* parent, bool gore, Color boja) {
  GameObject* r = E().CreateObject(gore ? "Gore" : "Dole", parent);
  r->tag = gore ? "gore" : "dole";
  const float vrh = gore ? kVrhY : kDnoY;
  const float smer = gore ? 1.f : -1.f;
  r->localPosition = {0, vrh, 0};
  auto* s = r->AddComponent<SpriteRenderer>(kArt + "row.svg");
  s->size = {2 * kZidX + 0.2f, kVisinaReda};
  s->pivot = {0.5f, gore ? 0.f : 1.f};
  s->flipY = !gore;
  s->sortingOrder = 6;
  s->color = boja;
  // Solid from a little behind the tips outwards.
  Collider::Box(r, {2 * kZidX, 3}, {0, smer * (0.12f + 1.5f)});
  return r;
}

// The character: the pet's head with little fins, on a body that hangs still until the first
// tap. "Slika" carries the picture (its x scale turns it), "Rep" the point bubbles come from.
GameObject* Riba(Engine& e) {
  GameObject* p = e.CreateObject("Riba");
  p->localPosition = {0, kRibaY, 0};
  auto* rb = p->AddComponent<Rigidbody>();
  rb->SetMass(1);
  rb->SetFreezeRotation(true);
  rb->SetKinematic(true);
  auto* c = p->AddComponent<Collider>();
  c->shape = ShapeKind::Capsule;
  c->size = {kRibaSirina, kRibaVisina};
  c->depth = 3;

  GameObject* slika = e.CreateObject("Slika", p);
  slika->localScale = {0.25f, 0.25f, 1};
  auto deo = [&](const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                 Vec2 pivot, int order, bool flip = false) {
    GameObject* go = e.CreateObject(name, slika);
    go->localPosition = {pos.x, pos.y, 0};
    auto* s = go->AddComponent<SpriteRenderer>(picture);
    s->size = size;
    s->pivot = pivot;
    s->flipX = flip;
    s->sortingOrder = order;
    return go;
  };
  deo("Rep", kArt + "tail_fin.svg", {-1.15f, -0.2f}, {1.2f, 1.3f}, {0.9f, 0.5f}, 19);
  deo("PeraGore", kArt + "fin.svg", {-0.1f, 1.05f}, {1.2f, 0.9f}, {0.3f, 0.1f}, 20);
  deo("UhoL", "pet/ear_l.svg", {-0.82f, 0.52f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 21);
  deo("UhoR", "pet/ear_r.svg", {0.82f, 0.52f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 21);
  deo("Glava", "pet/head.svg", {0, 0}, {2.64f, 2.62f}, {0.5f, 0.5f}, 22);
  deo("OkoL", "pet/eye_happy.svg", {-0.3f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 23);
  deo("OkoR", "pet/eye_happy.svg", {0.6f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 23);
  deo("Usta", "pet/mouth_laugh.svg", {0.15f, -0.77f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 23);
  deo("Pero", kArt + "fin.svg", {-0.2f, -0.45f}, {1.1f, 0.85f}, {0.2f, 0.5f}, 24);
  GameObject* rep = e.CreateObject("RepTacka", slika);
  rep->localPosition = {-1.9f, -0.2f, 0};

  auto* a = p->AddComponent<Animator>();
  if (!a->Load(kAnim, "Riba")) Log::Error("Spikes, no controller Riba");
  return p;
}

// A trail bubble template: a little ring that drifts away and goes after a quarter second.
Prefab Mehur(int i) {
  return {"Mehur" + std::to_string(i), [i](GameObject& go) {
            auto* s = go.AddComponent<SpriteRenderer>(kArt + "bubble.svg");
            const float d = 0.16f + 0.04f * static_cast<float>(i);
            s->size = {d, d};
            s->sortingOrder = 9;
            go.AddComponent<DestroyEffect>();
            go.AddComponent<MehurPluta>();
          }};
}

// The candy: a trigger tagged "pomoc" that bobs until it is taken ("novcicFadeout").
Prefab Bombonica() {
  return {"Pomoc", [](GameObject& go) {
            go.tag = "pomoc";
            Collider::Circle(&go, 0.27f, {}, true);
            GameObject* slika = E().CreateObject("Slika", &go);
            auto* s = slika->AddComponent<SpriteRenderer>(kArt + "candy.svg");
            s->size = {0.72f, 0.5f};
            s->sortingOrder = 8;
            ui::PlayClip(&go, kAnim, "novcicLebdi");
          }};
}

// The "+1" that rises where a candy was taken.
Prefab Tekst() {
  return {"Tekst", [](GameObject& go) {
            ui::Label(&go, "Broj", "+1", {0, 0}, 0.55f, 30, Color::Hex(0xFFD23F), 6)->sortingLayer =
                "Default";
            ui::PlayClip(&go, kAnim, "tekstGore");
          }};
}

}  // namespace

void RegisterSpikesSounds() {
  // A soft wooden knock with a short springy tail: the wall.
  SoundBank::Register("spikes/zid", [] {
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 420,
           .freqEnd = 260,
           .amp = 0.6f,
           .env = {.attack = 0.002f, .decay = 0.14f}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.06f,
           .freq = 840,
           .freqEnd = 600,
           .amp = 0.25f,
           .env = {.attack = 0.001f, .decay = 0.05f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1400, .q = 1.5f}});
    s.FadeOut(0.03f);
    return s.ToClip("spikes/zid");
  });
  // A round bubbly "blub" rising in pitch: the kick.
  SoundBank::Register("spikes/tap", [] {
    Synth s(0.14f);
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 300,
           .freqEnd = 900,
           .sweepCurve = 1.6f,
           .amp = 0.55f,
           .env = {.attack = 0.004f, .decay = 0.1f}});
    s.Add({.wave = Wave::Sine,
           .start = 0.02f,
           .length = 0.08f,
           .freq = 700,
           .freqEnd = 1500,
           .amp = 0.2f,
           .env = {.attack = 0.003f, .decay = 0.07f}});
    s.FadeOut(0.02f);
    return s.ToClip("spikes/tap");
  });
  // A sparkling three-note arpeggio: the candy.
  SoundBank::Register("spikes/bombonica", [] {
    Synth s(0.5f);
    const float note[] = {1046.5f, 1318.5f, 1568.f};
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.06f * static_cast<float>(i),
             .length = 0.26f,
             .freq = note[i],
             .amp = 0.4f,
             .fmRatio = 3,
             .fmIndex = 0.7f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.002f, .decay = 0.24f}});
    s.Echo(0.08f, 0.2f, 0.18f);
    s.FadeOut(0.05f);
    return s.ToClip("spikes/bombonica");
  });
  // A prick, then a sad sliding whistle: the end of the run.
  SoundBank::Register("spikes/kraj", [] {
    Synth s(0.95f);
    s.Add({.wave = Wave::Noise,
           .length = 0.06f,
           .amp = 0.45f,
           .env = {.attack = 0.001f, .decay = 0.05f},
           .filter = {.type = FilterType::HighPass, .cutoff = 2500}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.12f,
           .freq = 1800,
           .freqEnd = 900,
           .amp = 0.35f,
           .env = {.attack = 0.001f, .decay = 0.1f}});
    s.Add({.wave = Wave::Square,
           .start = 0.12f,
           .length = 0.78f,
           .freq = 660,
           .freqEnd = 160,
           .sweepCurve = 0.8f,
           .amp = 0.2f,
           .vibratoHz = 7,
           .vibratoSemitones = 0.5f,
           .duty = 0.3f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.25f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2200, .cutoffEnd = 500}});
    s.FadeOut(0.1f);
    return s.ToClip("spikes/kraj");
  });
}

void BuildSpikesScene(Engine& e) {
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  const std::vector<Color> pozadina = Paleta(kPozadina);
  const std::vector<Color> spicevi = Paleta(kSpicevi);

  // ---- camera and backdrop
  Camera* cam = ui::MainCamera(e, {0, kKameraY, kZKamere}, 5, pozadina[0]);
  GameObject* camObj = cam->gameObject();
  auto* boje = camObj->AddComponent<menjanjePozadineKamere>();
  boje->boja = pozadina;
  boje->kamera = cam;
  Slika(camObj, "Pozadina", "backdrop.svg", {0, 0, -kZKamere}, {5.8f, 10.4f}, 0)->color.a = 0.9f;

  // ---- walls, spikes, rows
  GameObject* prepreke = e.CreateObject("Prepreke");
  auto* ld = prepreke->AddComponent<PreprekeLevoDesno>();
  for (int i = 0; i < kSlotova; ++i)
    ld->preprekeLevo.emplace_back(Spic(prepreke, false, i, spicevi[0]));
  for (int i = 0; i < kSlotova; ++i)
    ld->preprekeDesno.emplace_back(Spic(prepreke, true, i, spicevi[0]));
  Zid(nullptr, "levo", -1, spicevi[0]);
  Zid(nullptr, "desno", 1, spicevi[0]);
  Red(nullptr, true, spicevi[0]);
  Red(nullptr, false, spicevi[0]);
  GameObject* bojePrepreka = e.CreateObject("BojePrepreka");
  auto* bp = bojePrepreka->AddComponent<menjanjePozadinePrepreka>();
  bp->boja = spicevi;

  // ---- the live score, behind the play
  GameObject* progres = e.CreateObject("Progres");
  progres->localPosition = {0, 0.9f, 0};
  Slika(progres, "ProgresKrug", "score_disc.svg", {0, 0, 0}, {2.9f, 2.9f}, 2);
  TextRenderer* broj =
      ui::Label(progres, "ProgressTxt", "0", {0, -0.08f}, 1.35f, 3, Color::Hex(0xFFFFFF), 0);
  broj->sortingLayer = "Default";
  broj->color.a = 0.95f;
  TextRenderer* skorNaslov =
      ui::Label(progres, "ProgresNaslov", "Score", {0, 1.85f}, 0.42f, 3, Color::Hex(0xFFFFFF), 5);
  skorNaslov->sortingLayer = "Default";
  Uklopi(skorNaslov, 3.6f, 0.5f, true);
  progres->SetActive(false);

  // ---- the character
  GameObject* riba = Riba(e);

  // ---- explanation panel of the waiting state
  GameObject* objasnjenje = e.CreateObject("Objashnjenje");
  objasnjenje->localPosition = {0, -1.55f, 0};
  Slika(objasnjenje, "ObjashnjenjePanel", "ui/panel_info.svg", {0, 0, 0}, {3.9f, 1.55f}, 40);
  TextRenderer* uputstvo = ui::Label(objasnjenje, "ObjashnjenjeTekst", "Tap to bounce",
                                     {0.46f, 0.02f}, 0.44f, 42, ui::kInk, 0);
  uputstvo->sortingLayer = "Default";
  Uklopi(uputstvo, 2.3f, 1.0f, true);
  GameObject* ruka = e.CreateObject("ObjashnjenjeRuka", objasnjenje);
  ruka->localPosition = {-1.25f, -0.05f, 0};
  Slika(ruka, "Ruka", "ui/tap_art.svg", {0, 0, 0}, {1.05f, 0.91f}, 41);
  ui::PlayClip(ruka, kAnim, "uputstvo");

  // ---- overlay: the pause button
  GameObject* hud = e.CreateObject("HUD", camObj);
  // In the room's top-left corner, clear of the top row's tips and of the left wall's spikes.
  ui::RoundButton(hud, "PauzaDugme", "blue", "pause", {-1.2f, kVrhY - 0.52f - kKameraY}, 0.85f, 14);

  // ---- the shared screens (the pause screen before the character: see KontrolaRibe)
  PauseScreen pauza = BuildPauseScreen(e, {.parent = camObj, .hud = hud});
  for (TextRenderer* t : {pauza.nastavi, pauza.ponovo, pauza.izlaz})
    Uklopi(t, t == pauza.nastavi ? 2.6f : 1.9f, 0.5f, true);
  Uklopi(pauza.naslov, 3.6f, 0.75f, true);
  EndScreen kraj = BuildEndScreen(e, {.kojaIgrica = kLeaderboard, .parent = camObj});

  GameObject* tekstovi = e.CreateObject("XMLSpikes");
  auto* loader = tekstovi->AddComponent<XMLSpikes>();
  loader->SetSlot(0, pauza.naslov);
  loader->SetSlot(1, pauza.nastavi);
  loader->SetSlot(2, pauza.ponovo);
  loader->SetSlot(3, skorNaslov);
  loader->SetSlot(4, uputstvo);
  // The pause screen's "Quit" is not among the scene's own texts: the mini-games' loader
  // fills the four pause texts.
  auto* mini = tekstovi->AddComponent<XMLMini>();
  mini->SetSlot(0, pauza.naslov);
  mini->SetSlot(1, pauza.nastavi);
  mini->SetSlot(2, pauza.ponovo);
  mini->SetSlot(3, pauza.izlaz);

  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it

  // ---- the character's control
  auto* k = riba->AddComponent<KontrolaRibe>();
  GameObject* zvuci = e.CreateObject("Zvuci");
  k->ZidZvuk = ui::Sound(zvuci, "ZidZvuk", "spikes/zid", 0.7f);
  k->TapZvuk = ui::Sound(zvuci, "TapZvuk", "spikes/tap", 0.6f);
  k->BombonicaZvuk = ui::Sound(zvuci, "BombonicaZvuk", "spikes/bombonica", 0.7f);
  k->GameOverZvuk = ui::Sound(zvuci, "GameOverZvuk", "spikes/kraj", 0.9f);
  k->Prepreke = prepreke;
  k->progres = progres;
  for (int i = 0; i < 3; ++i) k->mehurici.push_back(Mehur(i));
  k->rep = riba->Find("RepTacka");
  k->glavnaKamera = cam;
  k->anim = riba->GetComponent<Animator>();
  k->ProgressTxt = broj;
  k->pomoc = Bombonica();
  k->Tekst = Tekst();
  k->Objashnjenje = objasnjenje;
  k->KrajEkran = kraj.root;
  k->Score = kraj.skor;
  k->HighScore = kraj.najbolji;
  k->PauzaMeni = pauza.root;
  k->HUD = hud;
}

void RegisterSpikesScenes(Engine& e) {
  RegisterSpikesSounds();
  e.RegisterScene(scene::Spikes, "Spikes", BuildSpikesScene);
}

}  // namespace vurble
