#include "games/arcade/fooddrop/FoodDropScene.h"

#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Animation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace fooddrop;

namespace {

const std::string kArt = "games/arcade/fooddrop/";
const std::string kAnim = "games/arcade/fooddrop/fooddrop.anim";
constexpr int kSkupovaPutanja = 15;  // path sets in fooddrop.anim, five paths each

const char* const kDobre[] = {"apple", "pear", "orange", "banana", "strawberry"};
const char* const kPokvarene[] = {"rotten_apple", "rotten_pear", "rotten_banana"};

GameObject* Vocka(GameObject* bazen, const std::string& name, const std::string& picture,
                  int skup) {
  GameObject* v = E().CreateObject(name, bazen);
  v->localPosition = {0, 8, 0};
  ui::Picture(v, "Slika", kArt + picture + ".svg", {0, 0, 0}, {0.72f, 0.72f}, "Default", 20);
  Collider::Circle(v, 0.3f);
  auto* put = v->AddComponent<Animation>();
  for (const auto& clip : LoadClipFile(kAnim)) {
    const std::string prefix = "pad" + std::to_string(skup) + "_";
    if (clip->name.rfind(prefix, 0) == 0)
      put->AddClip(clip, "VockaNaDole" + clip->name.substr(prefix.size()));
  }
  if (put->clipCount() != kPutanja) Log::Error("Food drop, fruit " + name + " lacks its paths");
  v->AddComponent<VockaAktivirana>();
  v->SetActive(false);
  return v;
}

}  // namespace

void RegisterFoodDropSounds() {
  // A short wooden tick for 3, 2 and 1.
  SoundBank::Register("food/sec", [] {
    Synth s(0.25f);
    s.Add({.wave = Wave::Sine,
           .length = 0.18f,
           .freq = 880,
           .amp = 0.5f,
           .fmRatio = 3,
           .fmIndex = 1.2f,
           .fmIndexEnd = 0.1f,
           .env = {.attack = 0.002f, .decay = 0.16f}});
    return s.ToClip("food/sec");
  });
  // A higher bright chord for 0: go!
  SoundBank::Register("food/start", [] {
    Synth s(0.6f);
    for (float f : {1046.5f, 1318.5f, 1568.f})
      s.Add({.wave = Wave::Triangle,
             .length = 0.5f,
             .freq = f,
             .amp = 0.22f,
             .env = {.attack = 0.005f, .decay = 0.45f}});
    s.Echo(0.08f, 0.2f, 0.15f);
    return s.ToClip("food/start");
  });
  // A round gulp: a good fruit eaten.
  SoundBank::Register("food/pojeo", [] {
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 300,
           .freqEnd = 720,
           .amp = 0.6f,
           .env = {.attack = 0.004f, .decay = 0.14f}});
    s.Add({.wave = Wave::Sine,
           .start = 0.06f,
           .length = 0.12f,
           .freq = 900,
           .freqEnd = 1300,
           .amp = 0.25f,
           .env = {.attack = 0.003f, .decay = 0.1f}});
    return s.ToClip("food/pojeo");
  });
  // A sour "bleh" falling away: the run is over.
  SoundBank::Register("food/umro", [] {
    Synth s(0.9f);
    s.Add({.wave = Wave::Square,
           .length = 0.75f,
           .freq = 420,
           .freqEnd = 110,
           .sweepCurve = 0.8f,
           .amp = 0.22f,
           .vibratoHz = 7,
           .vibratoSemitones = 0.8f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2000, .cutoffEnd = 500}});
    s.Add({.wave = Wave::Noise,
           .length = 0.12f,
           .amp = 0.3f,
           .env = {.attack = 0.002f, .decay = 0.1f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1200, .cutoffEnd = 300}});
    s.FadeOut(0.1f);
    return s.ToClip("food/umro");
  });
}

void BuildFoodDropScene(Engine& e) {
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");

  // ---- camera and the orchard
  GameObject* camObj = ui::MainCamera(e, {0, 0, -10}, 5, Color::Hex(0x8AD13B))->gameObject();
  ui::Picture(camObj, "Pozadina", kArt + "backdrop.svg", {0, 0, 10}, {6, 10.4f}, "IzaSvega", 0);
  ui::Picture(camObj, "Trava", kArt + "ground.svg", {0, -5.2f, 10}, {6.1f, 1.22f}, "Default", 40,
              {0.5f, 0});

  // ---- fruit: the pools and the holders of fruit in the air
  GameObject* vocke = e.CreateObject("Vocke");
  GameObject* okBazen = e.CreateObject("OkVockeHolder", vocke);
  GameObject* okVazduh = e.CreateObject(kDobreUVazduhu, vocke);
  GameObject* losBazen = e.CreateObject("PokvareneVockeHolder", vocke);
  GameObject* losVazduh = e.CreateObject("PokvareneVockeHolder2", vocke);
  for (int i = 0; i < kDobrihVocki; ++i)
    Vocka(okBazen, "OkVocka" + std::to_string(i), kDobre[i % 5], i % kSkupovaPutanja);
  for (int i = 0; i < kPokvarenihVocki; ++i)
    Vocka(losBazen, "PokvarenaVocka" + std::to_string(i), kPokvarene[i % 3],
          (i * 7 + 3) % kSkupovaPutanja);

  // ---- the pet with its mouth trigger, and the ground trigger
  arcade::Glava pet = arcade::Ljubimac(nullptr, "Kubin", {0, kKubinY, 0}, kVelicinaKubina, 28,
                                       {"mouth_closed", "mouth_open"}, "eye_open");
  GameObject* kubin = pet.root;
  GameObject* zatvorena = pet.usta[0];
  GameObject* otvorena = pet.usta[1];
  GameObject* usta = e.CreateObject("Usta", kubin);
  usta->localPosition = {0, 3.1f, 0};
  Collider::Box(usta, {2.1f, 2.4f}, {}, true);
  GameObject* zemlja = e.CreateObject("Zemlja");
  zemlja->localPosition = {0, kZemljaY - 1.5f, 0};
  Collider::Box(zemlja, {12, 3}, {}, true);

  // ---- overlay: misses and the pause button
  GameObject* hud = e.CreateObject("HUD", camObj);
  ui::Sprite(hud, "PromashajiPloca", kArt + "miss_badge.svg", {-1.55f, 4.25f}, {2.1f, 0.89f}, 10);
  TextRenderer* promasaji =
      ui::Label(hud, "PromashajiText", "0/8", {-1.2f, 4.28f}, 0.5f, 12, ui::kInk, 0);
  promasaji->sortingLayer = ui::kLayer;  // under the dimming of the panel and the screens
  ui::RoundButton(hud, "PauzaDugme", "blue", "pause", {2.15f, 4.25f}, 0.95f, 14);

  arcade::Ekrani ekrani = arcade::PauzaIKraj(e, kLeaderboard, camObj, hud);

  // ---- instruction panel and countdown
  GameObject* panel = e.CreateObject("UputstvoDrop", camObj);
  GameObject* karta = e.CreateObject("UputstvoKarta", panel);
  PokrijCeoPogled(ui::Sprite(karta, "UputstvoZatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 60));
  ui::Sprite(karta, "UputstvoPanel", "ui/panel_info.svg", {0, 0.4f}, {4.8f, 5.12f}, 61);
  TextRenderer* naslov = ui::Label(karta, "UputstvoNaslov", "Food drop", {0, 2.45f}, 0.6f, 70);
  arcade::Lokalizuj(naslov, "Mini2Lokalizacija/", "Mini2", 7, {3.8f, 0.7f}, false);
  ui::Sprite(karta, "UputstvoDobra", kArt + "apple.svg", {-1.1f, 1.35f}, {0.8f, 0.8f}, 65);
  ui::Sprite(karta, "UputstvoDobra2", kArt + "banana.svg", {-0.2f, 1.35f}, {0.8f, 0.8f}, 65);
  ui::Sprite(karta, "UputstvoPokvarena", kArt + "rotten_pear.svg", {1.1f, 1.35f}, {0.8f, 0.8f}, 65);
  TextRenderer* t1 = ui::Label(karta, "UputstvoTekst1", "Move your pet to catch the fruit!",
                               {0, 0.5f}, 0.36f, 70, ui::kInk, 0);
  arcade::Lokalizuj(t1, "MiniGames/", "Interfejs", kUnosUputstvo1, {4, 0.85f});
  TextRenderer* t2 = ui::Label(karta, "UputstvoTekst2", "Don't eat the rotten ones!", {0, -0.3f},
                               0.36f, 70, Color::Hex(0xD1312E), 0);
  arcade::Lokalizuj(t2, "MiniGames/", "Interfejs", kUnosUputstvo2, {4, 0.85f});
  GameObject* ruka = e.CreateObject("UputstvoRuka", karta);
  ruka->localPosition = {0.1f, -1.05f, 0};
  ui::Sprite(ruka, "UputstvoRukaSlika", "ui/tap_art.svg", {0, 0}, {0.9f, 0.78f}, 66);
  ui::PlayClip(ruka, kAnim, "puls");
  TextRenderer* tap = ui::Label(karta, "UputstvoTap", "Tap to start", {0, -1.72f}, 0.4f, 70,
                                Color::Hex(0x2EC4B6), 0);
  arcade::Lokalizuj(tap, "Lokalizacija/", "Interfejs", 61, {4, 0.5f}, false);
  TextRenderer* broj =
      ui::Label(panel, "Odbrojavanje", "", {0, 0.8f}, 2.2f, 80, Color::Hex(0xFFD23F), 12);
  auto* skala = broj->gameObject()->AddComponent<Animation>();
  skala->AddClipsFrom(kAnim);
  auto* uputstvo = panel->AddComponent<UputstvoDrop>();
  uputstvo->SecZvuk = ui::Sound(panel, "SecZvuk", "food/sec", 0.8f);
  uputstvo->StartZvuk = ui::Sound(panel, "StartZvuk", "food/start", 0.8f);
  uputstvo->Odbrojavanje = broj;
  uputstvo->Uputstvo = karta;

  // ---- the game's control (inactive until the countdown ends)
  GameObject* kontrolaObj = e.CreateObject("KontrolaGame");
  auto* kontrola = kontrolaObj->AddComponent<KontrolaVocke>();
  kontrola->KrajEkranGame = ekrani.kraj.root;
  kontrola->Hud = hud;
  kontrola->PauseMeni = ekrani.pauza.root;
  kontrola->Kubin = kubin;
  kontrola->OkVockeHolder = okBazen;
  kontrola->PokvareneVockeHolder = losBazen;
  kontrola->OkVockeHolder2 = okVazduh;
  kontrola->PokvareneVockeHolder2 = losVazduh;
  kontrolaObj->SetActive(false);
  uputstvo->KontrolaGame = kontrolaObj;

  AudioSource* pojeo = ui::Sound(kubin, "PojeoZvuk", "food/pojeo", 0.8f);
  AudioSource* umro = ui::Sound(kubin, "UmroZvuk", "food/umro", 0.9f);
  for (GameObject* okidac : {usta, zemlja}) {
    auto* impact = okidac->AddComponent<ImpactVocke>();
    impact->PojeoZvuk = pojeo;
    impact->UmroZvuk = umro;
    impact->HUD = hud;
    impact->Vocke = vocke;
    impact->Kontrola = kontrolaObj;
    impact->ZadnjiEkran = ekrani.kraj.root;
    impact->Kubin = okidac == usta;
    impact->OkVockeHolder = okBazen;
    impact->PokvareneVockeHolder = losBazen;
    impact->PromashajiText = promasaji;
    impact->Otvorena = otvorena;
    impact->Zatvorena = zatvorena;
    impact->ScoreText = ekrani.kraj.skor;
    impact->HighScoreText = ekrani.kraj.najbolji;
  }
}

}  // namespace vurble
