#include "shell/ShellScenes.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "localization/SceneKit.h"
#include "localization/SceneLoaders.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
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
#include "shell/ShellLayout.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScreens.h"
#include "shell/StartUp.h"

namespace vurble {

namespace {

namespace L = shell::layout;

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

// The pet for the title screen, put together from the pet room's parts (ShellLayout.h).
void TitlePet(GameObject* parent, Vec2 feet, float scale) {
  const std::regex vb("viewBox=\"([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\"");
  GameObject* pet = kit::Empty(parent, "NasLjubimac", {feet.x, feet.y, 0});
  pet->localScale = {scale, scale, 1};
  auto* disanje = pet->AddComponent<DisanjeLjubimca>();
  disanje->Skala = scale;
  int order = L::kLjubimacRed;
  for (const L::DeoLjubimca& p : L::kLjubimac) {
    const std::string rel = std::string("pet/") + p.name + ".svg";
    std::string text, why;
    if (!files::ReadAll(Paths::Asset(rel), text, why)) continue;  // not in this tree
    std::smatch m;
    if (!std::regex_search(text, m, vb)) continue;
    const float x = std::stof(m[1]), y = std::stof(m[2]), w = std::stof(m[3]), h = std::stof(m[4]);
    const Vec2 c = p.ownFrame ? Vec2{x + w / 2, y + h / 2} : p.at;
    GameObject* dio = kit::Picture(pet, {.name = std::string("Ljubimac_") + p.name,
                                         .picture = rel,
                                         .pos = {c.x / 100, -c.y / 100, 0},
                                         .size = {w / 100 * p.size, h / 100 * p.size},
                                         .layer = L::kMeni,
                                         .order = order++})
                          ->gameObject();
    if (std::string(p.name) == "eye_open") disanje->Otvorene.push_back(dio);
    if (std::string(p.name) == "eye_blink") {
      disanje->Zatvorene.push_back(dio);
      dio->SetActive(false);
    }
  }
}

// A definition named after its screen or row: `prefix` followed by its own name.
template <class Def>
Def Imenovan(Def d, const std::string& prefix) {
  d.name = prefix + d.name;
  return d;
}

// ------------------------------------------------------------------ scene 0
void BuildStartScene(Engine& e) {
  if (BuildConsentGate(e)) return;  // the first build of a launch is the consent gate alone
  MakeCamera(e, "Main Camera", L::kNaslovnaBoja)->tag = "MainCamera";
  kit::Picture(nullptr, L::kNaslovnaPozadina);
  kit::Picture(nullptr, L::kLogo);
  TitlePet(nullptr, L::kLjubimacNoge, L::kLjubimacSkala);

  GameObject* loader = kit::PictureObject(nullptr, L::kLoader);
  loader->AddComponent<Vrtese>();

  GameObject* cont = kit::Button(nullptr, L::kContinue);
  kit::Picture(cont, L::kContinueIkona);
  TextRenderer* play = kit::Text(cont, L::kContinueTekst);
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

struct Entry {
  std::string name, title, picture;
  int slot;               // of the room's loader; the maker's apps keep their own names
  std::string recordKey;  // the record under the title; empty: none
  bool recordIsWins = false;
};

// A card of the games list at height y; its title's text for the room's loader, if any.
void Kartica(GameObject* holder, const Entry& en, float y, GamesListScreen& out) {
  GameObject* item = kit::Empty(holder, en.name, {0, y, 0});
  kit::Picture(item, Imenovan(L::kKartica, en.name));
  kit::PictureDef slika = Imenovan(L::kKarticaSlika, en.name);
  slika.picture = en.picture;
  kit::Picture(item, slika);
  const bool rekord = !en.recordKey.empty();
  kit::TextDef ime = Imenovan(L::kKarticaIme, en.name);
  ime.text = en.title;
  if (rekord) {
    ime.pos.y = L::kImeSaRekordomY;
    ime.box.y = L::kImeSaRekordomVisina;
  }
  TextRenderer* t = kit::Text(item, ime);
  if (en.slot >= 0) out.slots.push_back({en.slot, t});
  if (rekord) {
    kit::Picture(item, Imenovan(L::kRekordPloca, en.name));
    kit::PictureDef ikona = Imenovan(L::kRekordIkona, en.name);
    ikona.picture = en.recordIsWins ? L::kRekordPobede : L::kRekordSkor;
    kit::Picture(item, ikona);
    TextRenderer* r = kit::Text(item, Imenovan(L::kRekord, en.name));
    auto* rk = r->gameObject()->AddComponent<RekordKarte>();
    rk->kljuc = en.recordKey;
    rk->pobede = en.recordIsWins;
    Uklopi(r, L::kRekordKutija.x, L::kRekordKutija.y);
  }
  Collider::Box(item, L::kKarticaKutija);
}

GamesListScreen GamesList(GameObject* parent, Camera* hud) {
  GamesListScreen out;
  GameObject* list = kit::Empty(parent, "DressUpEkran", L::kLista);
  auto* k = list->AddComponent<DressUpKontrola>();
  k->HudCamera = hud;
  GameObject* bg = kit::PictureObject(list, L::kListaPozadina);
  Collider::Box(bg, {L::kWorldW, L::kWorldH});

  GameObject* holder = kit::Empty(list, "HolderSlider", {0, k->granicaDole, L::kHolderZ});
  k->HolderSlider = holder;
  // Every row of the games table, then the maker's other apps under a heading of their own.
  std::vector<Entry> entries;
  for (const GameCard& g : GamesTable())
    entries.push_back({g.entry, g.title, g.picture, g.titleSlot, g.recordKey, g.recordIsWins});
  const size_t igara = entries.size();
  for (auto& p : config::kPromoApps) entries.push_back({"App_" + p.id, p.title, p.picture, -1});
  for (size_t i = 0; i < entries.size(); ++i) {
    const float y =
        L::kPrvi - L::kRazmak * static_cast<float>(i) - (i >= igara ? L::kNaslovRazmak : 0);
    Kartica(holder, entries[i], y, out);
  }
  const float igaraF = static_cast<float>(igara);
  if (entries.size() > igara) {
    kit::TextDef vise = L::kViseIgara;
    vise.pos.y = L::kPrvi - L::kRazmak * igaraF + L::kRazmak / 2 - L::kNaslovRazmak / 2;
    out.vise = kit::Text(holder, vise);
  }
  k->GranicaGore = L::kGranicaSedamIgara + L::kRazmak * (igaraF - 7);
  GameObject* top = kit::PictureObject(list, L::kListaVrh);
  Collider::Box(top, L::kListaVrhKutija);
  kit::Picture(list, L::kListaTraka);
  out.naslov = kit::Text(list, L::kListaNaslov);
  kit::Button(list, L::kListaZatvori);
  list->SetActive(false);
  out.root = list;
  return out;
}

struct Panel {
  GameObject* root;
  TextRenderer* title;
  std::vector<TextRenderer*> lines;
};

Panel InfoPanel(const std::string& name, const kit::PictureDef& art, const std::string& title,
                const std::vector<std::string>& lines) {
  Panel out;
  GameObject* root = kit::Empty(nullptr, name, L::kPanel);
  GameObject* dim = kit::PictureObject(root, Imenovan(L::kPanelZatamnjenje, name));
  Collider::Box(dim, L::kZatamnjenjeKutija);
  PokrijCeoPogled(dim);  // the whole screen, the sides of a wide one too
  kit::Picture(root, Imenovan(L::kPanelPloca, name));
  out.root = root;
  kit::TextDef naslov = Imenovan(L::kPanelNaslov, name);
  naslov.text = title;
  out.title = kit::Text(root, naslov);
  kit::PictureDef slika = Imenovan(L::kPanelSlika, name);
  slika.picture = art.picture;
  slika.size = art.size;
  kit::Picture(root, slika);
  const L::Redovi& r = lines.size() > 3 ? L::kViseRedova : L::kMaloRedova;
  float y = r.y;
  for (size_t i = 0; i < lines.size(); ++i, y -= r.korak) {
    kit::TextDef red = L::kPanelRed;
    red.name = name + "Red" + std::to_string(i);
    red.text = lines[i];
    red.pos.y = y;
    red.size = r.size;
    out.lines.push_back(kit::Text(root, red));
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

ExplanationScreen Explanation() {
  const std::string& name = L::kObjasnjenje;
  ExplanationScreen out;
  out.root = kit::Empty(nullptr, name, L::kObjasnjenjeMesto);
  GameObject* dim = kit::PictureObject(out.root, Imenovan(L::kObjZatamnjenje, name));
  Collider::Box(dim, L::kZatamnjenjeKutija);
  PokrijCeoPogled(dim);
  kit::Picture(out.root, Imenovan(L::kObjPloca, name));
  out.naslov = kit::Text(out.root, Imenovan(L::kObjNaslov, name));
  kit::Picture(out.root, Imenovan(L::kObjSlika, name));
  out.tekst = kit::Text(out.root, Imenovan(L::kObjTekst, name));
  float y = L::kObjRedY;
  for (int i = 0; i < static_cast<int>(std::size(L::kObjRedovi)); ++i, y -= L::kObjRedKorak) {
    kit::TextDef red = L::kObjRed;
    red.name = name + "Red" + std::to_string(i);
    red.text = L::kObjRedovi[i];
    red.pos.y = y;
    out.redovi.push_back(kit::Text(out.root, red));
  }
  out.redovi[L::kRedOSamaru]->gameObject()->AddComponent<RedOSamaru>();
  kit::Picture(out.root, Imenovan(L::kObjDaljePloca, name));
  out.dalje = kit::Text(out.root, Imenovan(L::kObjDalje, name));
  return out;
}

// Room screen "0": the bottom row, the games button, the drop-down menu and the chest.
struct GlavniDelovi {
  GameObject* glavni = nullptr;
  GlavniEkran* g = nullptr;
  GameObject *standard = nullptr, *games = nullptr;
  TextRenderer *gamesText = nullptr, *settingsText = nullptr, *moreGamesText = nullptr;
};

// A tray button's caption on its tag; a press on the tag is a press of its button.
TextRenderer* Natpis(GameObject* sadrzaj, GameObject* dugme, const char* name, const char* text) {
  const float y = dugme->localPosition.y;
  kit::PictureDef ploca = L::kNatpisPloca;
  ploca.name = std::string(name) + "Ploca";
  ploca.pos.y += y;
  kit::Picture(sadrzaj, ploca);
  Collider::Box(dugme, L::kNatpisKutija, L::kNatpisKutijaCentar);
  kit::TextDef t = L::kNatpis;
  t.name = name;
  t.text = text;
  t.pos.y = y;
  return kit::Text(sadrzaj, t);
}

void Drop(GlavniDelovi& d) {
  GameObject* drop = kit::Empty(d.standard, "Drop1", L::kDrop);
  kit::Button(drop, L::kDropDugme);
  GameObject* sadrzaj = kit::Empty(drop, "DropSadrzaj");
  kit::Picture(sadrzaj, L::kDropPloca);
  GameObject* settingsDugme = kit::Button(sadrzaj, L::kSettingsDugme);
  GameObject* moreGamesDugme = kit::Button(sadrzaj, L::kMoreGamesDugme);
  d.settingsText = Natpis(sadrzaj, settingsDugme, "SettingsTekst", "Settings");
  d.moreGamesText = Natpis(sadrzaj, moreGamesDugme, "MoreGamesTekst", "More games");
  sadrzaj->localScale = {1, L::kDropSkupljen, 1};
  sadrzaj->SetActive(false);
  auto* dropAnim = drop->AddComponent<Animation>();
  dropAnim->AddClip(DropClip(false));
  dropAnim->AddClip(DropClip(true));
  d.g->Drop1 = drop;
  d.g->DropMenu = drop;
}

GlavniDelovi Glavni(Camera* hud) {
  GlavniDelovi d;
  d.glavni = kit::Empty(nullptr, obj::Glavni1, L::kGlavni);
  d.g = d.glavni->AddComponent<GlavniEkran>();
  d.g->HudCamera = hud;
  d.standard = kit::Empty(d.glavni, "StandardniEkran");
  auto* se = d.standard->AddComponent<StandardniEkran>();
  d.g->StandardniEkran = d.standard;

  GameObject* red[std::size(L::kDugmiciReda)];
  for (size_t i = 0; i < std::size(L::kDugmiciReda); ++i)
    red[i] = kit::Button(d.standard, L::kDugmiciReda[i]);
  GameObject *mleko = red[0], *truba = red[1], *grebe = red[2], *aplauz = red[3], *namig = red[4];
  // 0..4 are the special actions; 4..8 the bottom row from left to right.
  d.g->DugmiciAnimacije = {namig, truba, grebe, aplauz, mleko, truba, grebe, aplauz, namig};

  GameObject* gameMenu = kit::Empty(d.standard, "GameMenu", L::kGameMenu);
  d.games = kit::Button(gameMenu, L::kIgrice);
  kit::Picture(gameMenu, L::kIgriceTag);
  d.gamesText = kit::Text(gameMenu, L::kIgriceTekst);
  d.gamesText->gameObject()->AddComponent<IspredText>();
  d.g->GameMenu = gameMenu;

  Drop(d);

  GameObject* kovceg = kit::Button(d.standard, L::kKovceg);
  se->kovceg = kovceg;
  kovceg->SetActive(false);
  return d;
}

// The room loader's slots of the shell's texts; "More games" also heads the maker's apps in the
// games list, and the explanation repeats the how-to's lines after the first (slots 25 to 30).
void Tekstovi(XMLParser* xp, const GlavniDelovi& d, const GamesListScreen& lista, const Panel& pump,
              const ExplanationScreen& obj) {
  xp->SetSlot(18, lista.naslov);
  xp->SetSlot(32, d.gamesText);
  xp->SetSlot(37, d.settingsText);
  xp->SetSlot(44, pump.title);
  for (auto [slot, text] : lista.slots) xp->SetSlot(slot, text);
  xp->SetSlot(53, obj.naslov);
  xp->SetSlot(54, obj.tekst);
  xp->SetSlot(55, obj.dalje);
  xp->SetSlot(58, pump.lines[0]);
  xp->SetSlot(59, pump.lines[1]);
  xp->SetSlot(65, d.moreGamesText);
  auto prepis = [](TextRenderer* t, TextRenderer* src) {
    if (t && src) t->gameObject()->AddComponent<PrepisTeksta>()->izvor = src;
  };
  prepis(lista.vise, d.moreGamesText);
  for (size_t i = 0; i < obj.redovi.size(); ++i)
    prepis(obj.redovi[i], xp->Slot(25 + static_cast<int>(i)));
}

}  // namespace

RoomScreens BuildRoomScreens(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  GameObject* mainCam = MakeCamera(e, "Main Camera", L::kSobaBoja);
  mainCam->tag = "MainCamera";
  GameObject* hudGo = MakeCamera(e, "HudCamera", L::kSobaBoja);
  auto* hud = hudGo->GetComponent<Camera>();
  hud->depth = 1;
  hud->clearColor = false;
  hud->layers = {"HudKamera"};  // rays only: the main camera draws everything
  kit::PictureObject(nullptr, L::kSoba)->AddComponent<SobaPozadina>();

  GlavniDelovi d = Glavni(hud);
  GamesListScreen gamesList = GamesList(d.glavni, hud);
  GameObject* list = gamesList.root;
  d.g->DressUpEkran = list;
  auto* k = list->GetComponent<DressUpKontrola>();
  k->GamesDugme = d.games;
  k->StandardniEkran = d.standard;

  // Room screen "4" is not used; "5" is the sound reminder.
  Panel pump = InfoPanel("5PumpEkran", L::kPumpSlika, "Turn the sound up!",
                         {"Your pet wants to hear you!", "Tap anywhere to continue"});
  pump.root->AddComponent<PumpEkran>();
  pump.root->SetActive(false);

  ExplanationScreen objasnjenje = Explanation();
  objasnjenje.root->AddComponent<Objasnjenje>();
  objasnjenje.root->SetActive(false);

  // Room screens 1 to 3 and the room's text loader come from the texts subsystem.
  SettingsScreens podesavanja = BuildSettingsScreens(e, nullptr, hud);
  if (XMLParser* xp = podesavanja.texts ? podesavanja.texts : RoomTexts(e))
    Tekstovi(xp, d, gamesList, pump, objasnjenje);

  GameObject* ks = e.CreateObject(obj::KontrolaSve);
  auto* kontrola = ks->AddComponent<KontrolaSve>();
  for (const char* n : kRoomScreenNames) kontrola->imenaEkrana.push_back(n);
  kontrola->Ekrani = {
      d.glavni, podesavanja.settings, podesavanja.contact, podesavanja.howTo, nullptr, pump.root};
  kontrola->RateEkran = podesavanja.rate1;
  kontrola->ObjashnjenjeEkran = objasnjenje.root;
  d.g->Prekrivaci = {objasnjenje.root, podesavanja.rate1, podesavanja.rate2};
  return {d.g, hud};
}

void RegisterShellScenes(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  RegisterShellSounds();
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
  // The title leads to the room (or the tutorial the first time): their sounds are made
  // while it is shown.
  SoundBank::ForScene(scene::Start, {}, {scene::Room, scene::Tutorial});
  e.RegisterScene(scene::Start, "Pocetna", BuildStartScene);
  // The room's screens alone, for a build without the pet room; the pet room's own scene 2
  // builds them itself (RegisterRoomScenes, registered first).
  if (!e.HasScene(scene::Room))
    e.RegisterScene(scene::Room, "Soba", [](Engine& e) { BuildRoomScreens(e); });
}

}  // namespace vurble
