/*
 * Builds the whole endless-jump scene in code: camera and sky, the jumper, pools of platforms and
 * pick-ups, the overlay and the pause and end screens. The small behaviours at the top serve the
 * first-run hint and the overlay; the helpers below them make one picture, platform, pick-up or
 * pet. Registration hands the builder to the engine as a callback, and the builder then creates
 * objects and wires them together through public fields. Objects are mostly made hidden, to be
 * shown during play by the holders and the jumper. Behaviours find much of their surroundings by
 * object name, child order and collision layer, so those are part of the contract here.
 */
#include "games/jump/JumpScene.h"

#include <algorithm>
#include <string>

#include "games/jump/JumpMessages.h"
#include "games/jump/Okolina.h"
#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "localization/SceneLoaders.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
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

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kArt = "games/jump/";
const std::string kAnim = "games/jump/jump.anim";
// The pictures lie around z 0, so the camera stands 10 units in front of them, looking along z.
constexpr float kZKamere = -10;
// Layer numbers within the 32 that the builder loops over. The magnet's circle and the bones must
// carry exactly these, or the pull finds nothing.
constexpr int kSlojMagneta = 9, kSlojKoski = 8;

// The first-run hint: the run waits (the jumper hangs still) until a tap takes it away.
class SkloniUputstvo : public Behaviour {
 public:
  VURBLE_COMPONENT(SkloniUputstvo)
  Ref<Pudla> Pudlica;
  // The jumper is assigned after AddComponent, so this may run before there is one; the check
  // covers that case. When the hint is really shown later, the jumper is set and is told to wait.
  void OnEnable() override {
    if (Pudlica) Pudlica->Sacekaj();
  }
  void Update() override {
    // A press on the pause screen, or on the pause button, is not the tap the hint waits for.
    if (!Input::GetMouseButtonDown(0) || Pudla::Mrtav) return;
    if (RaycastFunct(Camera::main(), Input::mousePosition().xy(), 30) == "PauzaDugme") return;
    // Hiding the object stops its Update, so Kreni is called once for each time the hint is shown.
    gameObject()->SetActive(false);
    if (Pudlica) Pudlica->Kreni();
  }
};

// The instruction object: showing it shows the hint that rides with the camera.
class TutorijalJump : public Behaviour {
 public:
  VURBLE_COMPONENT(TutorijalJump)
  Ref<GameObject> Uputstvo;
  // The hint hangs under the camera and not under this object, so activating the instruction does
  // not bring it up by itself. The link is set after AddComponent, hence the check.
  void OnEnable() override {
    if (Uputstvo) Uputstvo->SetActive(true);
  }
};

// Keeps a number of the overlay inside its badge: the more digits, the smaller the text (a
// digit of the bold font is about 0.62 of the text size wide). Measures nothing, so a score that
// changes every few frames costs nothing.
class SirinaBroja : public Behaviour {
 public:
  VURBLE_COMPONENT(SirinaBroja)
  float sirina = 1.5f;
  // Upper limit of the text size; short numbers keep it. Set it to the size the label was made
  // with, or the first pass changes the label's look.
  float osnovna = 0.5f;
  // Runs after the Updates of the frame, so a number written there is sized before it is drawn.
  // With a width of 1.5 and a limit of 0.55, four characters would allow 1.5 / 2.48 = 0.60 and
  // stay at 0.55, while five get 1.5 / 3.1 = 0.48.
  void LateUpdate() override {
    auto* t = gameObject()->GetComponent<TextRenderer>();
    // Works only when the count of characters changes: going from 120 to 130 returns here. A new
    // `sirina` or `osnovna` therefore takes effect only at the next change of length.
    if (!t || t->text.size() == znakova_) return;
    znakova_ = t->text.size();
    // The max keeps an emptied text from dividing by zero. A decimal point counts as a full digit,
    // so the height is sized a little smaller than it strictly needs.
    t->size =
        std::min(osnovna, sirina / (0.62f * static_cast<float>(std::max<size_t>(1, znakova_))));
  }

 private:
  // Zero at the start, so the first text that is not empty is measured once.
  size_t znakova_ = 0;
};

// Hides its object a while after it was shown (the tap-move hint).
class SkloniPosle : public Behaviour {
 public:
  VURBLE_COMPONENT(SkloniPosle)
  SkloniPosle() {
    // The handler has the name that Invoke uses, so the timer and a message sent from elsewhere
    // end in the same place.
    On(msg::Skloni, [this] { gameObject()->SetActive(false); });
  }
  float sekunde = 3;
  void OnEnable() override { Invoke(msg::Skloni, sekunde); }
  // Drops the running timer when the object is hidden early. Otherwise a hint shown again soon
  // afterwards would be cut short by the timer of its previous showing.
  void OnDisable() override { CancelInvoke(msg::Skloni); }
};

// Makes a picture under `parent` at z 0. A name without a slash is taken from Jump's own folder,
// so "cloud.svg" becomes "games/jump/cloud.svg", while "ui/tap_art.svg" is used as it is. It
// returns the renderer; callers go through gameObject() to hide it or add behaviours.
SpriteRenderer* Slika(GameObject* parent, const std::string& name, const std::string& picture,
                      Vec2 pos, Vec2 size, const std::string& layer = "Default", int order = 0,
                      Vec2 pivot = {0.5f, 0.5f}) {
  return ui::Picture(parent, name,
                     picture.find('/') == std::string::npos ? kArt + picture : picture,
                     {pos.x, pos.y, 0}, size, layer, order, pivot);
}

// Adds an Animator and loads one named controller of the jump file into it. A name that is not
// found is logged and the Animator is still returned, so the scene goes on building with that
// object unanimated.
Animator* Kontroler(GameObject* go, const std::string& name) {
  auto* a = go->AddComponent<Animator>();
  if (!a->Load(kAnim, name)) Log::Error("Jump, no animation controller " + name);
  return a;
}

// A pooled platform: the object P, its top (the trigger the jumper knows by `vrh`) and the
// picture with the recycler.
GameObject* Platforma(GameObject* pool, int i, const std::string& vrh, const std::string& slika,
                      int order = 10) {
  // Named after its pool and index, for example "Obicne0". The name that matters to the jumper is
  // the one of the child below.
  GameObject* p = E().CreateObject(pool->name + std::to_string(i), pool);
  GameObject* top = E().CreateObject(vrh, p);
  // A trigger, so it reports contact without stopping a body. It is thinner than the picture: the
  // trigger covers y -0.08 to 0.08, the picture -0.23 to 0.11.
  Collider::Box(top, {0.98f, 0.16f}, {0, 0}, true);
  SpriteRenderer* s = Slika(top, "Slika", slika, {0, -0.06f}, {1.04f, 0.34f}, "Default", order);
  // The recycler sits on the picture, two levels below the pooled object. The vanishing platforms
  // rely on this chain of first children when they swap it for another.
  s->gameObject()->AddComponent<ObicnaSprite>();
  // Waits in the pool until something activates it. A caller that wants it visible at once must
  // switch it on itself, as the instruction's field does.
  p->SetActive(false);
  return p;
}

// Creates the pool's object and puts its holder on it. The items are created afterwards as
// children of that same object, so the holder has none yet when this returns.
template <class H>
H* Pool(GameObject* root, const std::string& name) {
  GameObject* go = E().CreateObject(name, root);
  return go->AddComponent<H>();
}

// A pick-up: the trigger object named as the jumper knows it, with its picture (and recycler).
GameObject* Pomoc(GameObject* pool, const std::string& ime, const std::string& slika, Vec2 size,
                  Vec2 kutija, Vec2 pivotOffset = {0, 0}) {
  // All items of a pool share one name, since the jumper tells the kinds apart by it. No index may
  // be added here.
  GameObject* p = E().CreateObject(ime, pool);
  Collider::Box(p, kutija, pivotOffset, true);
  SpriteRenderer* s = Slika(p, "Slika", slika, {0, 0}, size, "Default", 14);
  // The picture carries the recycler, while the trigger and any animator stay on the parent.
  s->gameObject()->AddComponent<UgasiCaleta>();
  p->SetActive(false);
  return p;
}

// The pet, from its rig, standing with its feet at the origin (facing left as it starts).
GameObject* Ljubimac(GameObject* parent, float scale) {
  GameObject* pet = E().CreateObject("Ljubimac", parent);
  pet->localScale = {scale, scale, 1};
  // Makes one part. The position is relative to the parent part, and the pivot is the joint the
  // part turns about, as a fraction of the picture with y counted from the bottom: the body's
  // 0.043 puts its joint near its lower edge.
  auto deo = [&](GameObject* p, const std::string& name, const std::string& picture, Vec2 pos,
                 Vec2 size, Vec2 pivot, int order) {
    GameObject* go = E().CreateObject(name, p);
    go->localPosition = {pos.x, pos.y, 0};
    auto* s = go->AddComponent<SpriteRenderer>(picture);
    s->size = size;
    s->pivot = pivot;
    // The parts take orders 32 to 46. That leaves the rocket, flame, magnet effect and hover
    // picture (26 to 29) behind the pet, and the propeller, shield and double-points mark (50 to
    // 53) in front of it.
    s->sortingOrder = 30 + order;
    return go;
  };
  deo(pet, "Rep", "pet/tail.svg", {0.92f, 0.66f}, {1.8f, 2.2f}, {0.144f, 0.109f}, 2);
  deo(pet, "NogaL", "pet/foot_l.svg", {-0.52f, 0.16f}, {1.04f, 0.6f}, {0.519f, 0.5f}, 6);
  deo(pet, "NogaR", "pet/foot_r.svg", {0.52f, 0.16f}, {1.04f, 0.6f}, {0.481f, 0.5f}, 6);
  // Arms and head hang from the body, and ears, eyes and mouth from the head, so moving the body
  // carries them all. The tail and feet hang from the pet itself and stay put when only the body
  // moves.
  GameObject* telo =
      deo(pet, "Telo", "pet/body.svg", {0, 0.14f}, {2.52f, 2.32f}, {0.5f, 0.043f}, 8);
  deo(telo, "RukaL", "pet/arm_l.svg", {-0.92f, 1.56f}, {0.8f, 1.16f}, {0.825f, 0.776f}, 12);
  deo(telo, "RukaR", "pet/arm_r.svg", {0.92f, 1.56f}, {0.8f, 1.16f}, {0.175f, 0.776f}, 12);
  GameObject* glava =
      deo(telo, "Glava", "pet/head.svg", {0, 1.66f}, {2.64f, 2.62f}, {0.5f, 0.069f}, 14);
  deo(glava, "UhoL", "pet/ear_l.svg", {-0.82f, 1.65f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 13);
  deo(glava, "UhoR", "pet/ear_r.svg", {0.82f, 1.65f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 13);
  deo(glava, "OkoL", "pet/eye_happy.svg", {-0.45f, 1.12f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 16);
  deo(glava, "OkoR", "pet/eye_happy.svg", {0.45f, 1.12f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 16);
  deo(glava, "Usta", "pet/mouth_laugh.svg", {0, 0.36f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 16);
  return pet;
}

// ---------------------------------------------------------------- sounds

void Sounds() {
  // Propeller loop: a soft whirring buzz.
  SoundBank::Register("jump/elisa", [] {
    // Both voices fill the whole clip at full sustain with 0.01 s edges, so the loop has no
    // audible gap. The vibrato makes 20 x 0.6 = 12 whole turns and is thus at the same point at
    // both ends; keep that when changing the length.
    Synth s(0.6f);
    s.Add({.wave = Wave::Saw,
           .length = 0.6f,
           .freq = 90,
           .amp = 0.22f,
           .vibratoHz = 20,
           .vibratoSemitones = 0.8f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::LowPass, .cutoff = 900, .cutoffEnd = 900}});
    s.Add({.wave = Wave::Noise,
           .length = 0.6f,
           .amp = 0.12f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1400, .cutoffEnd = 1400, .q = 2}});
    return s.ToClip("jump/elisa");
  });
  // Spring: a springy upward boing.
  SoundBank::Register("jump/feder", [] {
    // The voice ends at 0.42 s, inside the 0.45 s clip, so its tail is not cut.
    Synth s(0.45f);
    s.Add({.wave = Wave::Sine,
           .length = 0.42f,
           .freq = 300,
           .freqEnd = 900,
           .amp = 0.6f,
           .vibratoHz = 14,
           .vibratoSemitones = 2.5f,
           .env = {.attack = 0.004f, .decay = 0.38f}});
    return s.ToClip("jump/feder");
  });
  // Rocket loop: a steady rushing roar.
  SoundBank::Register("jump/raketa", [] {
    // Built to repeat like the propeller: both voices span all 0.8 s, and neither the pitch nor
    // the filter moves, so the end matches the beginning.
    Synth s(0.8f);
    s.Add({.wave = Wave::Noise,
           .length = 0.8f,
           .amp = 0.4f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::LowPass, .cutoff = 700, .cutoffEnd = 700}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.8f,
           .freq = 70,
           .amp = 0.25f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f}});
    return s.ToClip("jump/raketa");
  });
  // A bounce on a platform: a short bright pop.
  SoundBank::Register("jump/skok", [] {
    // The second voice starts an octave above the first (840 against 420 Hz) and dies sooner,
    // which gives the pop its bright edge.
    Synth s(0.16f);
    s.Add({.wave = Wave::Sine,
           .length = 0.13f,
           .freq = 420,
           .freqEnd = 820,
           .amp = 0.5f,
           .env = {.attack = 0.003f, .decay = 0.12f}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.08f,
           .freq = 840,
           .freqEnd = 1500,
           .amp = 0.15f,
           .env = {.attack = 0.003f, .decay = 0.07f}});
    return s.ToClip("jump/skok");
  });
  // Trampoline: a deep stretchy bounce that rises high.
  SoundBank::Register("jump/odskocna", [] {
    // Over twice the spring's pitch range, 160 to 720 Hz against 300 to 900, with a longer decay
    // and a slower vibrato, so the two bounces are told apart by ear.
    Synth s(0.7f);
    s.Add({.wave = Wave::Sine,
           .length = 0.65f,
           .freq = 160,
           .freqEnd = 720,
           .sweepCurve = 0.6f,
           .amp = 0.6f,
           .vibratoHz = 8,
           .vibratoSemitones = 1,
           .env = {.attack = 0.005f, .decay = 0.6f}});
    return s.ToClip("jump/odskocna");
  });
  // A pick-up: a sparkling arpeggio.
  SoundBank::Register("jump/pokupio", [] {
    Synth s(0.4f);
    const float note[] = {1046.5f, 1318.5f, 1568};
    // Three notes of a major triad start 0.06 s apart. Each lasts 0.2 s, so they overlap, and the
    // last ends at 0.12 + 0.2 = 0.32 s, within the 0.4 s clip.
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.06f * static_cast<float>(i),
             .length = 0.2f,
             .freq = note[i],
             .amp = 0.35f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .env = {.attack = 0.002f, .decay = 0.18f}});
    return s.ToClip("jump/pokupio");
  });
  // The fall: a long falling whistle and a soft thud.
  SoundBank::Register("jump/smrt", [] {
    Synth s(1.0f);
    s.Add({.wave = Wave::Square,
           .length = 0.8f,
           .freq = 900,
           .freqEnd = 150,
           .sweepCurve = 0.7f,
           .amp = 0.2f,
           .duty = 0.35f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2400, .cutoffEnd = 500}});
    // The thud starts 0.05 s before the whistle ends at 0.8 s, so no silence falls between them.
    // It ends at 0.97 s, and the closing fade takes in its last moments.
    s.Add({.wave = Wave::Sine,
           .start = 0.75f,
           .length = 0.22f,
           .freq = 180,
           .freqEnd = 60,
           .amp = 0.7f,
           .env = {.attack = 0.002f, .decay = 0.2f}});
    s.FadeOut(0.05f);
    return s.ToClip("jump/smrt");
  });
  // A fake platform breaks: a dry crack with crumbs.
  SoundBank::Register("jump/lazna", [] {
    // The noise sweeps down from 2200 to 500 Hz for the crumbling, and the short triangle under it
    // gives the crack some body.
    Synth s(0.35f);
    s.Add({.wave = Wave::Noise,
           .length = 0.3f,
           .amp = 0.5f,
           .env = {.attack = 0.001f, .decay = 0.28f},
           .filter = {.type = FilterType::BandPass, .cutoff = 2200, .cutoffEnd = 500, .q = 1.5f}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.1f,
           .freq = 260,
           .freqEnd = 120,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.09f}});
    return s.ToClip("jump/lazna");
  });
}

}  // namespace

// Gives callers outside this file a way in, as `Sounds` itself is local to it.
void RegisterJumpSounds() {
  Sounds();
}

// Only the builder's address is stored here. The sounds are registered first, so their names are
// known before a scene that plays them can be built.
void RegisterJumpScenes(Engine& e) {
  RegisterJumpSounds();
  e.RegisterScene(scene::Jump, "Jump", BuildJumpScene);
}

// The order matters where one part needs another. The camera comes first because the sky, hint and
// overlay hang under it; the jumper comes before the hint that releases it; the generator comes
// after the pools it draws from. Links that point forward, such as the jumper's end-screen texts,
// are filled in at the end.
void BuildJumpScene(Engine& e) {
  // The sorting layers are kept outside the scene, so the layer may already be there when the
  // scene is built again.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  // y points up, so the minus turns the constant into a downward pull.
  Physics::SetGravity({0, -kGravitacija, 0});
  // Switches the magnet's layer off against all 32 layers except the bones' own. Without this the
  // wide circle, being a child of the jumper, would also touch platforms, monsters and the kill
  // zone.
  for (int l = 0; l < 32; ++l) Physics::IgnoreLayerCollision(kSlojMagneta, l, l != kSlojKoski);

  // ---- camera, sky, far layer
  GameObject* camObj =
      ui::MainCamera(e, {0, kPocetakY + 0.5f, kZKamere}, 5, Color::Hex(0x8FD0FF))->gameObject();
  // The jumper it follows does not exist yet; `Kuche` is set once that is built.
  auto* prati = camObj->AddComponent<Prati>();

  // A child of the camera, so it stays behind the view however high the run goes. At 10.4 units it
  // is slightly taller than the 10 the camera shows.
  Slika(camObj, "Nebo", "sky.svg", {0, 0}, {6, 10.4f}, "IzaSvega", 0)
      ->gameObject()
      ->AddComponent<izaSvega>();
  // The far groups live in the camera's frame through this object, whereas the clouds below are
  // free objects in the world.
  GameObject* paralax = e.CreateObject("Paralax", camObj);
  prati->Paralax = paralax;
  // The groups stand at y -3, 17, 37, 57 and 77. Five steps of 20 make a ring of 100, so a group
  // raised by 100 lands one step above the highest.
  for (int i = 0; i < 5; ++i) {
    GameObject* grupa = e.CreateObject("Daleko" + std::to_string(i), paralax);
    grupa->localPosition = {0, -3 + 20.f * static_cast<float>(i), 0};
    grupa->AddComponent<Oblak>();
    const float x = i % 2 == 0 ? -1.5f : 1.4f;
    // The group goes up once its highest picture has left the view, so none of it is seen
    // jumping away.
    Slika(grupa, "Balon", i % 3 == 2 ? "far_star.svg" : "far_balloon.svg", {x, 4}, {0.7f, 1.05f},
          "IzaSvega", 2);
    // The star is the higher picture of the group, at y 12 against the balloon's 4, so it is the
    // one that carries the behaviour for leaving the view. It goes to the other side: a balloon at
    // -1.5 has its star at 1.2.
    Slika(grupa, "Zvezda", "far_star.svg", {-x * 0.8f, 12}, {0.5f, 0.5f}, "IzaSvega", 2)
        ->gameObject()
        ->AddComponent<PozadinskiDelovi>();
  }

  // ---- clouds in the world, recycled 100 units up
  for (int i = 0; i < 8; ++i) {
    GameObject* grupa = e.CreateObject("Oblaci" + std::to_string(i));
    // Eight steps of 12.5 make exactly the 100 units of the recycling. Change the count or the
    // spacing alone and a gap or an overlap appears at the seam.
    grupa->localPosition = {0, -1 + 12.5f * static_cast<float>(i), 0};
    grupa->AddComponent<Oblak>();
    // The side alternates while the distance runs through 1.2, 1.5 and 1.8, so the places are
    // -1.2, 1.5, -1.8, 1.2, -1.5, 1.8 before they repeat.
    const float x = (i % 2 == 0 ? -1.f : 1.f) * (1.2f + 0.3f * static_cast<float>(i % 3));
    Slika(grupa, "Oblak", "cloud.svg", {x, 0}, {2.2f, 1.0f}, "Zadnji", 1);
    // The upper cloud of the pair holds the recycler, so the lower one has already left the view
    // when the group moves.
    Slika(grupa, "OblakMali", "cloud.svg", {-x * 1.1f, 5.5f}, {1.4f, 0.64f}, "Zadnji", 1)
        ->gameObject()
        ->AddComponent<OblakSprite>();
  }

  // ---- the jumper
  GameObject* pudlaObj = e.CreateObject(obj::kobeGlavni);
  // Half a unit below the camera's starting height.
  pudlaObj->localPosition = {0, kPocetakY, 0};
  auto* rb = pudlaObj->AddComponent<Rigidbody>();
  // Contacts must not tip the jumper over; it always stays upright as far as physics goes.
  rb->SetFreezeRotation(true);
  rb->SetMass(1);
  // The jumper's own box is solid, but the platform tops, pick-ups and monsters built here are
  // triggers. Nothing therefore stops its fall physically, and a bounce has to come from the
  // scripts.
  Collider* kutija = Collider::Box(pudlaObj, {0.5f, 1.0f}, {0, -0.1f});
  kutija->depth = 1;
  // The look hangs on an object of its own, so its animations leave the body and its collider
  // alone.
  GameObject* manja = e.CreateObject("ManjaPudla", pudlaObj);
  GameObject* pet = Ljubimac(manja, 0.24f);
  // Puts the feet's origin at -0.62, close to the box's lower edge at -0.6. The head's top comes
  // to (0.14 + 1.66 + 0.931 x 2.62) x 0.24 - 0.62 = 0.40, the box's upper edge. A new scale needs
  // a new offset and box.
  pet->localPosition = {0, -0.62f, 0};
  Kontroler(manja, "Pudla");
  GameObject* oprema = e.CreateObject("Oprema", pudlaObj);  // turns with the picture
  GameObject* elisa =
      Slika(oprema, "ElisaGame", "elisa.svg", {0, 0.55f}, {0.9f, 0.55f}, "Default", 50)
          ->gameObject();
  ui::PlayClip(elisa, kAnim, "elisa_vrti");
  // The gear of the power-ups is built here once and starts hidden; the jumper gets links to it
  // further down and needs to create nothing during play.
  elisa->SetActive(false);
  // Groups the rocket and its flame, so a single switch shows or hides both.
  GameObject* zmaj = e.CreateObject("Zmaj1", oprema);
  Slika(zmaj, "Raketa", "raketa_ledja.svg", {0.52f, -0.05f}, {0.52f, 0.94f}, "Default", 29);
  GameObject* plamen =
      Slika(zmaj, "Plamen", "plamen.svg", {0.52f, -0.68f}, {0.34f, 0.6f}, "Default", 28, {0.5f, 1})
          ->gameObject();
  ui::PlayClip(plamen, kAnim, "plamen");
  zmaj->SetActive(false);
  GameObject* stit =
      Slika(pudlaObj, "Stit", "stit_mehur.svg", {0, -0.05f}, {1.5f, 1.5f}, "Default", 52)
          ->gameObject();
  stit->SetActive(false);
  GameObject* magnetEff =
      Slika(pudlaObj, "MagnetEff", "magnet_eff.svg", {0, -0.05f}, {1.9f, 1.9f}, "Default", 27)
          ->gameObject();
  magnetEff->SetActive(false);
  // The circle needs an object of its own because a layer belongs to a whole object. On the jumper
  // itself, the magnet's layer would cut its box off from the platforms.
  GameObject* magnetColl = e.CreateObject("MagnetColl", pudlaObj);
  magnetColl->layer = kSlojMagneta;
  // The pull reaches 2.6 units in every direction, well past the effect's picture, which is 1.9
  // wide.
  Collider::Circle(magnetColl, 2.6f, {}, true);
  magnetColl->SetActive(false);
  GameObject* dupliEff =
      Slika(pudlaObj, "DupliEff", "dupli_eff.svg", {0.45f, 0.6f}, {0.6f, 0.42f}, "Default", 53)
          ->gameObject();
  ui::PlayClip(dupliEff, kAnim, "puls");
  dupliEff->SetActive(false);
  GameObject* hover =
      Slika(pudlaObj, "HoverManja", "hover.svg", {0, -0.7f}, {1.2f, 0.5f}, "Default", 26)
          ->gameObject();
  hover->SetActive(false);
  auto* pudla = pudlaObj->AddComponent<Pudla>();
  prati->Kuche = pudlaObj;
  // The position in this list is the index under which the jumper plays the sound, and `jacina`
  // runs parallel to it. Add new entries at the end of both and raise kBrojZvukova: a list that is
  // too short still compiles and leaves a null name.
  const char* zvuci[kBrojZvukova] = {"jump/elisa",    "jump/feder",   "jump/raketa", "jump/skok",
                                     "jump/odskocna", "jump/pokupio", "jump/smrt",   "jump/lazna"};
  const float jacina[kBrojZvukova] = {0.5f, 0.7f, 0.5f, 0.55f, 0.7f, 0.6f, 0.8f, 0.6f};
  GameObject* zvuciObj = e.CreateObject("ZvuciPudle", pudlaObj);
  for (int i = 0; i < kBrojZvukova; ++i)
    pudla->Zvuci[static_cast<size_t>(i)] =
        ui::Sound(zvuciObj, "Zvuk" + std::to_string(i), zvuci[i], jacina[i]);
  pudla->HoverManja = hover;
  pudla->ManjaPudla = manja;
  pudla->Stit = stit;
  pudla->MagnetEff = magnetEff;
  pudla->MagnetColl = magnetColl;
  pudla->DupliEff = dupliEff;
  pudla->ElisaGame = elisa;
  pudla->Zmaj1 = zmaj;

  // ---- the kill zone below the camera
  GameObject* kraj = e.CreateObject("KrajIgre");
  // Stands free in the world and follows the camera through its own behaviour. With its top 6.5
  // below the camera, the jumper's box (0.6 down, 0.4 up) touches it when the jumper is 5.9 below,
  // with its head at 5.5, just out of the view's 5.
  kraj->localPosition = {0, camObj->position().y - 6, 0};
  // Its top lies half a unit below it, so the jumper meets it once it is out of view.
  Collider::Box(kraj, {30, 2}, {0, -1.5f}, true);
  kraj->AddComponent<PratiKameruEnd>()->Kamera = camObj;

  // ---- pick-ups and monsters
  GameObject* pomoci = e.CreateObject("PomociIMonsteriSve");
  auto* placer = pomoci->AddComponent<GenerishiPomociIMonstere>();
  // Fills a holder with `n` equal pick-ups and hands the holder back. The holder's type is left
  // open so that any pool component fits. A null `kontroler` means the kind has no animation and
  // gets no Animator.
  auto itemPool = [&](const std::string& ime, auto* h, int n, const std::string& naziv,
                      const std::string& slika, Vec2 size, Vec2 kutija, Vec2 off,
                      const char* kontroler) {
    for (int i = 0; i < n; ++i) {
      GameObject* p = Pomoc(h->gameObject(), naziv, slika, size, kutija, off);
      if (kontroler) Kontroler(p, kontroler);
    }
    (void)ime;
    return h;
  };
  // The trigger is lower than the picture and raised by 0.05, covering y -0.05 to 0.15 of a
  // picture that covers -0.18 to 0.18. The trampolines use the same height and offset.
  auto* federi = Pool<HolderPomoci>(pomoci, "FederiSve");
  itemPool("FederiSve", federi, kFedera, "Feder", "feder.svg", {0.42f, 0.36f}, {0.42f, 0.2f},
           {0, 0.05f}, "Feder");
  auto* trampoline = Pool<HolderPomoci>(pomoci, "TrampolineSve");
  itemPool("TrampolineSve", trampoline, kTrampolina, "Odskocna", "trampolina.svg", {0.8f, 0.36f},
           {0.76f, 0.2f}, {0, 0.05f}, "Odskocna");
  auto* elise = Pool<HolderPomoci>(pomoci, "EliseSve");
  itemPool("EliseSve", elise, kElisa, "Elisa", "elisa.svg", {0.62f, 0.38f}, {0.6f, 0.4f}, {0, 0},
           nullptr);
  auto* rakete = Pool<HolderPomoci>(pomoci, "RaketeSve");
  itemPool("RaketeSve", rakete, kRaketa, "Raketa", "raketa.svg", {0.42f, 0.74f}, {0.42f, 0.7f},
           {0, 0}, nullptr);
  auto* dupli = Pool<HolderPomoci>(pomoci, "DupliPoeniSve");
  itemPool("DupliPoeniSve", dupli, kDuplih, "DupliPoeni", "dupli.svg", {0.5f, 0.5f}, {0.5f, 0.5f},
           {0, 0}, nullptr);
  // The jumper's shield bubble is also called "Stit", but it has no collider, so a touched trigger
  // of that name is the pick-up.
  auto* stitovi = Pool<HolderPomoci>(pomoci, "StitoviSve");
  itemPool("StitoviSve", stitovi, kStitova, "Stit", "stit.svg", {0.48f, 0.54f}, {0.5f, 0.5f},
           {0, 0}, nullptr);
  auto* magneti = Pool<HolderPomoci>(pomoci, "MagnetiSve");
  itemPool("MagnetiSve", magneti, kMagneta, "Magnet", "magnet.svg", {0.5f, 0.5f}, {0.5f, 0.5f},
           {0, 0}, nullptr);
  // Monsters differ from pick-ups in shape: the pooled object is an outer one with an index, and
  // the trigger "Monster" and the picture are children side by side.
  auto* monsteri = Pool<MonsteriSve>(pomoci, "MonsteriSve");
  for (int i = 0; i < kMonstera; ++i) {
    GameObject* m = e.CreateObject("Monster" + std::to_string(i), monsteri->gameObject());
    GameObject* t = e.CreateObject("Monster", m);
    // Smaller than the picture by 0.1 at each side and 0.08 above and below, so a graze of its
    // edge does not count as a hit.
    Collider::Box(t, {0.8f, 0.7f}, {}, true);
    GameObject* s =
        Slika(m, "Slika", "monster.svg", {0, 0}, {1.0f, 0.86f}, "Default", 15)->gameObject();
    s->AddComponent<UgasiCaleta>();
    // The floating clip is on the picture alone, so the trigger beside it is not carried along.
    ui::PlayClip(s, kAnim, "lebdi");
    m->SetActive(false);
  }
  GameObject* koskeObj = e.CreateObject("SveKoske", pomoci);
  auto* koske = koskeObj->AddComponent<SveKoske>();
  // Bones are not hidden like the pools above; they lie in place from the start, at (-1.6, 4),
  // (1.6, 13), (-1.6, 22) and so on.
  for (int i = 0; i < kKoski; ++i) {
    GameObject* k = e.CreateObject("Koska", koskeObj);
    // Set on the object that has the collider, which is what the magnet's circle looks for. The
    // jumper's own box still meets the bones, as only the magnet's layer was restricted.
    k->layer = kSlojKoski;
    k->localPosition = {(i % 2 == 0 ? -1.6f : 1.6f), 4.f + 9.f * static_cast<float>(i), 0};
    Collider::Box(k, {0.5f, 0.3f}, {}, true);
    Slika(k, "Slika", "koska.svg", {0, 0}, {0.56f, 0.3f}, "Default", 14);
    k->AddComponent<Koska>();
  }
  // The placer reaches each pool only through these links, so a new kind of pick-up needs its
  // holder assigned here as well.
  placer->KoskeHolder = koske;
  placer->RaketeHolder1 = rakete;
  placer->FederiHolder1 = federi;
  placer->TrampolineHolder1 = trampoline;
  placer->EliseHolder1 = elise;
  placer->MagnetiHolder1 = magneti;
  placer->StitoviHolder1 = stitovi;
  placer->DupliHolder1 = dupli;
  placer->MonsteriHolder1 = monsteri;

  // ---- platform pools
  GameObject* platforme = e.CreateObject("Platforme");
  auto* obicne = Pool<HolderObicnePlatforme>(platforme, "Obicne");
  // Of the platform holders, this one alone is given the placer of pick-ups and monsters.
  obicne->PomociIMonsteriHolder = placer;
  for (int i = 0; i < kObicnih; ++i)
    Platforma(obicne->gameObject(), i, "PlatformaDete", "plat_obicna.svg");
  // Even and odd platforms get opposite signs of speed, so neighbours in the pool swing against
  // each other.
  auto* levoDesno = Pool<HolderLevoDesnoPlatforme>(platforme, "LevoDesno");
  for (int i = 0; i < kLevoDesno; ++i)
    Platforma(levoDesno->gameObject(), i, "PlatformaDeteLevo", "plat_levodesno.svg")
        ->AddComponent<Njihanje>()
        ->brzina = i % 2 == 0 ? 1.f : -1.f;
  auto* goreDole = Pool<HolderGoreDolePlatforme>(platforme, "GoreDole");
  for (int i = 0; i < kGoreDole; ++i) {
    auto* n = Platforma(goreDole->gameObject(), i, "PlatformaDeteGore", "plat_goredole.svg")
                  ->AddComponent<Njihanje>();
    // The same swing as the sideways kind, turned to the vertical.
    n->uspravno = true;
    n->brzina = i % 2 == 0 ? 1.f : -1.f;
  }
  auto* prekidaci = Pool<HolderPrekidaciPlatforme>(platforme, "Prekidaci");
  for (int i = 0; i < kPrekidaca; ++i) {
    auto* p = Platforma(prekidaci->gameObject(), i, "PlatformaPrekidac", "plat_prekidac.svg")
                  ->AddComponent<PrekidacPlatforma>();
    // The three columns the platform can switch between. Odd ones are marked `Kontra`, which sets
    // them apart from their even neighbours.
    p->Pozicije = {-1.8f, 0, 1.8f};
    p->Kontra = i % 2 == 1;
  }
  auto* lazne = Pool<HolderLaznePlatforme>(platforme, "Lazne");
  for (int i = 0; i < kLaznih; ++i) {
    GameObject* p = Platforma(lazne->gameObject(), i, "PlatformaLazna", "plat_lazna.svg");
    // The controller and the behaviour that restores the picture share the pooled object, since a
    // broken platform has to look whole when it is used again.
    Kontroler(p, "Lazna");
    p->AddComponent<VratiSliku>();
  }
  // Faster swingers, 1.2 against 1, with another picture but the same top name, so the jumper
  // cannot tell them from the first kind by name.
  auto* levoDesno2 = Pool<HolderLevoDesno2Platforme>(platforme, "LevoDesno2");
  for (int i = 0; i < kLevoDesno2; ++i)
    Platforma(levoDesno2->gameObject(), i, "PlatformaDeteLevo", "plat_levodesno2.svg")
        ->AddComponent<Njihanje>()
        ->brzina = i % 2 == 0 ? 1.2f : -1.2f;
  auto* lazne2 = Pool<HolderLazne2>(platforme, "Lazne2");
  for (int i = 0; i < kLazne2; ++i) {
    GameObject* p = Platforma(lazne2->gameObject(), i, "PlatformaLazna", "plat_lazna.svg");
    Kontroler(p, "Lazna");
    p->AddComponent<VratiSliku>();
    // Signs are the reverse of the true platforms' in LevoDesno2: at an equal index the fake one
    // swings the other way.
    p->AddComponent<Njihanje>()->brzina = i % 2 == 0 ? -1.2f : 1.2f;
  }
  auto* pomeranje = Pool<HolderPomeranjePlatforme>(platforme, "Pomeranje");
  for (int i = 0; i < kPomeranja; ++i) {
    GameObject* p =
        Platforma(pomeranje->gameObject(), i, "PlatformaDetePomeranje", "plat_pomeranje.svg");
    // Added after the top, so the top stays the first child. Drawn at order 9, behind the
    // platform, and 1.7 wide against 1.04, the arrows show 0.33 at each side.
    GameObject* strelice =
        Slika(p, "Strelice", "strelice.svg", {0, 0.02f}, {1.7f, 0.42f}, "Default", 9)->gameObject();
    ui::PlayClip(strelice, kAnim, "puls");
    p->AddComponent<PomeranjePlatforma>()->Strelice = strelice;
  }
  GameObject* tapMove = e.CreateObject("TapMove");
  Slika(tapMove, "Ruka", "ui/tap_art.svg", {0.4f, -0.5f}, {1.2f, 1.04f}, "ispred", 5);
  ui::PlayClip(tapMove, kAnim, "puls");
  // Its three seconds begin whenever the object is shown. Hiding it on the next line also clears a
  // timer that may have begun while it was being built.
  tapMove->AddComponent<SkloniPosle>();
  tapMove->SetActive(false);
  pomeranje->TapMove = tapMove;
  auto* pojavljivanje = Pool<HolderPojavljivanjePlatforme>(platforme, "Pojavljivanje");
  for (int i = 0; i < kPojavljivanja; ++i)
    Platforma(pojavljivanje->gameObject(), i, "PlatformaPojavljivanje", "plat_pojavljivanje.svg")
        ->AddComponent<PojavljivanjePlatforma>();
  auto* nestajuce = Pool<HolderNestajajuceplatforme>(platforme, "Nestajajuce");
  for (int i = 0; i < kNestajucih; ++i) {
    GameObject* p =
        Platforma(nestajuce->gameObject(), i, "PlatformaDeteNestaje", "plat_nestaje.svg");
    // The vanishing kind recycles through its own picture behaviour.
    GameObject* s = p->GetChild(0)->GetChild(0);
    // The shared helper has already put the ordinary recycler on the picture; it is taken off so
    // that two recyclers do not work on one platform.
    s->RemoveComponent(s->GetComponent<ObicnaSprite>());
    s->AddComponent<NestajanjeSprite>();
    Kontroler(p, "Nestajuca");
    p->AddComponent<VratiSliku>();
    // Sits on the same object as the Animator, so that the animation's "Nestajem" event finds the
    // behaviour that answers it.
    p->AddComponent<PlatformaKojaNestaje>();
  }
  // These have no behaviour of their own on the platform; their top's name is what marks them to
  // the jumper.
  auto* kadSkocis = Pool<HolderNestajuKadSkocis>(platforme, "KadSkocis");
  for (int i = 0; i < kKadSkocis; ++i)
    Platforma(kadSkocis->gameObject(), i, "PlatformaKadSkocis", "plat_kadskocis.svg");
  e.CreateObject("KliktanjeNaPlatforme")->AddComponent<KliktanjeNaPlatforme>();

  // ---- the first-run instruction: its own field of platforms and the tilt hint
  GameObject* tutorijal = e.CreateObject("Tutorijal");
  for (int k = 0; k < 20; ++k) {
    const float kolone[] = {-1.40559f, 0.46853f, -0.46853f, 1.40559f, 0, -2.0f, 2.0f};
    GameObject* p = Platforma(tutorijal, k, "PlatformaDete", "plat_obicna.svg");
    // Seven columns repeat while the rows climb by 0.95: platform 4 is at (0, -0.4), platform 7 is
    // back at x -1.41, and the last, 19, is at y 13.85.
    p->localPosition = {kolone[k % 7], -4.2f + 0.95f * static_cast<float>(k), 0};
    // Undoes the hiding done by the helper. The field still stays out of sight until its parent,
    // switched off below, is activated.
    p->SetActive(true);
  }
  // Under the camera, so the card keeps its place on the screen while the field of platforms stays
  // in the world.
  GameObject* uputstvo = e.CreateObject("UputstvoNagib", camObj);
  uputstvo->localPosition = {0, 2.1f, 0};
  ui::Sprite(uputstvo, "UputstvoPloca", kArt + "hint_panel.svg", {0, 0}, {4.2f, 2.6f}, 20,
             "Default");
  GameObject* nagib = ui::Sprite(uputstvo, "UputstvoTelefon", kArt + "tilt.svg", {0, 0.35f},
                                 {1.9f, 1.3f}, 21, "Default");
  ui::PlayClip(nagib, kAnim, "nagib");
  // Dark on the light card, like every text on a card.
  TextRenderer* uputstvoTekst =
      ui::Label(uputstvo, "UputstvoTekst", "Tap to start", {0, -0.75f}, 0.45f, 22, ui::kInk, 0);
  // Put on the card's layer, where order 22 places it above the card (20) and the phone (21).
  uputstvoTekst->sortingLayer = "Default";
  // Keeps the text within 3.7 units, which leaves 0.25 free at each side of the 4.2 wide card.
  Uklopi(uputstvoTekst, 3.7f, 0.62f);
  // Hidden right after its jumper is set. The instruction object gets a link to it, and showing
  // that object brings the hint back.
  uputstvo->AddComponent<SkloniUputstvo>()->Pudlica = pudla;
  uputstvo->SetActive(false);
  tutorijal->AddComponent<TutorijalJump>()->Uputstvo = uputstvo;
  tutorijal->SetActive(false);

  // ---- overlay: score, height and the pause button
  GameObject* hud = e.CreateObject("HUD", camObj);
  hud->AddComponent<HudSkripta>();
  ui::Sprite(hud, "PoeniPloca", kArt + "badge.svg", {-1.55f, 4.3f}, {2.3f, 0.9f}, 10);
  ui::Sprite(hud, "PoeniIkona", kArt + "icon_star.svg", {-2.38f, 4.32f}, {0.62f, 0.62f}, 11);
  TextRenderer* poeni = ui::Label(hud, "PoeniText", "0", {-1.4f, 4.3f}, 0.55f, 12);
  auto* up = poeni->gameObject()->AddComponent<SirinaBroja>();
  up->sirina = 1.5f;
  // Same as the label's size above; the height's pair of 0.42 follows the same rule.
  up->osnovna = 0.55f;
  ui::Sprite(hud, "VisinaPloca", kArt + "badge_small.svg", {0.75f, 4.3f}, {1.9f, 0.78f}, 10);
  ui::Sprite(hud, "VisinaIkona", kArt + "icon_up.svg", {0.07f, 4.32f}, {0.46f, 0.52f}, 11);
  TextRenderer* visina = ui::Label(hud, "VisinaText", "0.00", {0.88f, 4.3f}, 0.42f, 12);
  auto* uv = visina->gameObject()->AddComponent<SirinaBroja>();
  uv->sirina = 1.2f;
  uv->osnovna = 0.42f;
  // The hint compares the name under a press with "PauzaDugme", so renaming the button would make
  // pausing also start the run.
  ui::RoundButton(hud, "PauzaDugme", "blue", "pause", {2.25f, 4.3f}, 0.9f, 14);

  // ---- the shared pause and end screens; Jump's pause screen resumes through the jumper
  PauseScreen pauza = BuildPauseScreen(e, {.parent = camObj, .hud = hud});
  // The shared screen arrives with its own script, which must go before Jump's takes over, or both
  // would handle the same buttons. The new one is given the overlay separately.
  pauza.root->RemoveComponent(pauza.root->GetComponent<PauseScript>());
  pauza.root->AddComponent<PauzaJump>()->HUD = hud;
  EndScreen krajEkran = BuildEndScreen(e, {.kojaIgrica = kLeaderboard, .parent = camObj});

  GameObject* tekstovi = e.CreateObject("XMLJump");
  auto* loader = tekstovi->AddComponent<XMLJump>();
  // The slot number decides which of the loader's texts a label receives: 0 to 3 are the pause
  // screen, 4 the hint and 5 to 7 the end screen. Changing the order would mix up the captions.
  loader->SetSlot(0, pauza.naslov);
  loader->SetSlot(1, pauza.nastavi);
  loader->SetSlot(2, pauza.ponovo);
  loader->SetSlot(3, pauza.izlaz);
  loader->SetSlot(4, uputstvoTekst);
  loader->SetSlot(5, krajEkran.naslov);
  loader->SetSlot(6, krajEkran.skorNaslov);
  loader->SetSlot(7, krajEkran.najboljiNaslov);

  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it

  // ---- the generator
  GameObject* gen = e.CreateObject("KontrolaPlatformi");
  // Made near the end because it takes a link to each platform pool, the instruction field and the
  // jumper, all of which must exist by now.
  auto* kontrola = gen->AddComponent<KontrolaPlatformi>();
  kontrola->Tutorijal = tutorijal;
  kontrola->Obicne = obicne;
  kontrola->LevoDesno = levoDesno;
  kontrola->Pomeranje = pomeranje;
  kontrola->Prekidaci = prekidaci;
  kontrola->Pojavljivanje = pojavljivanje;
  kontrola->Lazne = lazne;
  kontrola->GoreDole = goreDole;
  kontrola->Nestajajuce = nestajuce;
  kontrola->KadSkocis = kadSkocis;
  kontrola->LevoDesno2 = levoDesno2;
  kontrola->Lazne2 = lazne2;
  kontrola->PudlicaSkripta = pudla;

  // These two are the numbers on the end screen; `PoeniText` and `VisinaText` below are the ones
  // that run in the overlay during play.
  pudla->ScoreText = krajEkran.skor;
  pudla->HighScoreText = krajEkran.najbolji;
  pudla->HUD = hud;
  pudla->PauzaEkran = pauza.root;
  pudla->GameOverEkran = krajEkran.root;
  pudla->PoeniText = poeni;
  pudla->VisinaText = visina;
  // Closes the circle: the generator already has the jumper, and now the jumper has the generator.
  // Neither could be given the other when it was created.
  pudla->Kontrola = kontrola;
}

}  // namespace vurble
