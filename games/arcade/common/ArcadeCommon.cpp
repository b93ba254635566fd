/*
 * Shared building blocks for the arcade scenes: pet figures assembled from separate pictures, the
 * pause and end screens, and small helpers that start sounds, pause the game and set up texts. The
 * whole-pet builder places the body and then calls the head builder, so both hand back the same
 * struct with a root to move and the mouths to switch. Localized texts pass through font, text and
 * fitting in that order. Objects are created in the engine's current scene and the returned
 * structs hold only plain pointers to them.
 */
#include "games/arcade/common/ArcadeCommon.h"

#include <cctype>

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

// Time scale goes to 0 even when either object is gone. Nothing here sets it back: whoever closes
// the menu must, as Flappy's pause screen does.
void Pauziraj(const Ref<GameObject>& hud, const Ref<GameObject>& meni) {
  E().timeScale = 0;
  if (hud) hud->SetActive(false);
  if (meni) meni->SetActive(true);
}

Glava GlavaLjubimca(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
                    const std::vector<std::string>& usta, const std::string& oci) {
  Glava g;
  if (name.empty()) {
    // The root is then the parent itself, so moving or scaling it affects everything else under
    // that parent too.
    g.root = parent;
  } else {
    g.root = E().CreateObject(name, parent);
    g.root->localPosition = pos;
    g.root->localScale = {scale, scale, 1};
  }
  // Parts of the pet (sizes and joints of its rig), around the head's centre.
  auto deo = [&](const std::string& n, const std::string& picture, Vec2 p, Vec2 size, Vec2 pivot,
                 int o) {
    GameObject* go = E().CreateObject(n, g.root);
    go->localPosition = {p.x, p.y, 0};
    auto* s = go->AddComponent<SpriteRenderer>("pet/" + picture + ".svg");
    s->size = size;
    s->pivot = pivot;
    s->sortingOrder = order + o;
    return go;
  };
  // The ears mirror each other: positions -0.82 and 0.82, horizontal pivots 0.76 and 0.24, which
  // add up to 1. Change both sides together.
  deo("UhoL", "ear_l", {-0.82f, 0.52f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 0);
  deo("UhoR", "ear_r", {0.82f, 0.52f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 0);
  deo("Glava", "head", {0, 0}, {2.64f, 2.62f}, {0.5f, 0.5f}, 1);
  deo("OkoL", oci, {-0.45f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 2);
  deo("OkoR", oci, {0.45f, -0.01f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 2);
  for (size_t i = 0; i < usta.size(); ++i) {
    std::string stem = usta[i];
    // A name without the prefix is used whole, and an empty stem skips the capital letter.
    if (stem.rfind("mouth_", 0) == 0) stem = stem.substr(6);
    if (!stem.empty()) stem[0] = static_cast<char>(std::toupper(stem[0]));
    GameObject* u = deo("Usta" + stem, usta[i], {0, -0.77f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 2);
    // Mouths are stored in the order of the given names, so an index into one list fits the other.
    if (i > 0) u->SetActive(false);
    g.usta.push_back(u);
  }
  return g;
}

Glava Ljubimac(GameObject* parent, const std::string& name, Vec3 pos, float scale, int order,
               const std::vector<std::string>& usta, const std::string& oci) {
  GameObject* k = E().CreateObject(name, parent);
  k->localPosition = pos;
  k->localScale = {scale, scale, 1};
  auto deo = [&](const std::string& n, const std::string& picture, Vec2 p, Vec2 size, Vec2 pivot,
                 int o) {
    ui::Picture(k, n, "pet/" + picture + ".svg", {p.x, p.y, 0}, size, "Default", order + o, pivot);
  };
  ui::Picture(k, "Senka", "pet/shadow.svg", {0, 0.05f, 0}, {2.6f, 0.5f}, "Default", order);
  deo("Rep", "tail", {0.92f, 0.66f}, {1.8f, 2.2f}, {0.144f, 0.109f}, 0);
  deo("NogaL", "foot_l", {-0.52f, 0.16f}, {1.04f, 0.6f}, {0.519f, 0.5f}, 1);
  deo("NogaR", "foot_r", {0.52f, 0.16f}, {1.04f, 0.6f}, {0.481f, 0.5f}, 1);
  deo("Telo", "body", {0, 0.14f}, {2.52f, 2.32f}, {0.5f, 0.043f}, 2);
  deo("RukaL", "arm_l", {-0.92f, 1.7f}, {0.8f, 1.16f}, {0.825f, 0.776f}, 3);
  deo("RukaR", "arm_r", {0.92f, 1.7f}, {0.8f, 1.16f}, {0.175f, 0.776f}, 3);
  // The pet's object already carries the scale, so the head gets 1; passing the scale again would
  // apply it twice.
  Glava g = GlavaLjubimca(k, "Glava", {0, 2.93f, 0}, 1, order + 4, usta, oci);
  // Replaces the head's object, so callers move the whole pet.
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
  // A layer that already exists is not added again.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  Ekrani s;
  s.pauza = BuildPauseScreen(e, {.parent = camera, .hud = hud});
  s.kraj = BuildEndScreen(e, {.kojaIgrica = leaderboard, .parent = camera});
  if (xmlMini) {
    // The slots take text objects from the pause screen, so that screen must be built first.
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
  // For example "MiniGames/", "Arapski" and "Interfejs" give "MiniGames/ArapskiInterfejs".
  const TextFile file(porodica + jezik + nastavak);
  if (auto tekst = file.Entry(unos)) t->text = jezik == "Arapski" ? ArabicFix(*tekst) : *tekst;
  // Fitting comes last because font and text both change the width; a text kept for want of an
  // entry is fitted too.
  Uklopi(t, box, dveLinije);
}

}  // namespace vurble::arcade
