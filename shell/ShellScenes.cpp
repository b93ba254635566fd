#include "shell/ShellScenes.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "localization/SceneLoaders.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Tap.h"
#include "platform/render/Text.h"
#include "services/ads/AdServices.h"
#include "services/ads/HouseAdvert.h"
#include "services/common/ServiceMessages.h"
#include "services/common/ServiceUi.h"
#include "services/consent/ConsentGate.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "services/notifications/NotificationObjects.h"
#include "shell/Config.h"
#include "shell/GamesMenu.h"
#include "shell/GamesTable.h"
#include "shell/GlavniEkran.h"
#include "shell/Komunikacija.h"
#include "shell/RedOSamaru.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/SettingsScreens.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScreens.h"
#include "shell/StartUp.h"

namespace vurble {

namespace {

constexpr float kWorldW = 8.4375f;  // the backgrounds are wider than 9:16 for wider screens
constexpr float kWorldH = 10;

// The loading indicator turns on real time.
class Vrtese : public Behaviour {
 public:
  VURBLE_COMPONENT(Vrtese)
  float brzina = -300;
  void Update() override { gameObject()->localEuler.z += brzina * E().unscaledDeltaTime; }
};

// The explanation over the room: any release, or the back key, closes it.
class Objasnjenje : public Behaviour {
 public:
  VURBLE_COMPONENT(Objasnjenje)
  void Update() override {
    if (Input::GetMouseButtonUp(0) || (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()))
      gameObject()->SetActive(false);
  }
};

// Shows the text of another text object (a slot of the room's loader), so that one localized
// entry can be on two screens. A source fitted into its own box may have been put on two lines
// there; the copy gets the one-line text and fits it into its own box.
class PrepisTeksta : public Behaviour {
 public:
  VURBLE_COMPONENT(PrepisTeksta)
  Ref<TextRenderer> izvor;
  void LateUpdate() override {
    auto* t = gameObject()->GetComponent<TextRenderer>();
    if (!t || !izvor) return;
    t->font = izvor->font;
    if (izvor->text == prepisan_) return;
    prepisan_ = izvor->text;
    const auto* f = izvor->gameObject()->GetComponent<UklopiTekst>();
    t->text = f ? f->Izvorni() : prepisan_;
  }

 private:
  std::string prepisan_;
};

// A games-list card's record under its title: "Best 24" (or the wins of a game that keeps no
// score), the label in the game's language, read again whenever the list opens.
class RekordKarte : public Behaviour {
 public:
  VURBLE_COMPONENT(RekordKarte)
  std::string kljuc;  // the store key of the record (a whole number)
  bool pobede = false;
  void OnEnable() override { Prikazi(); }
  void Prikazi() {
    auto* t = gameObject()->GetComponent<TextRenderer>();
    if (!t) return;
    constexpr int kBest = 64, kWins = 104;
    const std::string jezik = links::CurrentLanguage();
    const std::string natpis = TextFile("Lokalizacija/" + jezik + "Interfejs")
                                   .Entry(pobede ? kWins : kBest)
                                   .value_or(pobede ? "Wins" : "Best");
    const std::string broj = std::to_string(std::max(0, Store::GetInt(kljuc)));
    // Arabic is drawn in reading order from the right: the label, then the number.
    t->text = jezik == "Arapski" ? broj + "  " + ArabicFix(natpis) : natpis + "  " + broj;
    LoaderFonts{}.Apply(t, jezik == "Tajlandski");
  }
};

// The shell's room picture steps aside when the pet room brings its own ("SobaMacke").
class SobaPozadina : public Behaviour {
 public:
  VURBLE_COMPONENT(SobaPozadina)
  void Awake() override {
    if (E().FindIncludingInactive("SobaMacke")) gameObject()->SetActive(false);
  }
};

GameObject* MakeCamera(Engine& e, const std::string& name, Color bg) {
  GameObject* go = e.CreateObject(name);
  go->localPosition = {0, 0, -10};
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = bg;
  go->AddComponent<FixIphoneXCamera>();
  return go;
}

// The title screen's pet is alive: it breathes (a slow rise and fall from its feet) and blinks
// every few seconds.
class DisanjeLjubimca : public Behaviour {
 public:
  VURBLE_COMPONENT(DisanjeLjubimca)
  float Skala = 1;
  float PeriodDaha = 2.6f;  // seconds per breath
  std::vector<Ref<GameObject>> Otvorene, Zatvorene;
  void Update() override {
    vreme_ += E().deltaTime;
    const float d = std::sin(vreme_ * 6.2831853f / PeriodDaha);
    gameObject()->localScale = {Skala * (1 - 0.008f * d), Skala * (1 + 0.022f * d), 1};
    doTreptaja_ -= E().deltaTime;
    if (doTreptaja_ <= 0 && !zatvoreno_) {
      Oci(true);
      doTreptaja_ = 0.13f;
    } else if (doTreptaja_ <= 0) {
      Oci(false);
      // Its own little generator: the title screen takes nothing from the game's seeded draws.
      seme_ = seme_ * 1664525u + 1013904223u;
      doTreptaja_ = 2.2f + 2.0f * static_cast<float>(seme_ >> 8) / 16777216.f;
    }
  }

 private:
  void Oci(bool zatvori) {
    zatvoreno_ = zatvori;
    for (auto& o : Otvorene)
      if (o) o->SetActive(!zatvori);
    for (auto& z : Zatvorene)
      if (z) z->SetActive(zatvori);
  }
  float vreme_ = 0, doTreptaja_ = 1.6f;
  bool zatvoreno_ = false;
  uint32_t seme_ = 12345u;
};

// The pet for the title screen, put together from the pet room's parts. The body parts are
// drawn in the pet's own frame (origin between the feet, SVG units), so their view box tells
// where they go; the eyes and the mouth are drawn around their own centre and placed here.
void TitlePet(GameObject* parent, Vec2 feet, float scale) {
  struct Part {
    const char* name;
    bool ownFrame;
    Vec2 at;  // SVG units in the pet's frame, for parts drawn around their own centre
    float size;
  };
  static const Part parts[] = {{"tail", true, {}, 1},
                               {"ear_l", true, {}, 1},
                               {"ear_r", true, {}, 1},
                               {"foot_l", true, {}, 1},
                               {"foot_r", true, {}, 1},
                               {"body", true, {}, 1},
                               {"arm_l", true, {}, 1},
                               {"arm_r", true, {}, 1},
                               {"head", true, {}, 1},
                               {"eye_open", false, {-50, -312}, 0.8f},
                               {"eye_open", false, {50, -312}, 0.8f},
                               {"eye_blink", false, {-50, -312}, 0.8f},
                               {"eye_blink", false, {50, -312}, 0.8f},
                               {"mouth_laugh", false, {0, -214}, 0.55f}};
  const std::regex vb("viewBox=\"([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\"");
  GameObject* pet = Engine::Get().CreateObject("NasLjubimac", parent);
  pet->localPosition = {feet.x, feet.y, 0};
  pet->localScale = {scale, scale, 1};
  auto* disanje = pet->AddComponent<DisanjeLjubimca>();
  disanje->Skala = scale;
  int order = 20;
  for (const Part& p : parts) {
    const std::string rel = std::string("pet/") + p.name + ".svg";
    std::string text, why;
    if (!files::ReadAll(Paths::Asset(rel), text, why)) continue;  // not in this tree
    std::smatch m;
    if (!std::regex_search(text, m, vb)) continue;
    const float x = std::stof(m[1]), y = std::stof(m[2]), w = std::stof(m[3]), h = std::stof(m[4]);
    const Vec2 c = p.ownFrame ? Vec2{x + w / 2, y + h / 2} : p.at;
    GameObject* dio =
        ui::Sprite(pet, std::string("Ljubimac_") + p.name, rel, {c.x / 100, -c.y / 100},
                   {w / 100 * p.size, h / 100 * p.size}, order++);
    if (std::string(p.name) == "eye_open") disanje->Otvorene.push_back(dio);
    if (std::string(p.name) == "eye_blink") {
      disanje->Zatvorene.push_back(dio);
      dio->SetActive(false);
    }
  }
}

// ------------------------------------------------------------------ scene 0
void BuildStartScene(Engine& e) {
  if (BuildConsentGate(e)) return;  // the first build of a launch is the consent gate alone
  MakeCamera(e, "Main Camera", Color::Hex(0x4DA3FF))->tag = "MainCamera";
  ui::Sprite(nullptr, "Pozadina", "start/title_bg.svg", {0, 0}, {kWorldW, kWorldH}, 0, "IzaSvega");
  ui::Sprite(nullptr, "Logo", "start/logo.svg", {0, 3.45f}, {4.9f, 4.9f * 190 / 648}, 10);
  TitlePet(nullptr, {0, -2.45f}, 0.98f);

  GameObject* loader =
      ui::Sprite(nullptr, "Loader", "ui/loader.svg", {0, -3.55f}, {1.1f, 1.1f}, 30);
  loader->AddComponent<Vrtese>();

  GameObject* cont = ui::PillButton(nullptr, "ContinueDugme", "green", "", {0, -3.55f}, 3.2f, 30);
  ui::Sprite(cont, "ContinueIkona", "ui/icon_play.svg", {-0.8f, 0.07f}, {0.95f, 0.95f}, 31);
  TextRenderer* play = ui::Label(cont, "ContinueTekst", "Play", {0.35f, 0.09f}, 0.62f, 32);
  cont->SetActive(false);

  GameObject* hubGo = e.CreateObject(obj::Komunikacija);
  auto* hub = hubGo->AddComponent<Komunikacija>();
  hub->continueDugme = cont;
  hub->loader = loader;

  // The scene's text loader waits, switched off, until the language is settled.
  GameObject* tekstovi = e.CreateObject("TekstoviPocetak");
  tekstovi->AddComponent<xmlPrvaScenaNovo>()->SetSlot(0, play);
  tekstovi->SetActive(false);
  GameObject* prvo = e.CreateObject("PrvoSve");
  prvo->AddComponent<PrvoSve>()->parseObj = tekstovi;

  // The services of the whole run (each keeps its first instance on later loads).
  BuildAdsAndAnalytics(e);
  BuildNotificationObjects(e);
  BuildGamesServiceObject(e);
}

// ------------------------------------------------------------------ scene 2
std::shared_ptr<AnimationClip> DropClip(bool idle) {
  auto c = std::make_shared<AnimationClip>();
  c->name = idle ? "dugmeIdle" : "dugmeAnimacijaKlik";
  c->length = idle ? 0.01f : 0.25f;
  auto curve = [&](AnimProperty p, std::vector<float> t, std::vector<float> v,
                   AnimCurve::Ease ease = AnimCurve::Ease::Smooth) {
    AnimCurve k;
    k.path = "DropSadrzaj";
    k.property = p;
    k.ease = ease;
    k.times = std::move(t);
    k.values = std::move(v);
    c->curves.push_back(std::move(k));
  };
  if (idle) {
    curve(AnimProperty::Active, {0}, {0}, AnimCurve::Ease::Step);
    curve(AnimProperty::PositionY, {0}, {0});
    curve(AnimProperty::ScaleY, {0}, {0.2f});
  } else {
    curve(AnimProperty::Active, {0, 0.02f}, {0, 1}, AnimCurve::Ease::Step);
    curve(AnimProperty::PositionY, {0, 0.25f}, {0, -1.45f});
    curve(AnimProperty::ScaleY, {0, 0.25f}, {0.2f, 1});
  }
  return c;
}

// The games list and its texts for the room's loader (slot, text).
struct GamesListScreen {
  GameObject* root = nullptr;
  std::vector<std::pair<int, TextRenderer*>> slots;
  TextRenderer* naslov = nullptr;  // the list's heading
  TextRenderer* vise = nullptr;    // "More games" over the maker's other apps
};

GamesListScreen GamesList(Engine& e, GameObject* parent, Camera* hud) {
  GamesListScreen out;
  GameObject* list = e.CreateObject("DressUpEkran", parent);
  list->localPosition = {0, 0, -2};
  auto* k = list->AddComponent<DressUpKontrola>();
  k->HudCamera = hud;
  GameObject* bg =
      ui::Sprite(list, "DressUpPozadina", "games/list_bg.svg", {0, 0}, {kWorldW, kWorldH}, 200);
  Collider::Box(bg, {kWorldW, kWorldH});

  GameObject* holder = e.CreateObject("HolderSlider", list);
  holder->localPosition = {0, k->granicaDole, -0.5f};
  k->HolderSlider = holder;
  struct Entry {
    std::string name, title, picture;
    int slot;               // of the room's loader; the maker's apps keep their own names
    std::string recordKey;  // the record under the title; empty: none
    bool recordIsWins = false;
  };
  // Every row of the games table, then the maker's other apps under a heading of their own.
  std::vector<Entry> entries;
  for (const GameCard& g : GamesTable())
    entries.push_back({g.entry, g.title, g.picture, g.titleSlot, g.recordKey, g.recordIsWins});
  const size_t igara = entries.size();
  for (auto& p : config::kPromoApps) entries.push_back({"App_" + p.id, p.title, p.picture, -1});
  const float razmak = 1.6f, prvi = 2.45f, naslovRazmak = 0.7f;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& en = entries[i];
    const bool promo = i >= igara;
    GameObject* item = e.CreateObject(en.name, holder);
    item->localPosition = {0, prvi - razmak * static_cast<float>(i) - (promo ? naslovRazmak : 0),
                           0};
    ui::Sprite(item, en.name + "Kartica", "games/card.svg", {0, 0}, {4.9f, 1.55f}, 210);
    ui::Sprite(item, en.name + "Slika", en.picture, {-1.7f, 0.04f}, {1.32f, 1.33f}, 211);
    const bool rekord = !en.recordKey.empty();
    TextRenderer* t = ui::Label(item, en.name + "Ime", en.title, {-0.85f, rekord ? 0.22f : 0.04f},
                                0.48f, 212, ui::kInk, 0);
    t->sortingLayer = ui::kLayer;
    t->anchor = TextAnchor::MiddleLeft;
    t->alignment = TextAlignment::Left;
    Uklopi(t, 2.65f, rekord ? 0.6f : 0.9f, true);  // between the picture and the arrow
    if (en.slot >= 0) out.slots.push_back({en.slot, t});
    if (rekord) {
      // Under the title, on a soft plate: the game's best score (or the wins).
      ui::Sprite(item, en.name + "RekordPloca", "games/record_plate.svg", {0.3f, -0.33f},
                 {2.4f, 0.46f}, 211);
      ui::Sprite(item, en.name + "RekordIkona",
                 en.recordIsWins ? "games/record_cup.svg" : "games/record_star.svg",
                 {-0.64f, -0.32f}, {0.36f, 0.36f}, 212);
      TextRenderer* r =
          ui::Label(item, en.name + "Rekord", "", {-0.38f, -0.33f}, 0.28f, 213, ui::kInk, 0);
      r->sortingLayer = ui::kLayer;
      r->anchor = TextAnchor::MiddleLeft;
      r->alignment = TextAlignment::Left;
      auto* rk = r->gameObject()->AddComponent<RekordKarte>();
      rk->kljuc = en.recordKey;
      rk->pobede = en.recordIsWins;
      Uklopi(r, 1.78f, 0.36f);
    }
    Collider::Box(item, {4.85f, 1.45f});
  }
  const float igaraF = static_cast<float>(igara);
  if (entries.size() > igara) {
    out.vise = ui::Label(holder, "ViseIgara", "More games",
                         {0, prvi - razmak * igaraF + razmak / 2 - naslovRazmak / 2}, 0.42f, 212);
    out.vise->sortingLayer = ui::kLayer;
    Uklopi(out.vise, 4.6f, 0.6f);
  }
  // The list scrolls down to its last card: the seven games' limit, a card further per game more.
  k->GranicaGore = 6.871237f + razmak * (igaraF - 7);
  GameObject* top = ui::Sprite(list, "DressUpVrh", "games/list_top.svg", {0, 4.2f},
                               {kWorldW, kWorldW * 260 / 1080}, 230);
  top->localPosition.z = -1;
  Collider::Box(top, {kWorldW, 1.6f});
  ui::Sprite(list, "DressUpTraka", "games/ribbon.svg", {0, 4.1f}, {3.9f, 3.9f * 160 / 600}, 231);
  out.naslov = ui::Label(list, "DressUpNaslov", "Games", {0, 4.2f}, 0.6f, 240);
  out.naslov->sortingLayer = ui::kLayer;
  Uklopi(out.naslov, 2.9f, 0.75f);
  GameObject* x = ui::RoundButton(list, "xDressDugme", "red", "close", {2.2f, 4.3f}, 0.9f, 241);
  x->localPosition.z = -1.5f;
  list->SetActive(false);
  out.root = list;
  return out;
}

struct Panel {
  GameObject* root;
  TextRenderer* title;
  std::vector<TextRenderer*> lines;
};

Panel InfoPanel(Engine& e, const std::string& name, const std::string& art, Vec2 artSize,
                const std::string& title, const std::vector<std::string>& lines) {
  Panel out;
  GameObject* root = e.CreateObject(name);
  root->localPosition = {0, 0, -3};
  GameObject* dim = ui::Sprite(root, name + "Zatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 300);
  Collider::Box(dim, {kWorldW, kWorldH});
  PokrijCeoPogled(dim);  // the whole screen, the sides of a wide one too
  ui::Sprite(root, name + "Panel", "ui/panel_info.svg", {0, 0.3f}, {5.0f, 5.33f}, 301);
  out.root = root;
  out.title = ui::Label(root, name + "Naslov", title, {0, 2.6f}, 0.5f, 310);
  ui::Sprite(root, name + "Slika", art, {0, 1.5f}, artSize, 302);
  float y = lines.size() > 3 ? 0.6f : -0.3f;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextRenderer* t = ui::Label(root, name + "Red" + std::to_string(i), lines[i], {0, y},
                                lines.size() > 3 ? 0.3f : 0.36f, 310, ui::kInk, 0);
    y -= lines.size() > 3 ? 0.36f : 0.6f;
    out.lines.push_back(t);
  }
  return out;
}

// The explanation over the room on the first session: a greeting, what the pet does, the
// how-to's list of what else it does, and a go-ahead at the bottom (any release closes it).
struct ExplanationScreen {
  GameObject* root = nullptr;
  TextRenderer* naslov = nullptr;     // the greeting, on the ribbon
  TextRenderer* tekst = nullptr;      // talk and the pet repeats
  std::vector<TextRenderer*> redovi;  // tap, swipe, slap, shake, buttons, games
  TextRenderer* dalje = nullptr;      // the go-ahead on the green pill
};

ExplanationScreen Explanation(Engine& e) {
  const std::string name = "ObjashnjenjeEkran";
  ExplanationScreen out;
  out.root = e.CreateObject(name);
  out.root->localPosition = {0, 0, -3};
  // Drawn with the texts' layer, so the room's captions are dimmed under it too.
  GameObject* dim = ui::Sprite(out.root, name + "Zatamnjenje", "ui/dim.svg", {0, 0}, {14, 14}, 300,
                               ui::kTextLayer);
  Collider::Box(dim, {kWorldW, kWorldH});
  PokrijCeoPogled(dim);
  ui::Sprite(out.root, name + "Panel", "ui/panel_info.svg", {0, 0.3f}, {5.0f, 5.33f}, 301,
             ui::kTextLayer);
  out.naslov =
      Uklopi(ui::Label(out.root, name + "Naslov", "Hi! I'm your new pet!", {0, 2.52f}, 0.46f, 310),
             3.5f, 0.78f, true);
  ui::Sprite(out.root, name + "Slika", "ui/tap_art.svg", {0, 1.28f}, {0.9f, 0.78f}, 302,
             ui::kTextLayer);
  out.tekst = Uklopi(ui::Label(out.root, name + "Tekst", "Talk to me and I'll repeat it!",
                               {0, 0.58f}, 0.36f, 310, Color::Hex(0xE0457B), 0),
                     4.3f, 0.45f);
  const char* redovi[] = {"Tap it to see it react.",      "Swipe across it to stretch it.",
                          "Slap it, it won't mind!",      "Shake the phone and it drinks milk.",
                          "Buttons play special tricks.", "Seven mini-games wait for you!"};
  // The rows end well above the button, with room for the descenders of every script.
  float y = 0.16f;
  for (int i = 0; i < 6; ++i, y -= 0.31f)
    out.redovi.push_back(Uklopi(ui::Label(out.root, name + "Red" + std::to_string(i), redovi[i],
                                          {0, y}, 0.27f, 310, ui::kInk, 0),
                                4.3f, 0.3f));
  out.redovi[2]->gameObject()->AddComponent<RedOSamaru>();  // the slap row
  const float w = 2.4f, h = w * 180 / 440;
  ui::Sprite(out.root, name + "DaljePloca", "ui/base_pill_green.svg", {0, -2.2f}, {w, h}, 303,
             ui::kTextLayer);
  out.dalje = Uklopi(
      ui::Label(out.root, name + "Dalje", "OK, let's go!", {0, -2.2f + 0.04f * h}, 0.38f, 311),
      w - 0.45f, h * 0.55f);
  return out;
}

}  // namespace

RoomScreens BuildRoomScreens(Engine& e) {
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  GameObject* mainCam = MakeCamera(e, "Main Camera", Color::Hex(0xFFD7A1));
  mainCam->tag = "MainCamera";
  GameObject* hudGo = MakeCamera(e, "HudCamera", Color::Hex(0xFFD7A1));
  auto* hud = hudGo->GetComponent<Camera>();
  hud->depth = 1;
  hud->clearColor = false;
  hud->layers = {"HudKamera"};  // rays only: the main camera draws everything
  ui::Sprite(nullptr, "Soba", "ui/room_bg.svg", {0, 0}, {kWorldW, kWorldH}, 0, "IzaSvega")
      ->AddComponent<SobaPozadina>();

  // Room screen "0".
  GameObject* glavni = e.CreateObject(obj::Glavni1);
  glavni->localPosition = {0, 0, -1};
  auto* g = glavni->AddComponent<GlavniEkran>();
  g->HudCamera = hud;
  GameObject* standard = e.CreateObject("StandardniEkran", glavni);
  auto* se = standard->AddComponent<StandardniEkran>();
  g->StandardniEkran = standard;

  const float rowY = -4.15f, rowD = 0.98f;
  GameObject* mleko =
      ui::RoundButton(standard, "DugmeMleko", "yellow", "milk", {-2.25f, rowY}, rowD, 50);
  GameObject* truba =
      ui::RoundButton(standard, "DugmeTruba", "orange", "trumpet", {-1.125f, rowY}, rowD, 50);
  GameObject* grebe =
      ui::RoundButton(standard, "DugmeGrebe", "pink", "scratch", {0, rowY}, rowD, 50);
  GameObject* aplauz =
      ui::RoundButton(standard, "DugmeAplauz", "teal", "applause", {1.125f, rowY}, rowD, 50);
  GameObject* namig =
      ui::RoundButton(standard, "DugmeNamig", "purple", "wink", {2.25f, rowY}, rowD, 50);
  // 0..4 are the special actions; 4..8 the bottom row from left to right.
  g->DugmiciAnimacije = {namig, truba, grebe, aplauz, mleko, truba, grebe, aplauz, namig};

  GameObject* gameMenu = e.CreateObject("GameMenu", standard);
  gameMenu->localPosition = {2.25f, 4.2f, 0};
  GameObject* games = ui::RoundButton(gameMenu, "DugmeDressUp", "green", "games", {0, 0}, 1.0f, 50);
  // The caption on a cream tag of its own, dark on light whatever the room behind it; the button
  // sits near the right edge, so the tag stays inside the narrowest screen.
  GameObject* tag =
      ui::Sprite(gameMenu, "IgriceTekstPloca", "ui/caption_tag.svg", {0, -0.7f}, {1.1f, 0.41f}, 58);
  tag->GetComponent<SpriteRenderer>()->sortingLayer = ui::kTextLayer;
  TextRenderer* gamesText =
      ui::Label(gameMenu, "IgriceTekst", "Games", {0, -0.69f}, 0.27f, 60, ui::kInk, 0);
  Uklopi(gamesText, 0.92f, 0.3f, true);
  gamesText->gameObject()->AddComponent<IspredText>();
  (void)games;
  g->GameMenu = gameMenu;

  GameObject* drop = e.CreateObject("Drop1", standard);
  drop->localPosition = {-2.25f, 4.2f, 0};
  ui::RoundButton(drop, "settingsBtn", "blue", "menu", {0, 0}, 1.0f, 55);
  GameObject* sadrzaj = e.CreateObject("DropSadrzaj", drop);
  ui::Sprite(sadrzaj, "DropPloca", "ui/drop_tray.svg", {0, -0.05f}, {1.1f, 2.86f}, 51);
  GameObject* settingsDugme =
      ui::RoundButton(sadrzaj, "SettingsDugme", "cream", "settings", {0, 0.55f}, 0.9f, 52);
  GameObject* moreGamesDugme =
      ui::RoundButton(sadrzaj, "MoreGamesDugme", "cream", "moregames", {0, -0.65f}, 0.9f, 52);
  // Each button's caption is on a tag that comes out from under the tray; a press on the tag
  // is a press of its button.
  auto caption = [&](GameObject* dugme, const char* name, const char* text) {
    const float y = dugme->localPosition.y;
    ui::Sprite(sadrzaj, std::string(name) + "Ploca", "ui/drop_label.svg", {1.5f, y - 0.02f},
               {2.6f, 2.6f * 124 / 520}, 50);
    Collider::Box(dugme, {2.4f, 0.6f}, {1.55f, 0});
    TextRenderer* t = ui::Label(sadrzaj, name, text, {0.7f, y}, 0.3f, 60, ui::kInk, 0);
    t->anchor = TextAnchor::MiddleLeft;
    t->alignment = TextAlignment::Left;
    return Uklopi(t, 1.95f, 0.5f, true);
  };
  TextRenderer* settingsText = caption(settingsDugme, "SettingsTekst", "Settings");
  TextRenderer* moreGamesText = caption(moreGamesDugme, "MoreGamesTekst", "More games");
  sadrzaj->localScale = {1, 0.2f, 1};
  sadrzaj->SetActive(false);
  auto* dropAnim = drop->AddComponent<Animation>();
  dropAnim->AddClip(DropClip(false));
  dropAnim->AddClip(DropClip(true));
  g->Drop1 = drop;
  g->DropMenu = drop;

  GameObject* kovceg =
      ui::RoundButton(standard, "KovcegDuggme", "cream", "chest", {2.25f, 2.7f}, 1.0f, 50);
  se->kovceg = kovceg;
  kovceg->SetActive(false);

  GamesListScreen gamesList = GamesList(e, glavni, hud);
  GameObject* list = gamesList.root;
  g->DressUpEkran = list;
  auto* k = list->GetComponent<DressUpKontrola>();
  k->GamesDugme = games;
  k->StandardniEkran = standard;

  // Room screen "4" is not used; "5" is the sound reminder.
  Panel pump = InfoPanel(e, "5PumpEkran", "ui/sound_art.svg", {2.6f, 1.59f}, "Turn the sound up!",
                         {"Your pet wants to hear you!", "Tap anywhere to continue"});
  pump.root->AddComponent<PumpEkran>();
  pump.root->SetActive(false);

  ExplanationScreen objasnjenje = Explanation(e);
  objasnjenje.root->AddComponent<Objasnjenje>();
  objasnjenje.root->SetActive(false);

  // Room screens 1 to 3 and the room's text loader come from the texts subsystem.
  SettingsScreens podesavanja = BuildSettingsScreens(e, nullptr, hud);
  if (XMLParser* xp = podesavanja.texts ? podesavanja.texts : RoomTexts(e)) {
    xp->SetSlot(18, gamesList.naslov);
    xp->SetSlot(32, gamesText);
    xp->SetSlot(37, settingsText);
    xp->SetSlot(44, pump.title);
    for (auto [slot, text] : gamesList.slots) xp->SetSlot(slot, text);
    xp->SetSlot(53, objasnjenje.naslov);
    xp->SetSlot(54, objasnjenje.tekst);
    xp->SetSlot(55, objasnjenje.dalje);
    xp->SetSlot(58, pump.lines[0]);
    xp->SetSlot(59, pump.lines[1]);
    xp->SetSlot(65, moreGamesText);
    // "More games" also heads the maker's apps in the games list; the explanation repeats the
    // how-to's lines after the first (slots 25 to 30).
    auto prepis = [](TextRenderer* t, TextRenderer* src) {
      if (t && src) t->gameObject()->AddComponent<PrepisTeksta>()->izvor = src;
    };
    prepis(gamesList.vise, moreGamesText);
    for (size_t i = 0; i < objasnjenje.redovi.size(); ++i)
      prepis(objasnjenje.redovi[i], xp->Slot(25 + static_cast<int>(i)));
  }

  GameObject* ks = e.CreateObject(obj::KontrolaSve);
  auto* kontrola = ks->AddComponent<KontrolaSve>();
  for (const char* n : kRoomScreenNames) kontrola->imenaEkrana.push_back(n);
  kontrola->Ekrani = {
      glavni, podesavanja.settings, podesavanja.contact, podesavanja.howTo, nullptr, pump.root};
  kontrola->RateEkran = podesavanja.rate1;
  kontrola->ObjashnjenjeEkran = objasnjenje.root;
  g->Prekrivaci = {objasnjenje.root, podesavanja.rate1, podesavanja.rate2};
  return {g, hud};
}

void RegisterShellScenes(Engine& e) {
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");
  // The soft click of every button: a short, rounded tick well under the game's other sounds.
  SoundBank::Register("ui/klik", [] {
    Synth s(0.06f);
    s.Add({.wave = Wave::Sine,
           .length = 0.05f,
           .freq = 1400,
           .freqEnd = 900,
           .amp = 0.35f,
           .env = {.attack = 0.001f, .decay = 0.04f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.02f,
           .amp = 0.12f,
           .env = {.attack = 0.001f, .decay = 0.015f},
           .filter = {.type = FilterType::BandPass, .cutoff = 3000, .q = 1.5f}});
    return s.ToClip("ui/klik");
  });
  Tap::pressSound = [] { AudioSource::PlayClipAtPoint(SoundBank::Get("ui/klik"), 0.5f); };
  // The house advert's Play button opens the game it shows, as that game's card does.
  HouseAdvert::otvoriIgru = [](const std::string& igra) {
    for (const GameCard& c : GamesTable())
      if (c.title == igra && E().HasScene(c.scene)) {
        GlavniEkran::izIgrica = true;
        if (c.scene == scene::Mastermind) PocetniMastermindIzMastermind() = false;
        E().LoadScene(c.scene);
        return;
      }
    Log::Warning("house advert: no game " + igra + " in this build");
  };
  e.RegisterScene(scene::Start, "Pocetna", BuildStartScene);
  // The room's screens alone, for a build without the pet room; the pet room's own scene 2
  // builds them itself (RegisterRoomScenes, registered first).
  if (!e.HasScene(scene::Room))
    e.RegisterScene(scene::Room, "Soba", [](Engine& e) { BuildRoomScreens(e); });
}

}  // namespace vurble
