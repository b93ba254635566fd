#include "room/RoomScenes.h"

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "room/KontrolaMacke.h"
#include "room/PetRig.h"
#include "room/RoomBehaviours.h"
#include "room/RoomSounds.h"
#include "room/TutorijalScript.h"
#include "room/listen/Slushanje.h"
#include "shell/GlavniEkran.h"
#include "shell/Scenes.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScenes.h"

namespace vurble {

namespace {

constexpr float kSirinaSveta = 1080.f / 128.f;  // the background covers screens up to 1080 wide
constexpr float kVisinaSveta = 10.f;

// A null parent puts the picture at the top level. The renderer is returned so that callers can
// still set its pivot or reach the object through gameObject().
SpriteRenderer* Slika(GameObject* parent, const std::string& name, const std::string& picture,
                      Vec2 pos, Vec2 size, int order, const std::string& layer = "Default") {
  GameObject* go = E().CreateObject(name, parent);
  go->localPosition = {pos.x, pos.y, 0};
  auto* s = go->AddComponent<SpriteRenderer>(picture);
  s->size = size;
  s->sortingOrder = order;
  s->sortingLayer = layer;
  return s;
}

// Reads the props file and takes only the clip with the given name, so each prop gets a player of
// its own. A name that is not in the file is logged and the scene is still built.
Animation* Klipovi(GameObject* go, const std::string& clip) {
  auto* a = go->AddComponent<Animation>();
  for (auto& c : LoadClipFile("room/rekviziti.anim"))
    if (c->name == clip) a->AddClip(c);
  if (!a->HasClip(clip)) Log::Error("room props: no clip " + clip);
  a->clip = clip;
  a->playAutomatically = true;
  return a;
}

Camera* GlavnaKamera(Engine& e) {
  if (GameObject* go = e.FindWithTag("MainCamera"))
    if (auto* c = go->GetComponent<Camera>()) return c;
  GameObject* go = e.CreateObject("Main Camera");
  go->tag = "MainCamera";
  go->localPosition = {0, 0, -10};
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = Color::Hex(0xFFE3B3);
  return cam;
}

void Pozadina(Engine& e) {
  SpriteRenderer* s =
      Slika(nullptr, "SobaMacke", "room/room_bg", {0, 0}, {kSirinaSveta, kVisinaSveta}, 1);
  s->gameObject()->AddComponent<IzaSvegaPoz>();
}

// A touch zone of the pet: a trigger collider on its own object (pet units, under the holder
// that stretches, so the zones follow the stretch but not the pet's jumps).
GameObject* Zona(GameObject* parent, const std::string& name, Vec2 center, Vec2 size,
                 bool circle = false) {
  // For a circle only size.x counts, as the diameter: the belly's {1.4, 1.4} gives a radius of
  // 0.7.
  GameObject* go = E().CreateObject(name, parent);
  go->localPosition = {center.x, center.y, 0};
  if (circle)
    Collider::Circle(go, size.x / 2, {}, true);
  else
    Collider::Box(go, size, {}, true);
  return go;
}

// Gives every sound its own source, in the order of the names, so an index into the result is also
// the index into the name list. RegisterRoomSounds has to run first, because the names are looked
// up in the bank here.
std::vector<Ref<AudioSource>> Zvuci(GameObject* go, const std::string* names, size_t count) {
  std::vector<Ref<AudioSource>> out;
  for (size_t i = 0; i < count; ++i) {
    auto* src = go->AddComponent<AudioSource>(SoundBank::Get(names[i]));
    out.push_back(src);
  }
  return out;
}

// Lengths of the reaction slots, the same as the pet's clips (assets/pet/macka.anim).
// Slot 13 is the pat that a slap becomes while slaps are switched off: a happy wag of the tail.
const std::vector<std::string> kTrigeri = {
    "Idle",      "Idle",     "Idle",      "Idle",       "Smeh",      "PrestaniSmeh", "Rep",
    "NogaDesna", "NogaLeva", "Idle",      "SamarDesno", "SamarLevo", "SamarPravo",   "Mazenje",
    "Grebe",     "Munja",    "Mleko",     "Aplauz",     "Stucanje",  "Truba",        "SvajpStrana",
    "Idle",      "Idle",     "SvajpGore", "Idle"};
const std::vector<float> kDuzine = {3.2f, 3.2f, 3.2f, 3.2f, 0.6f, 0.8f, 1.3f, 1.1f, 1.1f,
                                    3.2f, 1.2f, 1.2f, 1.2f, 1.6f, 2.6f, 1.6f, 2.0f, 4.0f,
                                    1.3f, 2.0f, 1.0f, 3.2f, 3.2f, 1.1f, 3.2f};

// With `withScreens`, the shell's room screens first and the pet in front of them; otherwise the
// pet alone.
void BuildRoom(Engine& e, bool withScreens) {
  const RoomScreens screens = withScreens ? BuildRoomScreens(e) : RoomScreens{nullptr, nullptr};
  RegisterRoomSounds();
  Camera* cam = GlavnaKamera(e);
  (void)cam;
  Pozadina(e);

  PetRig pet = BuildPet(e);
  auto* k = pet.macka->AddComponent<KontrolaMacke>();
  if (screens.glavni) screens.glavni->SkriptaMacka = k;
  k->MackaAnim = pet.anim;
  k->Skaliranje = pet.skaliranje;
  k->Trigeri = kTrigeri;
  k->DuzineAnimacije = kDuzine;
  k->Prdez = pet.Deo("Prdez");
  k->Rep = pet.Deo("Rep");

  // Touch zones (pet units: the ground point between the feet is 0,0).
  GameObject* zone = pet.skala;
  Zona(zone, "Levo", {-0.78f, 2.75f}, {0.96f, 1.9f});
  Zona(zone, "Sredina", {0, 2.85f}, {0.6f, 1.7f});
  Zona(zone, "Desno", {0.78f, 2.75f}, {0.96f, 1.9f});
  Zona(zone, "Stomak", {0, 0.9f}, {1.4f, 1.4f}, true);
  Zona(zone, "NogeLevo", {-0.52f, 0.16f}, {0.95f, 0.5f});
  Zona(zone, "NogeDesno", {0.52f, 0.16f}, {0.95f, 0.5f});
  Zona(zone, "RepColider", {1.65f, 1.55f}, {0.8f, 1.7f});

  // Props shown by the controller's routines.
  GameObject* glava = pet.Deo("Glava");
  GameObject* truba = e.CreateObject("Truba", glava);
  truba->localPosition = {0.1f, 0.36f, 0};
  truba->localEuler.z = 14;
  auto* ts = truba->AddComponent<SpriteRenderer>("room/trumpet");
  ts->size = {1.7f, 0.94f};
  ts->pivot = {0.04f, 0.536f};
  ts->sortingOrder = 18;
  truba->AddComponent<DeaktivirajSe>()->VremeTrajanja = 2.2f;
  truba->SetActive(false);
  k->Truba = truba;

  GameObject* kokos = e.CreateObject("Kokos", pet.skala);
  kokos->localPosition = {0.1f, 3.85f, 0};
  Slika(kokos, "KokosSlika", "room/coconut", {0, 5.5f}, {0.72f, 0.72f}, 24)
      ->gameObject()
      ->AddComponent<DeteSat>();
  Klipovi(kokos, "KokosPada");
  kokos->AddComponent<DeaktivirajSe>()->VremeTrajanja = 1.8f;
  kokos->SetActive(false);
  k->Kokos = kokos;

  GameObject* banana = e.CreateObject("Banana", pet.skala);
  banana->localPosition = {1.05f, 4.75f, 0};
  Slika(banana, "Iskre", "room/sparkles", {0, 0}, {2.4f, 1.7f}, 22);
  Slika(banana, "BananaSlika", "room/banana", {0, 0}, {1.1f, 0.8f}, 23);
  Klipovi(banana, "BananaSkace");
  banana->AddComponent<DeaktivirajSe>()->VremeTrajanja = 4.2f;
  banana->SetActive(false);
  k->Banana = banana;

  GameObject* obruc = e.CreateObject("Obruc", pet.macka);
  obruc->localPosition = {0, 0.95f, 0};
  Slika(obruc, "ObrucZadnji", "room/hoop_back", {0, 0}, {3.3f, 0.97f}, 3);
  Slika(obruc, "ObrucPrednji", "room/hoop_front", {0, 0}, {3.3f, 0.97f}, 13);
  Klipovi(obruc, "ObrucVrti");
  obruc->AddComponent<DeaktivirajSe>()->VremeTrajanja = 3.2f;
  obruc->SetActive(false);
  k->Obruc = obruc;

  GameObject* staklo = e.CreateObject("StakloSve");
  staklo->localPosition = {0, 0, -3};
  Slika(staklo, "Staklo", "room/glass", {0, 0}, {kSirinaSveta, kVisinaSveta}, 10, "ispred");
  Slika(staklo, "Pukotina", "room/crack", {0.7f, 0.9f}, {3.6f, 3.6f}, 11, "ispred");
  Klipovi(staklo, "StakloPuca");
  staklo->AddComponent<DeaktivirajSe>()->VremeTrajanja = 1.2f;
  staklo->SetActive(false);
  k->StakloSve = staklo;

  // The scratch marks on the glass while the pet scratches (its clip shows the holder).
  GameObject* greb = e.CreateObject("Grebanje", pet.macka);
  auto* g = greb->AddComponent<grebanje>();
  const Vec2 mesta[4] = {{-1.15f, 3.1f}, {0.95f, 2.7f}, {-0.8f, 1.2f}, {1.05f, 0.9f}};
  for (int i = 0; i < 4; ++i) {
    SpriteRenderer* s =
        Slika(greb, "Greb" + std::to_string(i), "room/scratch_" + std::to_string(i + 1), mesta[i],
              {1.3f, 1.56f}, 5 + i, "ispred");
    s->gameObject()->SetActive(false);
    g->Grebovi.push_back(s->gameObject());
  }
  greb->SetActive(false);
  k->Greb = greb;

  // The sleep letters of the bored reaction.
  GameObject* zzz = e.CreateObject("Spavanje", pet.macka);
  zzz->localPosition = {1.55f, 4.55f, 0};
  Slika(zzz, "ZzzSlika", "room/zzz", {0, 0}, {1.3f, 1.3f}, 25);
  Klipovi(zzz, "ZzzLebdi");
  zzz->SetActive(false);
  k->Spavanje = zzz;

  // The sound bank.
  GameObject* zvuci = e.CreateObject(obj::ZvuciSve);
  auto* zs = zvuci->AddComponent<ZvuciSve>();
  std::vector<std::string> names(kZvuciSobe.begin(), kZvuciSobe.end());
  zs->Zvuci = Zvuci(zvuci, names.data(), names.size());

  // The listening object: its behaviours belong to listen-and-repeat; the controller switches
  // it on when a reaction has ended.
  GameObject* slushanje = e.CreateObject(kSlushanje);
  slushanje->SetActive(false);
  DodajSlushanje(slushanje, pet.macka, pet.anim, zzz);
  k->SlushanjeObjekat = slushanje;
  // Listening waits while the room is covered (no screens: it never is).
  k->Soba = screens.glavni;

  // Edge anchors: once placed they ask the main screen to spread its bottom row.
  Camera* hud = screens.hud;
  GameObject* levo = e.CreateObject("LevaIvica");
  levo->localPosition = {-2.8f, 0, 0};
  levo->AddComponent<ZalepiLevo>()->HudKamera = hud;
  GameObject* desno = e.CreateObject("DesnaIvica");
  desno->localPosition = {2.8f, 0, 0};
  desno->AddComponent<ZalepiDesno>()->HudKamera = hud;

  // The screenshot key lives for the whole run: one is enough.
  if (!e.FindIncludingInactive("Slikanje")) e.CreateObject("Slikanje")->AddComponent<Slikanje>();
}

// Shares the room's base but adds no KontrolaMacke: TutorijalScript drives the pet and tells the
// zones apart by object name, so the names given here must match its comparisons.
void BuildTutorial(Engine& e) {
  RegisterRoomSounds();
  Camera* cam = GlavnaKamera(e);
  Pozadina(e);

  PetRig pet = BuildPet(e);
  // The pet's clips also drive the room's scratch-mark holder; here it stays empty and hidden.
  e.CreateObject("Grebanje", pet.macka)->SetActive(false);
  GameObject* zone = pet.skala;
  Zona(zone, "Desno", {0.78f, 2.75f}, {0.96f, 1.9f});
  Zona(zone, "Stomak", {0, 0.9f}, {1.4f, 1.4f}, true);
  // Both feet carry the same name, so either one counts in the foot step. They stay off until the
  // first gesture is done; until then a press on a foot is not reported as "Noge", and an upward
  // swipe can start there.
  GameObject* noge1 = Zona(zone, "Noge", {-0.52f, 0.16f}, {0.95f, 0.5f});
  GameObject* noge2 = Zona(zone, "Noge", {0.52f, 0.16f}, {0.95f, 0.5f});
  noge1->SetActive(false);
  noge2->SetActive(false);

  // The demonstrating hand: the fingertip is the object's position.
  GameObject* ruka = e.CreateObject("Ruka");
  ruka->localPosition = {1.9f, -4.0f, -2};
  auto* rukaAnim = ruka->AddComponent<Animator>();
  rukaAnim->Load("room/ruka.anim", "Ruka");
  SpriteRenderer* krug = Slika(ruka, "Krug", "room/tap_ring", {0, 0}, {0.8f, 0.8f}, 59, "ispred");
  krug->gameObject()->SetActive(false);
  SpriteRenderer* rs = Slika(ruka, "RukaSlika", "room/hand", {0, 0}, {1.19f, 1.4f}, 60, "ispred");
  // Puts the fingertip at 0.37 of the width and 0.95 of the height, about 0.44 and 1.33 units into
  // the picture.
  rs->pivot = {0.37f, 0.95f};

  // The skip button, top right, anchored to the screen's edge.
  GameObject* ivica = e.CreateObject("SkipIvica");
  ivica->localPosition = {2.8f, 4.3f, -1};
  ivica->AddComponent<DesnoNew>()->HudKamera = cam;
  GameObject* skip = e.CreateObject("SkipDugme", ivica);
  // Half the button is 0.9 wide, so its right edge ends 0.15 units left of the anchor.
  skip->localPosition = {-1.05f, 0, 0};
  auto* ps = skip->AddComponent<SpriteRenderer>("ui/base_pill_orange");
  ps->size = {1.8f, 0.8f};
  ps->sortingOrder = 40;
  ps->sortingLayer = "ispred";
  Collider::Box(skip, {1.8f, 0.8f});
  GameObject* label = e.CreateObject("SkipText", skip);
  label->localPosition = {0, 0.02f, 0};
  auto* t = label->AddComponent<TextRenderer>("Skip");
  t->size = 0.36f;
  t->color = Color::Hex(0xFFFFFF);
  t->outlineWidth = 6;
  t->sortingOrder = 41;
  t->sortingLayer = "ispred";

  GameObject* tut = e.CreateObject("TutorijalScript");
  auto* s = tut->AddComponent<TutorijalScript>();
  std::vector<std::string> names(kZvuciTutorijala.begin(), kZvuciTutorijala.end());
  s->Zvuci = Zvuci(tut, names.data(), names.size());
  s->Normalan = Font::Get("NotoSansBold");
  s->thaiFont = Font::Get("ThaiBold");
  s->NormalanMat = Material::Get("NormalanMat");
  s->ThaiMat = Material::Get("ThaiMat");
  s->SkipText = t;
  s->NogeColl1 = noge1;
  s->NogeColl2 = noge2;
  s->MackaAnim = pet.anim;
  s->Ruka = rukaAnim;
  // TutorijalScript picks these by position: its five steps use 0, 2, 4, 7 and 8, and 9 follows
  // the last two steps and each gesture of the full demonstration. Reordering them would show the
  // wrong gesture.
  s->TrigeriRuka = {"SwipeGore", "SwipeDole", "SwipeLevo", "SwipeDesno", "Samar",
                    "TapRep",    "SamarLevo", "TapStomak", "TapNoge",    "Odmor"};
  s->TrigeriMacka = {"Rep", "SamarDesno", "SamarLevo", "Stucanje", "NogaDesna"};
  s->Skaliranje = pet.skaliranje;
}

}  // namespace

void RegisterRoomScenes(Engine& e, RoomOptions o) {
  if (e.HasScene(scene::Room))
    Log::Error("RegisterRoomScenes, scene 2 is registered already: register the room first");
  // Known from the start, so the window can make them before the room is first built.
  RegisterRoomSounds();
  e.RegisterScene(scene::Tutorial, "Tutorijal", BuildTutorial);
  e.RegisterScene(scene::Room, "Soba", [o](Engine& e) { BuildRoom(e, o.screens); });
}

}  // namespace vurble
