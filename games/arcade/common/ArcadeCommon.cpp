#include "games/arcade/common/ArcadeCommon.h"

#include <cctype>

#include "localization/SceneKit.h"
#include "localization/SceneLoaders.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/ServiceLinks.h"

namespace vurble::arcade {

void Pusti(const Ref<AudioSource>& zvuk) {
  if (zvuk) zvuk->Play();
}

bool Prikazan(const Ref<GameObject>& o) {
  return o && o->activeSelf();
}

void Pauziraj(const Ref<GameObject>& hud, const Ref<GameObject>& meni) {
  E().timeScale = 0;
  if (hud) hud->SetActive(false);
  if (meni) meni->SetActive(true);
}

namespace {

// The parts of the pet (sizes and joints of its rig), the order counted from the pet's lowest.
struct Deo {
  kit::PictureDef slika;
  int order;
};
kit::PictureDef DeoLjubimca(const std::string& name, const std::string& picture, Vec2 pos,
                            Vec2 size, Vec2 pivot) {
  return {.name = name,
          .picture = "pet/" + picture + ".svg",
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .pivot = pivot};
}

// The head around its centre; the eyes are given as they are chosen.
const Deo kUhoL{DeoLjubimca("UhoL", "ear_l", {-0.82f, 0.52f}, {1.5f, 1.36f}, {0.76f, 0.184f}), 0};
const Deo kUhoR{DeoLjubimca("UhoR", "ear_r", {0.82f, 0.52f}, {1.5f, 1.36f}, {0.24f, 0.184f}), 0};
const Deo kGlava{DeoLjubimca("Glava", "head", {0, 0}, {2.64f, 2.62f}, {0.5f, 0.5f}), 1};
const Deo kOkoL{DeoLjubimca("OkoL", "", {-0.45f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}), 2};
const Deo kOkoR{DeoLjubimca("OkoR", "", {0.45f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}), 2};
const Deo kUsta{DeoLjubimca("Usta", "", {0, -0.77f}, {0.84f, 0.64f}, {0.5f, 0.531f}), 2};

// The whole pet from its feet, with the head's centre at kVrat.
const kit::PictureDef kSenka{
    .name = "Senka", .picture = "pet/shadow.svg", .pos = {0, 0.05f, 0}, .size = {2.6f, 0.5f}};
const Deo kTelo[] = {
    {DeoLjubimca("Rep", "tail", {0.92f, 0.66f}, {1.8f, 2.2f}, {0.144f, 0.109f}), 0},
    {DeoLjubimca("NogaL", "foot_l", {-0.52f, 0.16f}, {1.04f, 0.6f}, {0.519f, 0.5f}), 1},
    {DeoLjubimca("NogaR", "foot_r", {0.52f, 0.16f}, {1.04f, 0.6f}, {0.481f, 0.5f}), 1},
    {DeoLjubimca("Telo", "body", {0, 0.14f}, {2.52f, 2.32f}, {0.5f, 0.043f}), 2},
    {DeoLjubimca("RukaL", "arm_l", {-0.92f, 1.7f}, {0.8f, 1.16f}, {0.825f, 0.776f}), 3},
    {DeoLjubimca("RukaR", "arm_r", {0.92f, 1.7f}, {0.8f, 1.16f}, {0.175f, 0.776f}), 3},
};
constexpr Vec3 kVrat{0, 2.93f, 0};
constexpr int kGlavaIznad = 4;  // the head's parts above the body's

GameObject* Nacrtaj(GameObject* parent, const Deo& d, int order, const std::string& picture = "") {
  kit::PictureDef s = d.slika;
  if (!picture.empty()) s.picture = "pet/" + picture + ".svg";
  s.order = order + d.order;
  return kit::PictureObject(parent, s);
}

}  // namespace

Glava GlavaLjubimca(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
                    const std::vector<std::string>& usta, const std::string& oci) {
  Glava g;
  if (name.empty()) {
    g.root = parent;
  } else {
    g.root = kit::Empty(parent, name, pos);
    g.root->localScale = {scale, scale, 1};
  }
  Nacrtaj(g.root, kUhoL, order);
  Nacrtaj(g.root, kUhoR, order);
  Nacrtaj(g.root, kGlava, order);
  Nacrtaj(g.root, kOkoL, order, oci);
  Nacrtaj(g.root, kOkoR, order, oci);
  for (size_t i = 0; i < usta.size(); ++i) {
    std::string stem = usta[i];
    if (stem.rfind("mouth_", 0) == 0) stem = stem.substr(6);
    if (!stem.empty()) stem[0] = static_cast<char>(std::toupper(stem[0]));
    Deo u = kUsta;
    u.slika.name += stem;
    GameObject* o = Nacrtaj(g.root, u, order, usta[i]);
    if (i > 0) o->SetActive(false);
    g.usta.push_back(o);
  }
  return g;
}

Glava Ljubimac(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
               const std::vector<std::string>& usta, const std::string& oci) {
  GameObject* k = kit::Empty(parent, name, pos);
  k->localScale = {scale, scale, 1};
  kit::PictureDef senka = kSenka;
  senka.order = order;
  kit::Picture(k, senka);
  for (const Deo& d : kTelo) Nacrtaj(k, d, order);
  Glava g = GlavaLjubimca(k, "Glava", kVrat, 1, order + kGlavaIznad, usta, oci);
  g.root = k;
  return g;
}

void NaSloj(GameObject* root, const std::string& layer) {
  if (!root) return;
  if (auto* s = root->GetComponent<SpriteRenderer>()) s->sortingLayer = layer;
  for (GameObject* c : root->children()) NaSloj(c, layer);
}

void Uklopi(TextRenderer* t, Vec2 box, bool dveLinije) {
  vurble::Uklopi(t, box.x, box.y, dveLinije);
}

Ekrani PauzaIKraj(Engine& e, int leaderboard, GameObject* camera, GameObject* hud, bool xmlMini) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Ekrani s;
  s.pauza = BuildPauseScreen(e, {.parent = camera, .hud = hud});
  s.kraj = BuildEndScreen(e, {.kojaIgrica = leaderboard, .parent = camera});
  if (xmlMini) {
    auto* loader = e.CreateObject("XMLMini")->AddComponent<XMLMini>();
    loader->SetSlot(0, s.pauza.naslov);
    loader->SetSlot(1, s.pauza.nastavi);
    loader->SetSlot(2, s.pauza.ponovo);
    loader->SetSlot(3, s.pauza.izlaz);
  }
  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it
  return s;
}

void Lokalizuj(TextRenderer* t, const std::string& porodica, const std::string& nastavak, int unos,
               Vec2 box, bool dveLinije) {
  if (!t) return;
  const std::string jezik = links::CurrentLanguage();
  const LoaderFonts fontovi;
  fontovi.Apply(t, jezik == "Tajlandski");
  const TextFile file(porodica + jezik + nastavak);
  if (auto tekst = file.Entry(unos)) t->text = jezik == "Arapski" ? ArabicFix(*tekst) : *tekst;
  Uklopi(t, box, dveLinije);
}

TextRenderer* Lokalizovan(GameObject* parent, const LokalniTekst& d) {
  kit::TextDef t = d.tekst;
  t.box = {};  // fitted once its text is in
  TextRenderer* r = kit::Text(parent, t);
  Lokalizuj(r, d.porodica, d.nastavak, d.unos, d.tekst.box, d.tekst.twoLines);
  return r;
}

}  // namespace vurble::arcade
