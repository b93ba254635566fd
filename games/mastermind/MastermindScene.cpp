#include "games/mastermind/MastermindScene.h"

#include <array>
#include <string>

#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindLayout.h"
#include "games/mastermind/MastermindMessages.h"
#include "localization/LocalizationKeys.h"
#include "localization/SceneLoaders.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace mastermind;
namespace L = mastermind::layout;

namespace {

// The title of the menu: the base file's entry 47, the game's name in the list.
constexpr int kUnosNaslov = 47;

// The ball of colour c, `d` wide.
SpriteRenderer* KuglaSlika(GameObject* parent, int c, Vec2 pos, float d, int order,
                           const std::string& layer) {
  return kit::Picture(parent, {.name = "KuglaSlika",
                               .picture = SlikaKugle(c),
                               .pos = {pos.x, pos.y, 0},
                               .size = {d, d * 146.f / 140.f},
                               .pivot = L::kSrediste,
                               .layer = layer,
                               .order = order});
}

Prefab Kugla(int c) {
  return {"Kugla" + std::to_string(c), [c](GameObject& g) {
            KuglaSlika(&g, c, {0, 0}, L::kKugla, 4, "Default");
            Collider::Circle(&g, L::kKugla * L::kKuglaKrug);
          }};
}

Prefab Tackica(bool crna) {
  return {crna ? "CrnaTackica" : "BelaTackica", [crna](GameObject& g) {
            kit::PictureDef d = L::kTackica;
            d.picture = crna ? L::kCrnaTacka : L::kBelaTacka;
            kit::Picture(&g, d);
          }};
}

// A pill button with its label in the whole pill right of the icon, so long words stay large.
TextRenderer* Pilula(GameObject* parent, const kit::ButtonDef& d, const std::string& text) {
  GameObject* b = kit::Button(parent, d);
  const float w = d.size, h = kit::PillHeight(w);
  return kit::Text(b, {.name = d.name + "Tekst",
                       .text = text,
                       .pos = {h * 0.43f, h * 0.03f, 0},
                       .size = h * 0.34f,
                       .order = d.order + 10,
                       .box = {w - h * 1.2f, h * 0.56f}});
}

void Tacka(GameObject* parent, const std::string& name, bool crna, Vec2 pos, float d, int order) {
  kit::PictureObject(parent,
                     L::Meni(name, crna ? L::kCrnaTacka : L::kBelaTacka, pos, {d, d}, order));
}

// Four balls of a line with their pegs at the left, as on the board.
GameObject* PrimerLinije(GameObject* parent, const L::Primer& p) {
  const std::string name = p.name;
  const float s = p.s;
  GameObject* l = kit::Empty(parent, name, {p.pos.x, p.pos.y, 0});
  kit::PictureObject(l, L::Meni(name + "Zleb", L::kArt + "tray.svg", {0, 0},
                                {L::kZleb.x * s, L::kZleb.y * s}, 12));
  for (int i = 0; i < 4; ++i)
    KuglaSlika(l, p.boje[i], {(-L::kPrimerKorak + L::kPrimerKorak * static_cast<float>(i)) * s, 0},
               L::kKugla * s, 14, L::kMeni);
  for (int k = 0; k < p.crne + p.bele && k < 4; ++k) {
    const float x = (L::kTackaX + static_cast<float>(k % 2) * L::kTackaKorak) * s;
    const float y = (k < 2 ? L::kTackaY : -L::kTackaY) * s;
    Tacka(l, name + "Tacka" + std::to_string(k), k < p.crne, {x, y}, L::kPrimerTacka * s, 14);
  }
  return l;
}

// ---- the end panels

struct Panel {
  GameObject* holder = nullptr;
  YouWon* panel = nullptr;
  GameObject* score = nullptr;
  std::array<SpriteRenderer*, kPozicija> kod{};  // the lost panel's row: the code
  TextRenderer *naslov = nullptr, *skorNaslov = nullptr, *skor = nullptr, *najboljiNaslov = nullptr,
               *najbolji = nullptr, *dalje = nullptr;
  GameObject *iksic = nullptr, *dugmeDalje = nullptr;
};

kit::PictureDef Imenovana(kit::PictureDef d, const std::string& prefix) {
  d.name = prefix + d.name;
  return d;
}
kit::TextDef Imenovan(kit::TextDef d, const std::string& prefix) {
  d.name = prefix + d.name;
  return d;
}

Panel KrajPanel(const std::string& holderName, const std::string& panelName, bool pobeda) {
  Panel p;
  p.holder = kit::Empty(nullptr, holderName);
  PokrijCeoPogled(kit::PictureObject(p.holder, Imenovana(L::kKrajZatamnjenje, holderName)));
  GameObject* root = kit::Empty(p.holder, panelName, {kKameraX, L::kPanelY, 0});
  p.panel = root->AddComponent<YouWon>();
  kit::PictureObject(root, Imenovana(L::kKrajPloca, panelName));
  kit::TextDef naslov = Imenovan(L::kKrajNaslov, panelName);
  naslov.text = pobeda ? "You won!" : "You lost!";
  p.naslov = kit::Text(root, naslov);
  if (pobeda) {
    for (const L::KrajKugla& k : L::kPobedaKugle)
      KuglaSlika(root, 1, k.pos, k.d, L::kKrajKugle, L::kMeni);
  } else {
    for (int i = 0; i < kPozicija; ++i) {
      const Vec2 pos{L::kKodPrvi + L::kKodKorak * static_cast<float>(i), L::kKodY};
      p.kod[static_cast<size_t>(i)] =
          KuglaSlika(root, 0, pos, L::kKodKugla, L::kKrajKugle, L::kMeni);
      p.kod[static_cast<size_t>(i)]->gameObject()->name = "KodPoraza" + std::to_string(i);
    }
  }
  p.score = kit::Empty(root, "Score", L::kScore);
  p.skorNaslov = kit::Text(p.score, Imenovan(L::kSkorNaslov, panelName));
  kit::PictureObject(p.score, Imenovana(L::kSkorPloca, panelName));
  p.skor = kit::Text(p.score, Imenovan(L::kSkor, panelName));
  p.najboljiNaslov = kit::Text(p.score, Imenovan(L::kNajboljiNaslov, panelName));
  kit::PictureObject(p.score, Imenovana(L::kNajboljiPloca, panelName));
  p.najbolji = kit::Text(p.score, Imenovan(L::kNajbolji, panelName));
  kit::ButtonDef x = L::kZatvoriDugme;
  x.name = panelName + x.name;
  p.iksic = kit::Button(root, x);
  kit::ButtonDef dalje = L::kContinueDugme;
  dalje.name = panelName + dalje.name;
  dalje.colour = pobeda ? "green" : "orange";
  dalje.icon = pobeda ? "play" : "restart";
  p.dalje = Pilula(root, dalje, pobeda ? "Continue" : "New game");
  p.dugmeDalje = p.dalje->gameObject()->parent();
  p.holder->SetActive(false);
  return p;
}

// The scene's parts that its behaviours refer to.
struct Scena {
  GameObject* kamera = nullptr;
  XMLMastermind* m = nullptr;
  XMLMastermind2* m2 = nullptr;
  ZvuciMaster* banka = nullptr;
  std::array<AudioSource*, std::size(L::kZvuci)> zvuci{};
  // the game
  GameObject *master = nullptr, *kod = nullptr, *tabla = nullptr, *tackice = nullptr, *ok = nullptr,
             *pauzaDugme = nullptr, *hint = nullptr;
  TextRenderer *tajniKod = nullptr, *nizNaslov = nullptr, *niz = nullptr, *hintIgraj = nullptr,
               *hintZatvori = nullptr;
  std::array<GameObject*, kLinija> linije{};
  std::array<GameObject*, kBoja> dugmici{};
  Panel won, lost;
  PauseScreen pauza;
  XMLMini* mini = nullptr;
  Galavana* galavana = nullptr;
  // the start menu and the tutorial
  GameObject* meni = nullptr;
  TextRenderer *naslov = nullptr, *igraj = nullptr, *kako = nullptr, *tabela = nullptr,
               *izlaz = nullptr;
  GameObject* tut = nullptr;
  Tutorial* tutorial = nullptr;
  TextRenderer* tutNaslov = nullptr;
  std::array<GameObject*, 3> strane{};
  std::array<TextRenderer*, 3> dalje{};
  std::array<std::pair<TextRenderer*, TextRenderer*>, 3> opisi{};
  GameObject *nazad = nullptr, *napred = nullptr;
  PocetniMastermind* pocetni = nullptr;
};

// The board with its code under the cover, its lines, the check button, the colour buttons,
// the streak, and the hint over the game.
void Tabla(Scena& s) {
  s.master = kit::Empty(nullptr, "Master");
  kit::PictureObject(s.master, L::kPloca);
  kit::PictureObject(s.master, L::kPodloga);
  s.kod = kit::Empty(s.master, "TatkoZaKombinaciju", L::kKod);
  s.tabla = kit::PictureObject(s.master, L::kTabla);
  auto* otvaranje = s.tabla->AddComponent<Animation>();
  if (!otvaranje->AddClipsFrom(L::kAnim)) Log::Error("Mastermind, no clips in " + L::kAnim);
  s.tajniKod = kit::Text(s.tabla, L::kTajniKod);
  for (int i = 0; i < kLinija; ++i)
    s.linije[static_cast<size_t>(i)] =
        kit::Empty(s.master, "Linija" + std::to_string(i),
                   {0, kLinija0Y + kRazmakLinija * static_cast<float>(i), 0});
  s.tackice = kit::Empty(s.master, "Tackice");
  GameObject* holderOK = kit::Empty(s.master, "HolderOK", L::kHolderOK);
  s.ok = kit::Empty(holderOK, "DugmeOK", L::kDugmeOK);
  kit::PictureObject(s.ok, L::kDugmeOKOsnova);
  kit::PictureObject(s.ok, L::kDugmeOKIkona);
  Collider::Circle(s.ok, L::kDugmeOKKrug);
  AddButtonAnimation(s.ok);
  s.ok->SetActive(false);

  kit::PictureObject(s.master, L::kPolica);
  for (int c = 0; c < kBoja; ++c) {
    kit::ButtonDef d = L::kBojaDugme;
    d.name += std::to_string(c);
    d.pos.x = kKameraX + (static_cast<float>(c) - 2.5f) * kRazmakDugmica;
    GameObject* b = kit::Button(s.master, d);
    KuglaSlika(b, c, L::kBojaKugla, L::kBojaKuglaVelicina, L::kBojaKuglaRed, L::kMeni);
    s.dugmici[static_cast<size_t>(c)] = b;
  }
  s.pauzaDugme = kit::Button(s.master, L::kDugmePauza);
  s.nizNaslov = kit::Text(s.master, L::kNizNaslov);
  kit::PictureObject(s.master, L::kNizPloca);
  s.niz = kit::Text(s.master, L::kNiz);

  s.hint = kit::Empty(s.master, "Objashnjenje");
  s.hint->AddComponent<ObjashnjenjeMaster>();
  kit::PictureObject(s.hint, L::kObjashnjenjeOblak);
  s.hintIgraj = kit::Text(s.hint, L::kObjashnjenjeIgraj);
  for (GameObject* d : PrimerLinije(s.hint, L::kObjashnjenjePrimer)->children())
    if (auto* r = d->GetComponent<SpriteRenderer>()) r->sortingOrder += L::kPrimerIznad;
  s.hintZatvori = kit::Text(s.hint, L::kObjashnjenjeZatvori);
  GameObject* ruka = kit::Empty(s.hint, "ObjashnjenjeRuka", L::kObjashnjenjeRuka);
  kit::PictureObject(ruka, L::kObjashnjenjeRukaSlika);
  kit::PlayClip(ruka, L::kAnim, "uputstvo");
}

// The three dots under the pages: the current page's is black.
void Tackice(GameObject* strana, int koja) {
  for (int i = 0; i < 3; ++i)
    Tacka(strana, "StranaTacka" + std::to_string(i), i == koja,
          {L::kStranaTackaX + L::kStranaTackaKorak * static_cast<float>(i), L::kStranaTackaY},
          L::kStranaTacka, 14);
}

// Page 1: the hidden code, the six colours, a line of four and its check.
void Strana1(Scena& s) {
  GameObject* p = s.strane[0];
  s.opisi[0].first = kit::Text(p, L::kTutorial1Tekst1);
  GameObject* poklopac = kit::Empty(p, "Tutorial1Kod", L::kTutorial1Kod);
  kit::PictureObject(poklopac, L::kTutorial1Podloga);
  kit::PictureObject(poklopac, L::kTutorial1Poklopac);
  KuglaSlika(poklopac, 4, L::kTutorial1Kugla, L::kTutorial1KuglaD, 14, L::kMeni);
  for (int c = 0; c < kBoja; ++c)
    KuglaSlika(
        p, c,
        {kKameraX + (static_cast<float>(c) - 2.5f) * L::kTutorial1BojaKorak, L::kTutorial1BojaY},
        L::kTutorial1Boja, 14, L::kMeni);
  kit::PictureObject(p, L::kTutorial1Ruka);
  PrimerLinije(p, L::kTutorial1Linija);
  kit::PictureObject(p, L::kTutorial1OK);
  kit::PictureObject(p, L::kTutorial1OKIkona);
  s.opisi[0].second = kit::Text(p, L::kTutorial1Tekst2);
}

// Page 2: what the pegs say, with a line that has one of each.
void Strana2(Scena& s) {
  GameObject* p = s.strane[1];
  PrimerLinije(p, L::kTutorial2Linija);
  Tacka(p, "Tutorial2Crna", true, L::kTutorial2Crna, L::kTutorial2Tacka, 14);
  s.opisi[1].first = kit::Text(p, L::kTutorial2Tekst1);
  Tacka(p, "Tutorial2Bela", false, L::kTutorial2Bela, L::kTutorial2Tacka, 14);
  s.opisi[1].second = kit::Text(p, L::kTutorial2Tekst2);
}

// Page 3: lines up the board until the code is found, and the points of the streak.
void Strana3(Scena& s) {
  GameObject* p = s.strane[2];
  s.opisi[2].first = kit::Text(p, L::kTutorial3Tekst1);
  for (const L::Primer& l : L::kTutorial3Linije) PrimerLinije(p, l);
  kit::PictureObject(p, L::kTutorial3Ploca);
  kit::Text(p, L::kTutorial3Poeni);
  s.opisi[2].second = kit::Text(p, L::kTutorial3Tekst2);
}

// The start menu, and the tutorial: a panel whose banner carries the game's name, three pages,
// the dots of the pages, and the back and forward buttons below.
void Meni(Scena& s) {
  s.meni = kit::Empty(nullptr, "HolderPrviMeni");
  s.naslov = kit::Text(s.meni, L::kMeniNaslov);
  kit::PictureObject(s.meni, L::kMeniSlika);
  s.igraj = Pilula(s.meni, L::kPlay.dugme, L::kPlay.tekst);
  s.kako = Pilula(s.meni, L::kHowTo.dugme, L::kHowTo.tekst);
  s.tabela = Pilula(s.meni, L::kLeaderboard.dugme, L::kLeaderboard.tekst);
  s.izlaz = Pilula(s.meni, L::kExit.dugme, L::kExit.tekst);

  s.tut = kit::Empty(nullptr, "Tutorijal");
  s.tutorial = s.tut->AddComponent<Tutorial>();
  kit::PictureObject(s.tut, L::kTutorialPloca);
  s.tutNaslov = kit::Text(s.tut, L::kTutorialNaslov);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* p = kit::Empty(s.tut, "Tutorial" + n);
    s.strane[static_cast<size_t>(i)] = p;
    Tackice(p, i);
    kit::TextDef dalje = L::kNextTekst;
    dalje.name += n;
    s.dalje[static_cast<size_t>(i)] = kit::Text(p, dalje);
  }
  Strana1(s);
  Strana2(s);
  Strana3(s);
  s.nazad = kit::Button(s.tut, L::kTutorialBack);
  s.napred = kit::Button(s.tut, L::kTutorialNext);
  s.strane[1]->SetActive(false);
  s.strane[2]->SetActive(false);
}

// The menu's title and the tutorial's banner: the game's name in the current language.
void Naslovi(const Scena& s) {
  const std::string jezik = Store::GetString(keys::Jezik, "Engleski");
  LoaderFonts fontovi;
  const TextFile osnova("Lokalizacija/" + jezik);
  for (TextRenderer* t : {s.naslov, s.tutNaslov}) {
    fontovi.Apply(t, jezik == "Tajlandski");
    if (auto tekst = osnova.Entry(kUnosNaslov))
      t->text = jezik == "Arapski" ? ArabicFix(*tekst) : *tekst;
  }
}

void Povezi(const Scena& s, double ucitano) {
  for (size_t i = 0; i < s.zvuci.size(); ++i)
    s.banka->Zvuci[static_cast<size_t>(L::kZvuci[i].indeks)] = s.zvuci[i];
  for (const Panel* p : {&s.won, &s.lost}) {
    p->panel->pobeda = p == &s.won;
    p->panel->Score = p->score;
    p->panel->iksic = p->iksic;
    p->panel->DugmeContinue = p->dugmeDalje;
  }
  const TextRenderer* const pauza[] = {s.pauza.naslov, s.pauza.nastavi, s.pauza.ponovo,
                                       s.pauza.izlaz};
  for (int i = 0; i < 4; ++i) s.mini->SetSlot(i, const_cast<TextRenderer*>(pauza[i]));

  Galavana* g = s.galavana;
  g->vremeUcitavanja = ucitano;
  g->ScoreText = {s.won.skor, s.lost.skor};
  g->HighScoreText = {s.won.najbolji, s.lost.najbolji};
  for (size_t c = 0; c < s.dugmici.size(); ++c) {
    g->dugmiciboje[c] = s.dugmici[c];
    g->Kugle[c] = Kugla(static_cast<int>(c));
  }
  for (size_t i = 0; i < s.linije.size(); ++i) g->TatkoLinija[i] = s.linije[i];
  g->ParentZaTackice = s.tackice;
  g->skor = s.niz;
  g->CrnaTackica = Tackica(true);
  g->BelaTackica = Tackica(false);
  g->TatkoZaKombinaciju = s.kod;
  g->YouWon = s.won.panel->gameObject();
  g->YouLost = s.lost.panel->gameObject();
  g->Tabla = s.tabla;
  g->KrajHolder = s.won.holder;
  g->KrajHolder2 = s.lost.holder;
  g->DugmeOK = s.ok;
  g->DugmePauza = s.pauzaDugme;
  g->HolderPauza = s.pauza.root;
  g->Objashnjenje = s.hint;
  for (size_t i = 0; i < s.lost.kod.size(); ++i) g->KodPoraza[i] = s.lost.kod[i];

  s.tutorial->Tutorial1 = s.strane[0];
  s.tutorial->Tutorial2 = s.strane[1];
  s.tutorial->Tutorial3 = s.strane[2];
  s.tutorial->DugmeBack = s.nazad;
  s.tutorial->DugmeForw = s.napred;
  s.tutorial->HolderPrviMeni = s.meni;
  s.pocetni->Tutorijal = s.tut;
  s.pocetni->Master = s.master;

  // The texts: the base file (XMLMastermind), the mini-games file (XMLMastermind2), the pause
  // screen's (XMLMini, above), and the title (Naslovi).
  const TextRenderer* slotovi[] = {s.dalje[0],        s.dalje[1],        s.dalje[2],
                                   s.igraj,           s.hintIgraj,       s.kako,
                                   s.tabela,          s.izlaz,           s.opisi[0].first,
                                   s.opisi[0].second, s.opisi[1].first,  s.opisi[1].second,
                                   s.opisi[2].first,  s.opisi[2].second, s.won.naslov,
                                   s.lost.naslov,     s.won.skorNaslov,  s.won.najboljiNaslov,
                                   s.won.dalje,       s.lost.dalje,      s.hintZatvori,
                                   nullptr,           nullptr,           s.tajniKod,
                                   nullptr,           nullptr,           nullptr,
                                   s.nizNaslov};
  for (int i = 0; i < static_cast<int>(std::size(slotovi)); ++i)
    s.m->SetSlot(i, const_cast<TextRenderer*>(slotovi[i]));
  s.m2->SetSlot(2, s.lost.skorNaslov);
  s.m2->SetSlot(4, s.lost.najboljiNaslov);
}

}  // namespace

void RegisterMastermindScenes(Engine& e) {
  RegisterMastermindSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::Mastermind, {"mastermind/"}, {scene::Room, scene::Start});
  e.RegisterScene(scene::Mastermind, "Mastermind", BuildMastermindScene);
}

void BuildMastermindScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  const double ucitano = e.time;
  Scena s;
  s.kamera = kit::MainCamera(e, {kKameraX, kKameraY, -10}, kKameraVelicina, L::kNebo)->gameObject();
  kit::PictureObject(nullptr, L::kPozadina);
  s.m = kit::Empty(nullptr, "XMLMastermind")->AddComponent<XMLMastermind>();
  s.m2 = kit::Empty(nullptr, "XMLMastermind2")->AddComponent<XMLMastermind2>();
  GameObject* zvuci = kit::Empty(nullptr, obj::ZvuciMaster);
  s.banka = zvuci->AddComponent<ZvuciMaster>();
  for (size_t i = 0; i < s.zvuci.size(); ++i) s.zvuci[i] = kit::Sound(zvuci, L::kZvuci[i].izvor);

  Tabla(s);
  s.won = KrajPanel("KrajHolder", "YouWon", true);
  s.lost = KrajPanel("KrajHolder2", "YouLost", false);
  s.won.holder->SetParent(s.master, false);
  s.lost.holder->SetParent(s.master, false);
  s.pauza = BuildPauseScreen(
      e, {.parent = s.kamera, .scale = kKameraVelicina / 5, .center = {0, 0}, .hud = nullptr});
  s.mini = kit::Empty(nullptr, "XMLMini")->AddComponent<XMLMini>();
  s.galavana = s.master->AddComponent<Galavana>();
  s.master->SetActive(false);

  Meni(s);
  s.tut->SetActive(false);
  s.pocetni = s.meni->AddComponent<PocetniMastermind>();
  Povezi(s, ucitano);
  Naslovi(s);

  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it
}

}  // namespace vurble
