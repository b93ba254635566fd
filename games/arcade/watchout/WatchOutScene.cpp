/*
 * Registers two synthesized sounds and builds the whole scene: world, figures, overlay,
 * explanation and control. Nothing here runs the game; the work is to create objects and hand
 * their pointers to the components that do. The parts come first and the wiring last, because
 * KontrolaWatchOut and ObjasnjenjeWatch take references to objects made earlier. Both get the same
 * HUD and pause screen, and the explanation also gets the inactive control object.
 */
#include "games/arcade/watchout/WatchOutScene.h"

#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/watchout/WatchOut.h"
#include "localization/SceneLoaders.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace watchout;

namespace {

const std::string kArt = "games/arcade/watchout/";
// One file holds the clips for the jumps, the stars ("zvezde"), the hit ("udarac") and the pulsing
// hands ("puls").
const std::string kAnim = "games/arcade/watchout/watchout.anim";

// The eight colours of the road and the hills, from the first.
const Color kBoje[kBoja] = {Color::Hex(0xA8E06B), Color::Hex(0xFFD23F), Color::Hex(0xFF9F1C),
                            Color::Hex(0xFF9EC4), Color::Hex(0xC39BFF), Color::Hex(0x7FC4FF),
                            Color::Hex(0x3DCCC0), Color::Hex(0xFF8A80)};

// A figure: the object "Delovi<i>" with the jump clip and its end, and its child "Skakac"
// that the clip lifts. The big one carries a solid collider named "Veliki..."; the small one
// (the pet) its picture "Sprajt", the trigger "Mali" and the dizzy stars "Efekat".
GameObject* Figura(GameObject* grupa, int i, bool veliki, bool levo) {
  // The number is also the figure's index in KontrolaWatchOut::Delovi.
  GameObject* d = E().CreateObject("Delovi" + std::to_string(i), grupa);
  // Relative to the group, which already stands at ground height, so y stays 0.
  d->localPosition = {levo ? -kStartX : kStartX, 0, 0};
  auto* a = d->AddComponent<Animation>();
  a->AddClipsFrom(kAnim);
  d->AddComponent<ZavrshioSkok>();
  // A level of its own for the lift: the jump leaves the position of "Delovi<i>" alone, while the
  // picture and the collider or trigger below rise together.
  GameObject* skakac = E().CreateObject("Skakac", d);
  if (veliki) {
    GameObject* v = E().CreateObject(levo ? "VelikiL" : "VelikiD", skakac);
    SpriteRenderer* s = ui::Picture(v, "Slika", kArt + "veliki.svg", {0, 0, 0}, {1.6f, 1.5f},
                                    "Default", 30, {0.5f, 0});
    s->flipX = !levo;  // faces the middle
    Collider::Box(v, {1.2f, 1.2f}, {0, 0.62f});
  } else {
    // The returned parts are not kept; the picture is fetched by name further down, so "Sprajt"
    // has to be the same string in both places.
    arcade::Glava pet =
        arcade::Ljubimac(skakac, "Sprajt", {0, 0, 0}, 0.29f, 30, {"mouth_o"}, "eye_wide");
    (void)pet;
    GameObject* mali = E().CreateObject("Mali", skakac);
    mali->localPosition = {0, 0.55f, 0};
    // The last argument makes it a trigger, which the big one's box is not: the contact is
    // reported to TriggerMali on this same object.
    Collider::Circle(mali, 0.33f, {}, true);
    GameObject* efekat = E().CreateObject("Efekat", skakac);
    efekat->localPosition = {0, 1.5f, 0};
    ui::Picture(efekat, "Zvezde", "room/stars.svg", {0, 0, 0}, {1.3f, 0.47f}, "Default", 45);
    ui::PlayClip(efekat, kAnim, "zvezde");
    efekat->SetActive(false);
    auto* t = mali->AddComponent<TriggerMali>();
    t->Efekat = efekat;
    // Works only after arcade::Ljubimac has created the child.
    t->Sprajt = skakac->Find("Sprajt");
  }
  return d;
}

}  // namespace

void RegisterWatchOutSounds() {
  // A springy boing: a jump.
  SoundBank::Register("watch/skok", [] {
    Synth s(0.3f);
    s.Add({.wave = Wave::Sine,
           .length = 0.26f,
           .freq = 260,
           .freqEnd = 820,
           .sweepCurve = 0.6f,
           .amp = 0.55f,
           .vibratoHz = 22,
           .vibratoSemitones = 0.7f,
           .env = {.attack = 0.004f, .decay = 0.24f}});
    // Starts an octave above the sine (520 against 260) at a third of its loudness and ends at
    // 0.12 s, so it colours only the start of the boing.
    s.Add({.wave = Wave::Triangle,
           .length = 0.12f,
           .freq = 520,
           .freqEnd = 1400,
           .amp = 0.18f,
           .env = {.attack = 0.003f, .decay = 0.1f}});
    return s.ToClip("watch/skok");
  });
  // A bump and a sad falling trombone: the big one got the small one.
  SoundBank::Register("watch/kraj", [] {
    Synth s(1.2f);
    s.Add({.wave = Wave::Noise,
           .length = 0.14f,
           .amp = 0.45f,
           .env = {.attack = 0.001f, .decay = 0.13f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1600, .cutoffEnd = 200}});
    s.Add({.wave = Wave::Sine,
           .length = 0.22f,
           .freq = 180,
           .freqEnd = 60,
           .amp = 0.7f,
           .env = {.attack = 0.002f, .decay = 0.2f}});
    // Two steps of a semitone and then one of a whole tone: G, F sharp, F, E flat.
    const float note[] = {392, 370, 349, 311};
    // The notes start at 0.2, 0.42, 0.64 and 0.86 s, each of the first three 0.2 s long with a gap
    // of 0.02 s. The last is held longer, sags by a tenth from 311 to about 280 Hz and wobbles.
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Saw,
             .start = 0.2f + 0.22f * static_cast<float>(i),
             .length = i == 3 ? 0.55f : 0.2f,
             .freq = note[i],
             .freqEnd = i == 3 ? note[i] * 0.9f : note[i],
             .amp = 0.16f,
             .vibratoHz = i == 3 ? 6.f : 0.f,
             .vibratoSemitones = i == 3 ? 0.5f : 0.f,
             .env = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
             .filter = {.type = FilterType::LowPass, .cutoff = 1500, .cutoffEnd = 900}});
    // The last note would last until 1.41 s (0.86 + 0.55), past the 1.2 s of the clip. The fade
    // brings it down to silence where a bare cut would click.
    s.FadeOut(0.1f);
    return s.ToClip("watch/kraj");
  });
}

void BuildWatchOutScene(Engine& e) {
  // The layer may already be there from another scene, so it is added only when missing.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");

  // ---- camera, skies, hills and road
  GameObject* camObj = ui::MainCamera(e, {0, 0, -10}, 5, Color::Hex(0xBFE9FF))->gameObject();
  // A child of the camera: local z 10 from a camera at -10 gives world z 0, and the sky stays in
  // view wherever the camera goes.
  GameObject* prva = ui::Picture(camObj, "PrvaPozadina", kArt + "sky_day.svg", {0, 0, 10},
                                 {6, 10.4f}, "IzaSvega", 0)
                         ->gameObject();
  GameObject* druga = ui::Picture(camObj, "DrugaPozadina", kArt + "sky_night.svg", {0, 0, 10},
                                  {6, 10.4f}, "IzaSvega", 0)
                          ->gameObject();
  druga->SetActive(false);
  SpriteRenderer* sivo2 = ui::Picture(nullptr, "Sivo2", kArt + "hills_far.svg",
                                      {0, kTloY - 0.6f, 1}, {6.2f, 3}, "Zadnji", 1, {0.5f, 0});
  SpriteRenderer* belo2 = ui::Picture(nullptr, "Belo2", kArt + "hills_near.svg",
                                      {0, kTloY - 0.9f, 1}, {6.2f, 3}, "Zadnji", 2, {0.5f, 0});
  SpriteRenderer* sivo = ui::Picture(nullptr, "Sivo", kArt + "road_body.svg", {0, kTloY - 0.3f, 1},
                                     {6.2f, 3.6f}, "Default", 10, {0.5f, 1});
  SpriteRenderer* belo = ui::Picture(nullptr, "Belo", kArt + "road_top.svg", {0, kTloY + 0.1f, 1},
                                     {6.2f, 0.6f}, "Default", 11, {0.5f, 1});
  // The same colour as Boje[0] in the control, whose BojaPoRedu also starts at 0, so the first
  // change moves on from what is on the screen.
  for (SpriteRenderer* s : {belo, sivo, belo2, sivo2}) s->color = kBoje[0];

  // ---- the two groups and their four figures
  GameObject* levo = e.CreateObject("Levo");
  levo->localPosition = {0, kTloY, 0};
  GameObject* desno = e.CreateObject("Desno");
  desno->localPosition = {0, kTloY, 0};
  // Big before small, left before right. The order must match the numbers passed here and the
  // Delovi array filled below.
  GameObject* d0 = Figura(levo, 0, true, true);
  GameObject* d1 = Figura(levo, 1, false, true);
  GameObject* d2 = Figura(desno, 2, true, false);
  GameObject* d3 = Figura(desno, 3, false, false);
  // Leaves the big one on the left and the small one on the right, so the scene opens with one
  // figure on each side.
  d1->SetActive(false);
  d2->SetActive(false);
  for (bool l : {true, false}) {
    GameObject* opet = e.CreateObject(l ? "OpetL" : "OpetD");
    // Centred one unit above the ground and 6 high, the trigger spans -3.5 to 2.5 and so catches a
    // figure in the air as well as a standing one.
    opet->localPosition = {l ? -4.4f : 4.4f, kTloY + 1, 0};
    Collider::Box(opet, {1, 6}, {}, true);
    opet->AddComponent<SkriptaOpet>();
  }
  GameObject* pe = e.CreateObject("PustiEfekat");
  pe->AddComponent<PustiEfekat>();
  GameObject* udarac = e.CreateObject("Udarac", pe);
  ui::Picture(udarac, "UdaracSlika", "room/pow.svg", {0, 0, 0}, {1.5f, 1.5f}, "Default", 44);
  ui::PlayClip(udarac, kAnim, "udarac");
  udarac->SetActive(false);

  // ---- overlay: score and pause
  GameObject* hud = e.CreateObject("HUD", camObj);
  ui::Sprite(hud, "BrojkaPloca", kArt + "score_badge.svg", {0, 3.95f}, {1.9f, 1.2f}, 10);
  TextRenderer* brojka = ui::Label(hud, "Brojka", "0", {0, 3.98f}, 0.95f, 12);
  brojka->sortingLayer = ui::kLayer;  // under the dimming of the explanation and the screens
  ui::RoundButton(hud, "PauzaDugme", "blue", "pause", {2.15f, 4.25f}, 0.95f, 14);

  // Built before the explanation and the control because its labels go into the text slots and its
  // roots into both components.
  arcade::Ekrani ekrani = arcade::PauzaIKraj(e, kLeaderboard, camObj, hud, false);

  // ---- explanation
  GameObject* obj = e.CreateObject("ObjasnjenjeWatch", camObj);
  auto panel = [&](const std::string& name) {
    GameObject* p = e.CreateObject(name, obj);
    return p;
  };
  // The one explanation panel left active; the other three are switched off once built.
  GameObject* sredina = panel("PanelSredina");
  PokrijCeoPogled(ui::Sprite(sredina, "SredinaZatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 60));
  ui::Sprite(sredina, "SredinaPanel", "ui/panel_info.svg", {0, 1.7f}, {4.6f, 4.9f}, 61);
  TextRenderer* naslov = ui::Label(sredina, "SredinaNaslov", "Watch out", {0, 3.63f}, 0.58f, 70);
  arcade::Lokalizuj(naslov, "Mini2Lokalizacija/", "Mini2", 11, {3.6f, 0.7f}, false);
  ui::Sprite(sredina, "SredinaVeliki", kArt + "veliki.svg", {-0.8f, 2.05f}, {1.6f, 1.5f}, 65);
  ui::Sprite(sredina, "SredinaStrelica", kArt + "arrow.svg", {0.45f, 2.05f}, {0.75f, 0.6f}, 65);
  arcade::Glava mali = arcade::Ljubimac(sredina, "SredinaMali", {1.35f, 1.42f, 0}, 0.27f, 65,
                                        {"mouth_o"}, "eye_wide");
  // Draw orders count only within a layer, so without this move the pet's 65 would not place it
  // against the panel's 61.
  arcade::NaSloj(mali.root, ui::kLayer);
  TextRenderer* ts =
      ui::Label(sredina, "SredinaTekst", "Don't let the big one catch the little one!", {0, 0.55f},
                0.36f, 70, ui::kInk, 0);
  arcade::Lokalizuj(ts, "MiniGames/", "Interfejs", kUnosSredina, {3.9f, 1.0f});

  auto strana = [&](const std::string& name, bool desnaStrana, int unos, const std::string& en) {
    GameObject* p = panel(name);
    // Mirrors the panel. For the right side s is 1: the dimming, 5.8 wide around -2.9, covers -5.8
    // to 0 and stops at the middle, while hand and text sit at 1.4. The side passed on for the
    // dimming is the opposite one, -1.
    const float s = desnaStrana ? 1.f : -1.f;
    // The other half dims: the bright half is the one to tap.
    PokrijCeoPogled(
        ui::Sprite(p, name + "Zatamnjenje", "ui/dim.svg", {-s * 2.9f, 0}, {5.8f, 14}, 60), nullptr,
        desnaStrana ? -1 : 1);
    GameObject* ruka = e.CreateObject(name + "Ruka", p);
    ruka->localPosition = {s * 1.4f, 1.1f, 0};
    ui::Sprite(ruka, name + "RukaSlika", "ui/tap_art.svg", {0, 0}, {1.3f, 1.13f}, 66);
    ui::PlayClip(ruka, kAnim, "puls");
    TextRenderer* t = ui::Label(p, name + "Tekst", en, {s * 1.4f, 2.6f}, 0.36f, 70);
    arcade::Lokalizuj(t, "MiniGames/", "Interfejs", unos, {2.4f, 1.1f});
    p->SetActive(false);
    return p;
  };
  GameObject* desnoP =
      strana("PanelDesno", true, kUnosDesno, "Tap the right side to jump on the right!");
  GameObject* levoP =
      strana("PanelLevo", false, kUnosLevo, "Tap the left side to jump on the left!");
  GameObject* tap = panel("PanelTap");
  GameObject* tapRuka = e.CreateObject("TapRuka", tap);
  tapRuka->localPosition = {0, 1.6f, 0};
  ui::Sprite(tapRuka, "TapRukaSlika", "ui/tap_art.svg", {0, 0}, {1.5f, 1.3f}, 66);
  ui::PlayClip(tapRuka, kAnim, "puls");
  TextRenderer* tapTekst = ui::Label(tap, "TapTekst", "Tap to start", {0, 2.8f}, 0.5f, 70);
  // Only fitted to its box here; its words come through slot 7 of XMLWatchOut, not through
  // arcade::Lokalizuj like the other panels' texts.
  arcade::Uklopi(tapTekst, {4.6f, 0.7f}, false);
  tap->SetActive(false);

  auto* tekstovi = e.CreateObject("XMLWatchOut")->AddComponent<XMLWatchOut>();
  // The slot numbers are an agreement with XMLWatchOut: 0 to 3 for the pause screen, 4 to 6 for
  // the end screen, 7 for the tap prompt. Swapping two would put the wrong words on a label.
  tekstovi->SetSlot(0, ekrani.pauza.naslov);
  tekstovi->SetSlot(1, ekrani.pauza.nastavi);
  tekstovi->SetSlot(2, ekrani.pauza.ponovo);
  tekstovi->SetSlot(3, ekrani.pauza.izlaz);
  tekstovi->SetSlot(4, ekrani.kraj.naslov);
  tekstovi->SetSlot(5, ekrani.kraj.skorNaslov);
  tekstovi->SetSlot(6, ekrani.kraj.najboljiNaslov);
  tekstovi->SetSlot(7, tapTekst);

  // ---- the game's control (inactive until the explanation ends)
  GameObject* k = e.CreateObject(obj::Kontrola);
  auto* kontrola = k->AddComponent<KontrolaWatchOut>();
  kontrola->GameOver = ui::Sound(k, "GameOverZvuk", "watch/kraj", 0.9f);
  kontrola->Jump = ui::Sound(k, "JumpZvuk", "watch/skok", 0.7f);
  kontrola->Belo = belo;
  kontrola->Sivo = sivo;
  kontrola->Belo2 = belo2;
  kontrola->Sivo2 = sivo2;
  kontrola->PrvaPozadina = prva;
  kontrola->DrugaPozadina = druga;
  // Both arrays have kBoja entries, so a colour added to the table needs kBoja raised with it.
  for (int i = 0; i < kBoja; ++i) kontrola->Boje[static_cast<size_t>(i)] = kBoje[i];
  kontrola->Brojka = brojka;
  kontrola->Levo = levo;
  kontrola->Desno = desno;
  // Positions 0 and 1 are the left group's big and small figure, 2 and 3 the right group's.
  kontrola->Delovi = {d0, d1, d2, d3};
  kontrola->KrajEkran = ekrani.kraj.root;
  kontrola->ScoreText = ekrani.kraj.skor;
  kontrola->HighscoreText = ekrani.kraj.najbolji;
  kontrola->PauzaEkran = ekrani.pauza.root;
  kontrola->HUD = hud;
  k->SetActive(false);

  auto* objasnjenje = obj->AddComponent<ObjasnjenjeWatch>();
  objasnjenje->Levo = levoP;
  objasnjenje->Desno = desnoP;
  objasnjenje->Sredina = sredina;
  objasnjenje->Tap = tap;
  // The control object is handed over switched off, with its fields already filled, so it is
  // complete whenever it is activated.
  objasnjenje->Kontrola = k;
  objasnjenje->PauzaEkran = ekrani.pauza.root;
  objasnjenje->HUD = hud;
}

}  // namespace vurble
