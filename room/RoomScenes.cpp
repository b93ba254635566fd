#include "room/RoomScenes.h"

#include <memory>

#include "localization/SceneKit.h"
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
#include "room/RoomLayout.h"
#include "room/RoomSounds.h"
#include "room/TutorijalScript.h"
#include "room/listen/Slushanje.h"
#include "shell/GlavniEkran.h"
#include "shell/Scenes.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScenes.h"

namespace vurble {

namespace {

namespace L = room::layout;

// The scene's parts that its behaviours refer to.
struct Soba {
  PetRig pet;
  KontrolaMacke* kontrola = nullptr;
  GameObject *truba = nullptr, *kokos = nullptr, *banana = nullptr, *obruc = nullptr,
             *staklo = nullptr, *greb = nullptr, *zzz = nullptr;
  ZvuciSve* zvuci = nullptr;
  GameObject* slushanje = nullptr;
};

Animation* Klipovi(GameObject* go, const std::string& clip) {
  auto* a = go->AddComponent<Animation>();
  for (auto& c : LoadClipFile(L::kRekviziti))
    if (c->name == clip) a->AddClip(c);
  if (!a->HasClip(clip)) Log::Error("room props: no clip " + clip);
  a->clip = clip;
  a->playAutomatically = true;
  return a;
}

Camera* GlavnaKamera(Engine& e) {
  if (GameObject* go = e.FindWithTag("MainCamera"))
    if (auto* c = go->GetComponent<Camera>()) return c;
  return kit::MainCamera(e, L::kKamera, 5, L::kKameraBoja);
}

void Pozadina() {
  kit::PictureObject(nullptr, L::kPozadina)->AddComponent<IzaSvegaPoz>();
}

GameObject* Zona(GameObject* parent, const L::Zona& z) {
  GameObject* go = kit::Empty(parent, z.name, {z.centar.x, z.centar.y, 0});
  if (z.krug)
    Collider::Circle(go, z.size.x / 2, {}, true);
  else
    Collider::Box(go, z.size, {}, true);
  return go;
}

std::vector<Ref<AudioSource>> Zvuci(GameObject* go, const std::string* names, size_t count) {
  std::vector<Ref<AudioSource>> out;
  for (size_t i = 0; i < count; ++i) {
    auto* src = go->AddComponent<AudioSource>(SoundBank::Get(names[i]));
    out.push_back(src);
  }
  return out;
}

// A prop under `parent`, hidden until the controller shows it. `posle` runs on it once its
// pictures are in, before its clip.
template <class F = void (*)(GameObject*)>
GameObject* Rekvizit(
    GameObject* parent, const L::Rekvizit& d, F posle = [](GameObject*) {}) {
  GameObject* r = kit::Empty(parent, d.name, d.pos);
  for (const kit::PictureDef& slika : d.slike) kit::Picture(r, slika);
  posle(r);
  Klipovi(r, d.clip);
  r->AddComponent<DeaktivirajSe>()->VremeTrajanja = d.traje;
  r->SetActive(false);
  return r;
}

// The props shown by the controller's routines, the scratch marks and the sleep letters.
void Rekviziti(Soba& s) {
  const PetRig& pet = s.pet;
  s.truba = kit::Empty(pet.Deo("Glava"), "Truba", L::kTruba);
  s.truba->localEuler.z = L::kTrubaNagib;
  kit::PictureOn(s.truba, L::kTrubaSlika);
  s.truba->AddComponent<DeaktivirajSe>()->VremeTrajanja = L::kTrubaTraje;
  s.truba->SetActive(false);
  s.kokos = Rekvizit(pet.skala, L::kKokos,
                     [](GameObject* k) { k->GetChild(0)->AddComponent<DeteSat>(); });
  s.banana = Rekvizit(pet.skala, L::kBanana);
  s.obruc = Rekvizit(pet.macka, L::kObruc);
  s.staklo = Rekvizit(nullptr, L::kStaklo);

  s.greb = kit::Empty(pet.macka, "Grebanje");
  auto* g = s.greb->AddComponent<grebanje>();
  for (int i = 0; i < static_cast<int>(std::size(L::kGrebovi)); ++i) {
    kit::PictureDef d = L::kGreb;
    d.name = "Greb" + std::to_string(i);
    d.picture = "room/scratch_" + std::to_string(i + 1);
    d.pos = {L::kGrebovi[i].x, L::kGrebovi[i].y, 0};
    d.order += i;
    GameObject* greb = kit::PictureObject(s.greb, d);
    greb->SetActive(false);
    g->Grebovi.push_back(greb);
  }
  s.greb->SetActive(false);

  s.zzz = kit::Empty(pet.macka, "Spavanje", L::kSpavanje);
  kit::Picture(s.zzz, L::kZzz);
  Klipovi(s.zzz, L::kZzzClip);
  s.zzz->SetActive(false);
}

void Povezi(const Soba& s) {
  KontrolaMacke* k = s.kontrola;
  k->MackaAnim = s.pet.anim;
  k->Skaliranje = s.pet.skaliranje;
  k->Trigeri = L::kTrigeri;
  k->DuzineAnimacije = L::kDuzine;
  k->Prdez = s.pet.Deo("Prdez");
  k->Rep = s.pet.Deo("Rep");
  k->Truba = s.truba;
  k->Kokos = s.kokos;
  k->Banana = s.banana;
  k->Obruc = s.obruc;
  k->StakloSve = s.staklo;
  k->Greb = s.greb;
  k->Spavanje = s.zzz;
  k->SlushanjeObjekat = s.slushanje;
}

// With `withScreens`, the shell's room screens first and the pet in front of them; otherwise the
// pet alone.
void BuildRoom(Engine& e, bool withScreens) {
  const RoomScreens screens = withScreens ? BuildRoomScreens(e) : RoomScreens{nullptr, nullptr};
  RegisterRoomSounds();
  GlavnaKamera(e);
  Pozadina();
  Soba s;
  s.pet = BuildPet(e);
  s.kontrola = s.pet.macka->AddComponent<KontrolaMacke>();
  if (screens.glavni) screens.glavni->SkriptaMacka = s.kontrola;
  for (const L::Zona& z : L::kZone) Zona(s.pet.skala, z);
  Rekviziti(s);

  // The sound bank.
  GameObject* zvuci = kit::Empty(nullptr, obj::ZvuciSve);
  s.zvuci = zvuci->AddComponent<ZvuciSve>();
  std::vector<std::string> names(kZvuciSobe.begin(), kZvuciSobe.end());
  s.zvuci->Zvuci = Zvuci(zvuci, names.data(), names.size());

  // The listening object: its behaviours belong to listen-and-repeat; the controller switches
  // it on when a reaction has ended.
  s.slushanje = kit::Empty(nullptr, kSlushanje);
  s.slushanje->SetActive(false);
  DodajSlushanje(s.slushanje, s.pet.macka, s.pet.anim, s.zzz);
  Povezi(s);
  // Listening waits while the room is covered (no screens: it never is).
  s.kontrola->Soba = screens.glavni;

  // Edge anchors: once placed they ask the main screen to spread its bottom row.
  Camera* hud = screens.hud;
  kit::Empty(nullptr, "LevaIvica", L::kLevaIvica)->AddComponent<ZalepiLevo>()->HudKamera = hud;
  kit::Empty(nullptr, "DesnaIvica", L::kDesnaIvica)->AddComponent<ZalepiDesno>()->HudKamera = hud;

  // The screenshot key lives for the whole run: one is enough.
  if (!e.FindIncludingInactive("Slikanje")) e.CreateObject("Slikanje")->AddComponent<Slikanje>();
}

void BuildTutorial(Engine& e) {
  RegisterRoomSounds();
  Camera* cam = GlavnaKamera(e);
  Pozadina();

  PetRig pet = BuildPet(e);
  // The pet's clips also drive the room's scratch-mark holder; here it stays empty and hidden.
  kit::Empty(pet.macka, "Grebanje")->SetActive(false);
  for (const L::Zona& z : L::kZoneTutorijala) Zona(pet.skala, z);
  GameObject* noge1 = Zona(pet.skala, L::kNogeTutorijala[0]);
  GameObject* noge2 = Zona(pet.skala, L::kNogeTutorijala[1]);
  noge1->SetActive(false);
  noge2->SetActive(false);

  GameObject* ruka = kit::Empty(nullptr, "Ruka", L::kRuka);
  auto* rukaAnim = ruka->AddComponent<Animator>();
  rukaAnim->Load("room/ruka.anim", "Ruka");
  kit::PictureObject(ruka, L::kKrug)->SetActive(false);
  kit::Picture(ruka, L::kRukaSlika);

  GameObject* ivica = kit::Empty(nullptr, "SkipIvica", L::kSkipIvica);
  ivica->AddComponent<DesnoNew>()->HudKamera = cam;
  GameObject* skip = kit::Empty(ivica, "SkipDugme", L::kSkip);
  kit::PictureOn(skip, L::kSkipOsnova);
  Collider::Box(skip, L::kSkipVelicina);
  TextRenderer* t = kit::Text(skip, L::kSkipText);

  GameObject* tut = kit::Empty(nullptr, "TutorijalScript");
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
  s->TrigeriRuka = L::kTrigeriRuke;
  s->TrigeriMacka = L::kTrigeriMacke;
  s->Skaliranje = pet.skaliranje;
}

}  // namespace

void RegisterRoomScenes(Engine& e, RoomOptions o) {
  if (e.HasScene(scene::Room))
    Log::Error("RegisterRoomScenes, scene 2 is registered already: register the room first");
  // Known from the start, so the window can make them before the room is first built.
  RegisterRoomSounds();
  SoundBank::ForScene(scene::Room, {kZvuciSobe.begin(), kZvuciSobe.end()});
  // The tutorial leads to the room.
  SoundBank::ForScene(scene::Tutorial, {kZvuciTutorijala.begin(), kZvuciTutorijala.end()},
                      {scene::Room});
  e.RegisterScene(scene::Tutorial, "Tutorijal", BuildTutorial);
  e.RegisterScene(scene::Room, "Soba", [o](Engine& e) { BuildRoom(e, o.screens); });
}

}  // namespace vurble
