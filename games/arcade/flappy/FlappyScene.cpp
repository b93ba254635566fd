/*
 * Assembles the Flappy level and registers the generators of its three sounds. The sky, the
 * scrolling layers, the deadly edges and the overlay hang on the camera and travel with it, while
 * the poles and the flyer stand in the world on their own. Small helpers make the pieces, and
 * BuildFlappyScene joins them. The order matters there: the flyer must exist before the camera can
 * follow it, the shared screens before their pause behaviour is swapped, and the control comes
 * last because it takes references to nearly everything built before it.
 */
#include "games/arcade/flappy/FlappyScene.h"

#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/flappy/Flappy.h"
#include "localization/SceneLoaders.h"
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
#include "shell/GamesMenu.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace flappy;

namespace {

const std::string kArt = "games/arcade/flappy/";
const std::string kAnim = "games/arcade/flappy/flappy.anim";

// The play plane is z = 0. Poles span z -0.5..0.5; the ground and the ceiling lie just behind
// them (0.6..1.4) and the flyer reaches through both (-1.5..1.5): the flyer meets everything,
// while a pole and the ground, both without a body, never meet each other.
constexpr float kDubinaPtice = 3;
constexpr float kZGranica = 1;
constexpr float kDubinaGranica = 0.8f;
constexpr float kZKamere = -10;

constexpr float kSirinaPloce = 6;  // width of a scrolling tile
// The spare tiles lie on the right because the layers scroll left: slid by one whole tile of 6,
// the row still covers -15..9.
constexpr int kPloca = 4;          // tiles per layer: they cover -9..15 around the camera
constexpr float kPreklop = 0.02f;  // tiles overlap a little, so no seam shows between them

// Puts kArt before the file name, so callers pass the bare name. The pivot is a fraction of the
// size: {0.5, 0} lets a picture grow upwards from pos, {0.5, 1} downwards.
SpriteRenderer* Slika(GameObject* parent, const std::string& name, const std::string& picture,
                      Vec3 pos, Vec2 size, const std::string& layer, int order,
                      Vec2 pivot = {0.5f, 0.5f}) {
  return ui::Picture(parent, name, kArt + picture, pos, size, layer, order, pivot);
}

Animator* Skrol(GameObject* layer, const std::string& controller) {
  auto* a = layer->AddComponent<Animator>();
  // A controller that does not load is logged and the animator is still returned, so the scene
  // gets built, just without that scroll.
  if (!a->Load(kAnim, controller)) Log::Error("Flappy, no controller " + controller);
  return a;
}

// A layer of tiles under the camera that scrolls left with its animator.
GameObject* Sloj(GameObject* cam, const std::string& name, const std::string& controller) {
  GameObject* sloj = E().CreateObject(name, cam);
  Skrol(sloj, controller);
  return sloj;
}

// Takes world heights, with worldTop the greater, since the box's height is their difference. For
// the ground, -3 and -7 give a centre of -5 and a height of 4.
GameObject* Granica(GameObject* cam, const std::string& name, float worldTop, float worldBottom) {
  GameObject* g = E().CreateObject(name, cam);
  const float cy = (worldTop + worldBottom) / 2;
  // The object is a child of the camera, so the camera's own y and z are taken off: the ground's
  // centre -5 becomes local y -6, and local z 11 puts it at world z 1.
  g->localPosition = {0, cy - kKameraY, kZGranica - kZKamere};
  Collider* c = Collider::Box(g, {40, worldTop - worldBottom}, {}, true);
  c->depth = kDubinaGranica;
  g->AddComponent<Impact>();
  return g;
}

// Makes pole i with its gap centred on the object's y, so moving the object up or down moves the
// gap. The row runs from 9.5 to 41; pole 0 shifted by kPomakBandere (35) lands at 44.5, one
// spacing after the last.
GameObject* Bandera(int i) {
  GameObject* b = E().CreateObject("Bandera" + std::to_string(i));
  b->localPosition = {kPrvaBanderaX + kRazmakBandera * static_cast<float>(i), 0, 0};
  const float pola = kProcep / 2;
  const float visina = 9;
  Slika(b, "Gore", "pole_top.svg", {0, pola, 0}, {1.3f, visina}, "Default", 5, {0.5f, 0});
  Slika(b, "Dole", "pole_bottom.svg", {0, -pola, 0}, {1.3f, visina}, "Default", 5, {0.5f, 1});
  for (auto* post : b->children()) {
    // The names decide which way a post's collider reaches; a post not called "Gore" gets one
    // going down.
    const float smer = post->name == "Gore" ? 1.f : -1.f;
    // A post's origin is its end at the gap, so the box's centre is half a height (4.5) away from
    // it. The boxes then start at 1.3 above and below the pole's y, and their width of 1.1 is a
    // little less than the picture's 1.3.
    Collider* c = Collider::Box(post, {1.1f, visina}, {0, smer * visina / 2}, true);
    c->depth = 1;
    post->AddComponent<Impact>();
  }
  return b;
}

// The flyer: a body with the pet's head on wings. The picture leans with the vertical speed.
GameObject* Ptica(Engine& e) {
  GameObject* p = e.CreateObject("Ptica");
  p->localPosition = {0, kPticaY, 0};
  auto* rb = p->AddComponent<Rigidbody>();
  // Kinematic from the start, so gravity does not pull the flyer down while it waits for the run
  // to begin.
  rb->SetKinematic(true);
  rb->SetFreezeRotation(true);
  rb->SetMass(1);
  // The collider sits on the unscaled parent, so its radius is in world units and the picture's
  // scale and lean do not touch it.
  Collider* c = Collider::Circle(p, 0.33f);
  c->depth = kDubinaPtice;
  c->offset = {0, -0.02f};

  GameObject* slika = e.CreateObject("KubinSlika", p);
  // The scale applies to the wings and the head as well: a wing placed at 0.95 is 0.285 world
  // units from the flyer's centre.
  slika->localScale = {0.3f, 0.3f, 1};
  slika->AddComponent<KriviSe>();
  ui::PlayClip(slika, kAnim, "mahanje");
  for (bool desno : {false, true}) {
    GameObject* krilo = e.CreateObject(desno ? "KriloD" : "KriloL", slika);
    krilo->localPosition = {desno ? 0.95f : -0.95f, -0.25f, 0};
    auto* s = krilo->AddComponent<SpriteRenderer>(kArt + "wing.svg");
    s->size = {1.7f, 1.3f};
    // The pivot is the wing's hinge, close to the edge nearest the body; 0.08 and 0.92 mirror each
    // other around the middle.
    s->pivot = {desno ? 0.08f : 0.92f, 0.3f};
    s->flipX = desno;
    s->sortingOrder = 20;
  }
  // The pet's head, its parts directly under the leaning picture.
  arcade::GlavaLjubimca(slika, "", {}, 1, 21);
  return p;
}

}  // namespace

// Ties each sound name to a function that synthesises its clip. The names must match the ones
// BuildFlappyScene gives to ui::Sound.
void RegisterFlappySounds() {
  // A quick upward chirp with a puff of air: the flap.
  SoundBank::Register("flappy/klik", [] {
    Synth s(0.16f);
    s.Add({.wave = Wave::Sine,
           .length = 0.11f,
           .freq = 520,
           .freqEnd = 1150,
           .amp = 0.55f,
           .env = {.attack = 0.004f, .decay = 0.09f}});
    // Starts an octave above the sine (1040 against 520) but much quieter, so it adds brightness
    // without being heard as a second note.
    s.Add({.wave = Wave::Triangle,
           .start = 0.01f,
           .length = 0.08f,
           .freq = 1040,
           .freqEnd = 2100,
           .amp = 0.18f,
           .env = {.attack = 0.004f, .decay = 0.07f}});
    // The noise band climbs from 700 to 2600 along with the chirp, which makes the puff rise too.
    s.Add({.wave = Wave::Noise,
           .length = 0.14f,
           .amp = 0.35f,
           .env = {.attack = 0.01f, .decay = 0.12f},
           .filter = {.type = FilterType::BandPass, .cutoff = 700, .cutoffEnd = 2600, .q = 1.2f}});
    return s.ToClip("flappy/klik");
  });
  // A bright two-note ding: a pole passed.
  SoundBank::Register("flappy/bonus", [] {
    Synth s(0.42f);
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 1318.5f,
           .amp = 0.5f,
           .fmRatio = 2,
           .fmIndex = 0.8f,
           .fmIndexEnd = 0.1f,
           .env = {.attack = 0.002f, .decay = 0.11f}});
    // Enters at 0.08, before the first note ends at 0.12, so the two run into each other. The step
    // is close to 3:2, a musical fifth.
    s.Add({.wave = Wave::Sine,
           .start = 0.08f,
           .length = 0.32f,
           .freq = 1975.5f,
           .amp = 0.55f,
           .fmRatio = 2,
           .fmIndex = 1.f,
           .fmIndexEnd = 0.05f,
           .env = {.attack = 0.002f, .decay = 0.3f}});
    s.Echo(0.07f, 0.25f, 0.2f);
    return s.ToClip("flappy/bonus");
  });
  // A soft bonk and a falling whistle: the flyer is out.
  SoundBank::Register("flappy/kraj", [] {
    Synth s(0.9f);
    s.Add({.wave = Wave::Sine,
           .length = 0.28f,
           .freq = 260,
           .freqEnd = 70,
           .amp = 0.8f,
           .env = {.attack = 0.002f, .decay = 0.26f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.09f,
           .amp = 0.4f,
           .env = {.attack = 0.001f, .decay = 0.08f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1800, .cutoffEnd = 300}});
    // The whistle enters at 0.16, while the bonk still sounds until 0.28, and ends at 0.86, inside
    // the clip's 0.9.
    s.Add({.wave = Wave::Square,
           .start = 0.16f,
           .length = 0.7f,
           .freq = 880,
           .freqEnd = 180,
           .sweepCurve = 0.7f,
           .amp = 0.22f,
           .vibratoHz = 9,
           .vibratoSemitones = 0.6f,
           .duty = 0.35f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2400, .cutoffEnd = 600}});
    s.FadeOut(0.1f);
    return s.ToClip("flappy/kraj");
  });
}

// Builds from the camera outwards and keeps the pointers it needs in locals, then hands them to
// the behaviours once both ends of a link exist.
void BuildFlappyScene(Engine& e) {
  // The check keeps the layer from being added twice when it is already registered.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");

  // ---- camera, sky and the two scrolling layers
  GameObject* camObj =
      ui::MainCamera(e, {1.2f, kKameraY, kZKamere}, 5, Color::Hex(0x7CC8FF))->gameObject();
  auto* prati = camObj->AddComponent<PratiKameru>();
  // Equals the camera's starting x, and the flyer starts at x 0, so the camera does not jump when
  // it begins to follow.
  prati->Pomak = 1.2f;

  Slika(camObj, "Nebo", "sky.svg", {0, 0, 0}, {10, 10.4f}, "IzaSvega", 0);
  GameObject* daleko = Sloj(camObj, "Pozadina", "PozadinaDaleko");
  GameObject* blizu = Sloj(camObj, "Pozadina2", "PozadinaBlizu");
  for (int i = 0; i < kPloca; ++i) {
    // Tile centres fall at -6, 0, 6 and 12.
    const float x = -kSirinaPloce + kSirinaPloce * static_cast<float>(i);
    Slika(daleko, "Brda" + std::to_string(i), "far.svg", {x, -0.2f, 0},
          {kSirinaPloce + kPreklop, 9.6f}, "IzaSvega", 1);
    // The ground's grass line is 0.14 below the top of its tile; the ceiling's scallops reach
    // 0.1 below its bottom edge.
    Slika(blizu, "Tlo" + std::to_string(i), "ground.svg", {x, kTloY + 0.14f - kKameraY, 0},
          {kSirinaPloce + kPreklop, 1.4f}, "Default", 10, {0.5f, 1});
    // The pivot is at the bottom edge, which lands at world y 5.7; the scallops end there and the
    // deadly edge begins at 5.8.
    Slika(blizu, "Plafon" + std::to_string(i), "ceiling.svg", {x, kPlafonY - 0.1f - kKameraY, 0},
          {kSirinaPloce + kPreklop, 0.6f}, "Default", 10, {0.5f, 0});
  }
  // Both edges hang on the camera and not on the scrolling layer, so the animation does not carry
  // them away from the flyer.
  Granica(camObj, "Zemlja", kTloY, kTloY - 4);
  Granica(camObj, "Plafon", kPlafonY + 4, kPlafonY);

  // ---- the poles and the flyer
  std::array<GameObject*, kBrojBandera> bandere{};
  for (int i = 0; i < kBrojBandera; ++i) bandere[static_cast<size_t>(i)] = Bandera(i);
  GameObject* ptica = Ptica(e);
  prati->Meta = ptica;

  // ---- overlay: live score, pause button, tap hint
  GameObject* hud = e.CreateObject("HUD", camObj);
  ui::Sprite(hud, "BrojPloca", kArt + "score_badge.svg", {0, 3.95f}, {1.9f, 1.2f}, 10);
  TextRenderer* broj = ui::Label(hud, "Broj", "0", {0, 3.95f}, 0.95f, 12);
  ui::RoundButton(hud, "PauzaDugme", "blue", "pause", {2.15f, 4.25f}, 0.95f, 14);
  GameObject* uputstvo = e.CreateObject("UputstvoTap", hud);
  // Seen from the camera the flyer waits at (-1.2, 0.2), so the hint appears 1.75 to its right and
  // 1.1 below it.
  uputstvo->localPosition = {0.55f, -0.9f, 0};
  ui::Sprite(uputstvo, "UputstvoRuka", "ui/tap_art.svg", {0, 0}, {1.6f, 1.39f}, 11);
  ui::PlayClip(uputstvo, kAnim, "uputstvo");

  // ---- the shared screens, their texts and the play counters
  arcade::Ekrani ekrani = arcade::PauzaIKraj(e, kLeaderboard, camObj, hud);
  const PauseScreen& pauza = ekrani.pauza;
  const EndScreen& kraj = ekrani.kraj;

  // ---- Flappy's own pause screen: Resume goes on after a countdown
  GameObject* odbrojavanje = e.CreateObject("OdbrojavanjeNastavka", camObj);
  odbrojavanje->localPosition = {0, 1.3f, 0};
  TextRenderer* brojNastavka =
      ui::Label(odbrojavanje, "OdbrojavanjeBroj", "3", {0, 0}, 2.2f, 80, Color::Hex(0xFFD23F), 12);
  auto* nastavak = odbrojavanje->AddComponent<OdbrojavanjeNastavka>();
  nastavak->Broj = brojNastavka;
  nastavak->PauzaMeni = pauza.root;
  // Switched off until a resume needs it; left on, the countdown would show as soon as the scene
  // opens.
  odbrojavanje->SetActive(false);
  // The shared pause behaviour goes before PauzaFlappy takes its place, otherwise two behaviours
  // would handle the same screen.
  pauza.root->RemoveComponent(pauza.pauza);
  auto* pauzaFlappy = pauza.root->AddComponent<PauzaFlappy>();
  pauzaFlappy->HUD = hud;
  pauzaFlappy->Odbrojavanje = odbrojavanje;

  // ---- the game's control
  GameObject* k = e.CreateObject(obj::Kontrola);
  auto* kontrola = k->AddComponent<Kontrola>();
  kontrola->KlikZvuk = ui::Sound(k, "KlikZvuk", "flappy/klik", 0.8f);
  kontrola->GameOverZvuk = ui::Sound(k, "GameOverZvuk", "flappy/kraj", 0.9f);
  kontrola->BonusZvuk = ui::Sound(k, "BonusZvuk", "flappy/bonus", 0.7f);
  kontrola->Pozadina = daleko->GetComponent<Animator>();
  kontrola->Pozadina2 = blizu->GetComponent<Animator>();
  // Found by name, so it must stay the same as the one given in Ptica().
  kontrola->KubinSlika = ptica->Find("KubinSlika");
  kontrola->KubinCol = ptica->GetComponent<Collider>();
  kontrola->KrajEkran = kraj.root;
  // Both arrays are sized by kBrojBandera, and the poles keep their left to right order.
  for (size_t i = 0; i < bandere.size(); ++i) kontrola->Bandere[i] = bandere[i];
  kontrola->Ptica = ptica;
  kontrola->Broj = broj;
  kontrola->ScoreText = kraj.skor;
  kontrola->HighScoreText = kraj.najbolji;
  kontrola->PauzaMeni = pauza.root;
  kontrola->HUD = hud;
  kontrola->Odbrojavanje = odbrojavanje;
  // This link and the hint's have to wait until here, because the control did not exist when those
  // objects were made.
  pauzaFlappy->Igra = kontrola;
  uputstvo->AddComponent<UputstvoTap>()->Igra = kontrola;
}

}  // namespace vurble
