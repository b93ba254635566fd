#include "games/tictactoe/TicTacToeScene.h"

#include <array>
#include <vector>

#include "games/tictactoe/TicTacToe.h"
#include "games/tictactoe/TicTacToeLayout.h"
#include "games/tictactoe/TicTacToeMessages.h"
#include "games/tictactoe/TicTacToeTekstovi.h"
#include "localization/SceneKit.h"
#include "localization/SceneLoaders.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/GamesMenu.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScreens.h"
#include "shell/StartUp.h"

namespace vurble {

using namespace tictactoe;
namespace L = tictactoe::layout;

namespace {

// A definition named `prefix` followed by its own name, its picture the game's `picture`.
kit::PictureDef Imenovana(kit::PictureDef d, const std::string& prefix,
                          const std::string& picture = "") {
  d.name = prefix + d.name;
  if (!picture.empty()) d.picture = L::kArt + picture;
  return d;
}

struct Zvuci {
  AudioSource *potez, *pobeda, *poraz, *dugme, *easy, *medium, *hard;
};

// The score board under a top bar: X wins, draws, O wins (texts in the order X, O, draws).
std::array<TextRenderer*, 3> Rezultati(GameObject* bar, const std::string& pre) {
  GameObject* tabla = kit::Empty(bar, pre + "Rezultati", {L::kRezultati.x, L::kRezultati.y, 0});
  std::array<TextRenderer*, 3> t{};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    const Vec3 pomak{L::kRezultatX[i], 0, 0};
    kit::PictureDef ploca = Imenovana(L::kRezultatPloca, pre, "");
    ploca.name += n;
    ploca.pos = ploca.pos + pomak;
    kit::Picture(tabla, ploca);
    kit::PictureDef znak = Imenovana(L::kRezultatZnakSlika, pre, L::kRezultatZnak[i]);
    znak.name += n;
    znak.pos = znak.pos + pomak;
    kit::Picture(tabla, znak);
    kit::TextDef broj = L::kRezultatBroj;
    broj.name = pre + broj.name + n;
    broj.pos = broj.pos + pomak;
    t[static_cast<size_t>(i)] = kit::Text(tabla, broj);
  }
  return t;
}

struct TablaObjekti {
  GameObject* root = nullptr;
  GameObject* slika = nullptr;
  std::array<GameObject*, 9> x{}, o{};
  std::array<GameObject*, 8> linije{};
  GameObject* poruka = nullptr;
  GameObject *pobedio = nullptr, *nereseno = nullptr, *znakX = nullptr, *znakO = nullptr;
  TextRenderer *pobedioTekst = nullptr, *neresenoTekst = nullptr;
};

// The centre of cell i of a board.
Vec2 Centar(int i) {
  return {(static_cast<float>(i % 3) - 1) * kPolje, (1 - static_cast<float>(i / 3)) * kPolje};
}

// A board with its cells, marks, line graphics and result panel (all but the cells hidden).
TablaObjekti NapraviTablu(GameObject* parent, const std::string& name) {
  TablaObjekti t;
  t.root = kit::Empty(parent, name, {0, kTablaY, 0});
  t.slika = kit::PictureObject(t.root, Imenovana(L::kTablaSlika, name));
  for (size_t i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i);
    const Vec2 p = Centar(static_cast<int>(i));
    GameObject* c = kit::Empty(t.root, "Polje" + n, {p.x, p.y + L::kPoljaGore, 0});
    c->AddComponent<Polje>()->BrojPolja = static_cast<int>(i);
    Collider::Box(c, {L::kPoljeKutija, L::kPoljeKutija});
    kit::PictureDef x = L::kX, o = L::kO;
    x.name += n;
    o.name += n;
    t.x[i] = kit::PictureObject(c, x);
    t.o[i] = kit::PictureObject(c, o);
    t.x[i]->SetActive(false);
    t.o[i]->SetActive(false);
  }
  for (size_t k = 0; k < 8; ++k) {
    const Vec2 pa = Centar(kLinije[k][0]), pb = Centar(kLinije[k][2]);
    kit::PictureDef d = L::kLinija;
    d.name += std::to_string(k);
    d.pos = {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + L::kPoljaGore, 0};
    if (k >= 6) d.size.x = L::kDijagonala;
    GameObject* l = kit::PictureObject(t.root, d);
    l->SetRotationZ(k < 3 ? 0.f : k < 6 ? 90.f : k == 6 ? -45.f : 45.f);
    l->SetActive(false);
    t.linije[k] = l;
  }

  t.poruka = kit::Empty(t.root, "Poruka", {0, L::kPorukaY - kTablaY, -1});
  Collider::Box(t.poruka, L::kPokrivac, {0, -L::kPorukaY});
  kit::Picture(t.poruka, L::kPorukaPanel);
  t.znakX = kit::PictureObject(t.poruka, L::kPorukaX);
  t.znakO = kit::PictureObject(t.poruka, L::kPorukaO);
  t.pobedioTekst = kit::Text(t.poruka, L::kPobedio);
  t.neresenoTekst = kit::Text(t.poruka, L::kNereseno);
  t.pobedio = t.pobedioTekst->gameObject();
  t.nereseno = t.neresenoTekst->gameObject();
  kit::Button(t.poruka, L::kOK);
  t.poruka->SetActive(false);
  return t;
}

// The difficulty bar: four words, the marker under the chosen one, "2PL" at the top right.
struct Gornji {
  GameObject* root = nullptr;
  std::array<GameObject*, 4> tezine{};
  std::array<TextRenderer*, 4> tekstovi{};
  GameObject* obelezi = nullptr;
  std::array<TextRenderer*, 3> rezultati{};
  GameObject *znakX = nullptr, *znakO = nullptr;
};

Gornji GornjiSingle(GameObject* ekran) {
  Gornji g;
  g.root = kit::Empty(ekran, "GornjiSingle", {L::kGornji.x, L::kGornji.y, 0});
  kit::Picture(g.root, Imenovana(L::kGornjiPodloga, "GornjiSingle"));
  g.obelezi = kit::PictureObject(g.root, L::kObelezi);
  for (size_t i = 0; i < 4; ++i) {
    kit::TextDef d = L::kTezina;
    d.name = d.text = kTezine[i];
    d.pos.x = L::kTezinaX[i];
    TextRenderer* t = kit::Text(g.root, d);
    Collider::Box(t->gameObject(), L::kTezinaKutija);
    kit::Picture(t->gameObject(), Imenovana(L::kTezinaPodloga, kTezine[i]));
    g.tezine[i] = t->gameObject();
    g.tekstovi[i] = t;
  }
  g.rezultati = Rezultati(g.root, "Single");
  GameObject* tabla = g.root->Find("SingleRezultati");
  g.znakX = kit::PictureObject(tabla, L::kNaPotezuX);
  g.znakO = kit::PictureObject(tabla, L::kNaPotezuO);
  for (const char* znak : {"SingleZnak0", "SingleZnak1"})
    tabla->Find(znak)->GetComponent<SpriteRenderer>()->sortingOrder = L::kZnakIznadPoteza;
  g.znakO->SetActive(false);
  kit::Button(g.root, L::k2PL);
  return g;
}

Gornji GornjiMulti(GameObject* ekran) {
  Gornji g;
  g.root = kit::Empty(ekran, "GornjiMulti", {L::kGornji.x, L::kGornji.y, 0});
  kit::Picture(g.root, Imenovana(L::kGornjiPodloga, "GornjiMulti"));
  g.znakX = kit::PictureObject(g.root, L::kTurnZnakX);
  g.znakO = kit::PictureObject(g.root, L::kTurnZnakY);
  for (const kit::PictureDef& d : L::kMultiZnaci) kit::Picture(g.root, d);
  g.rezultati = Rezultati(g.root, "Multi");
  kit::Button(g.root, L::k1PL);
  g.root->SetActive(false);
  return g;
}

// Statistics: five single-player rows and the two-player row, each X wins, O wins, draws.
struct Statistika {
  GameObject* root = nullptr;
  TextRenderer* naslov = nullptr;
  std::array<TextRenderer*, 6> imena{};
  std::array<std::array<TextRenderer*, 3>, 6> redovi{};
};

Statistika NapraviStatistiku() {
  Statistika s;
  s.root = kit::Empty(nullptr, "StatistikaEkran");
  s.root->AddComponent<StatsSkripta>();
  kit::Picture(s.root, L::kStatistikaPanel);
  s.naslov = kit::Text(s.root, L::kStatistikaNaslov);
  kit::Button(s.root, L::kCloseStats);
  auto zaglavlje = [&](const std::string& ime, float y) {
    for (int k = 0; k < 3; ++k) {
      kit::PictureDef d = Imenovana(L::kZaglavlje, ime + std::to_string(k), L::kRezultatZnak[k]);
      d.pos = {L::kKolone[k], y, 0};
      kit::Picture(s.root, d);
    }
  };
  auto red = [&](size_t i, const std::string& ime, float y) {
    const std::string n = std::to_string(i);
    kit::PictureDef r = Imenovana(L::kRed, "");
    r.name += n;
    r.pos.y = y;
    kit::Picture(s.root, r);
    kit::TextDef t = L::kRedIme;
    t.name += n;
    t.text = ime;
    t.pos.y = y;
    s.imena[i] = kit::Text(s.root, t);
    for (size_t k = 0; k < 3; ++k) {
      kit::TextDef b = L::kRedBroj;
      b.name = "RedBroj" + n + std::to_string(k);
      b.pos = {L::kKolone[k], y, 0};
      s.redovi[i][k] = kit::Text(s.root, b);
    }
  };
  zaglavlje("Zaglavlje1P", L::kZaglavlje1P);
  for (size_t i = 0; i < 5; ++i)
    red(i, L::kImenaRedova[i], L::kPrviRed - L::kRedKorak * static_cast<float>(i));
  kit::Button(s.root, L::kReset1);
  zaglavlje("Zaglavlje2P", L::kZaglavlje2P);
  red(5, "Two players", L::kRed2P);
  kit::Button(s.root, L::kReset2);
  s.root->SetActive(false);
  return s;
}

// Themes: three boards to choose from.
GameObject* NapraviTeme(const std::vector<Ref<GameObject>>& table, AudioSource* klik) {
  GameObject* root = kit::Empty(nullptr, "TemeEkran");
  auto* teme = root->AddComponent<TemeEkran>();
  teme->DugmeZvuk = klik;
  teme->Table = table;
  kit::Picture(root, L::kTemePanel);
  kit::Picture(root, L::kTemeIkona);
  kit::Button(root, L::kZatvoriTeme);
  for (int i = 0; i < 3; ++i) {
    const std::string ime = "Tema" + std::to_string(i);
    GameObject* karta =
        kit::Empty(root, ime, {L::kTemaPrva + L::kTemaKorak * static_cast<float>(i), L::kTemaY, 0});
    kit::Picture(karta, Imenovana(L::kTemaSlika, ime, L::kTeme[i]));
    Collider::Box(karta, L::kTemaKutija);
    GameObject* oznaka = kit::PictureObject(karta, Imenovana(L::kTemaOznaka, ime));
    teme->Slike.push_back(L::kArt + L::kTeme[i]);
    oznaka->SetActive(i == 0);
    teme->Oznake.push_back(oznaka);
  }
  root->SetActive(false);
  return root;
}

// The board screen: home, the title, the two top bars, the menu row and the two boards.
struct Ekran {
  GameObject* igra = nullptr;
  GamePlay* meni = nullptr;
  TextRenderer* naslov = nullptr;
  Gornji single, multi;
  TablaObjekti t1, t2;
};

Ekran NapraviEkran() {
  Ekran x;
  x.igra = kit::Empty(nullptr, "IgraEkran");
  x.meni = x.igra->AddComponent<GamePlay>();
  kit::Button(x.igra, L::kExit);
  x.naslov = kit::Text(x.igra, L::kNaslov);
  x.single = GornjiSingle(x.igra);
  x.multi = GornjiMulti(x.igra);
  for (const kit::ButtonDef& d : L::kMeniDugmad) kit::Button(x.igra, d);
  x.t1 = NapraviTablu(x.igra, "Manager");
  x.t2 = NapraviTablu(x.igra, "Multiplayer");
  return x;
}

// The single player's board (Manager) and the two players' (Manager2P).
void PoveziTable(const Ekran& x, const Zvuci& z) {
  const TablaObjekti &t1 = x.t1, &t2 = x.t2;
  const Gornji &single = x.single, &multi = x.multi;
  auto* m = t1.root->AddComponent<Manager>();
  m->zvukPotez = z.potez;
  m->zvukPobedioSi = z.pobeda;
  m->zvukIzgubioSi = z.poraz;
  m->PobedioText = t1.pobedio;
  m->NereshenoText = t1.nereseno;
  m->PorukaX = t1.znakX;
  m->PorukaY = t1.znakO;
  for (size_t i = 0; i < 3; ++i) m->Rezultati[i] = single.rezultati[i];
  m->GornjiSingle = single.root;
  m->NaPotezuX = single.znakX;
  m->NaPotezuO = single.znakO;
  m->GornjiMulti = multi.root;
  m->Obelezi = single.obelezi;
  for (size_t i = 0; i < 4; ++i) m->Tezine[i] = single.tezine[i];
  m->Multiplayer = t2.root;
  m->Poruka = t1.poruka;
  for (size_t i = 0; i < 8; ++i) m->Linije[i] = t1.linije[i];
  for (size_t i = 0; i < 9; ++i) {
    m->PoljaXPolja[i] = t1.x[i];
    m->PoljaYPolja[i] = t1.o[i];
  }
  m->DugmeZvuk = z.dugme;
  m->ZvukEasy = z.easy;
  m->ZvukMedium = z.medium;
  m->ZvukHard = z.hard;
  x.meni->Manager = t1.root;
  t1.root->SetActive(false);  // GamePlay switches it on

  auto* m2 = t2.root->AddComponent<Manager2P>();
  m2->zvukPotez = z.potez;
  m2->zvukPobedio = z.pobeda;
  m2->PobedioText = t2.pobedio;
  m2->NereshenoText = t2.nereseno;
  m2->PorukaX = t2.znakX;
  m2->PorukaY = t2.znakO;
  m2->GornjiMulti = multi.root;
  m2->TurnZnakX = multi.znakX;
  m2->TurnZnakY = multi.znakO;
  m2->SingleGornji = single.root;
  m2->Singleplayer = t1.root;
  m2->Poruka = t2.poruka;
  for (size_t i = 0; i < 3; ++i) m2->Rezultati[i] = multi.rezultati[i];
  for (size_t i = 0; i < 8; ++i) m2->Linije[i] = t2.linije[i];
  for (size_t i = 0; i < 9; ++i) {
    m2->PoljaXPolja[i] = t2.x[i];
    m2->PoljaYPolja[i] = t2.o[i];
  }
  m2->DugmeZvuk = z.dugme;
  t2.root->SetActive(false);
}

// The start script, the texts' loaders and the screen switcher.
void Povezi(const Ekran& x, const Statistika& s, GameObject* teme) {
  GameObject* start = kit::Empty(nullptr, obj::Start);
  auto* ss = start->AddComponent<StartScript>();
  for (GameObject* d : x.single.tezine) ss->TEZINE.push_back(d);
  ss->SvePocetak = x.igra;
  ss->Themes = teme;
  ss->Statistika = s.root;
  std::array<std::array<Ref<TextRenderer>, 3>*, 6> redovi = {
      &ss->Total, &ss->Easy, &ss->Medium, &ss->Hard, &ss->Expert, &ss->TwoPlayers};
  for (size_t i = 0; i < 6; ++i)
    for (size_t k = 0; k < 3; ++k) (*redovi[i])[k] = s.redovi[i][k];

  GameObject* tekstovi = kit::Empty(nullptr, "IksOksXML");
  auto* loader = tekstovi->AddComponent<IksOksXML>();
  for (int i = 0; i < 4; ++i) loader->SetSlot(i, x.single.tekstovi[static_cast<size_t>(i)]);
  loader->SetSlot(4, x.t1.pobedioTekst);
  loader->SetSlot(5, x.t2.pobedioTekst);
  loader->SetSlot(6, x.t1.neresenoTekst);
  loader->SetSlot(7, x.t2.neresenoTekst);
  loader->SetSlot(8, s.naslov);
  auto* dodatni = tekstovi->AddComponent<TicTacToeTekstovi>();
  dodatni->SetSlot(0, x.naslov);
  for (int i = 0; i < 6; ++i) dodatni->SetSlot(i + 1, s.imena[static_cast<size_t>(i)]);

  // The screen switcher: 0 statistics, 1 the boards, 2 themes.
  GameObject* glavni = kit::Empty(nullptr, obj::GLAVNI);
  glavni->AddComponent<GlavnaSve>()->Ekrani = {s.root, x.igra, teme};
}

}  // namespace

void BuildTicTacToeScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  kit::MainCamera(e, L::kKamera, 5, L::kNebo)->gameObject()->AddComponent<FixIphoneXCamera>();
  kit::Picture(nullptr, L::kPozadina);

  // Counters first: the screen switcher counts a play when the scene starts.
  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it

  GameObject* zvuci = kit::Empty(nullptr, "ZvuciTicTacToe");
  const Zvuci z{kit::Sound(zvuci, L::kZvukPotez), kit::Sound(zvuci, L::kZvukPobeda),
                kit::Sound(zvuci, L::kZvukPoraz), kit::Sound(zvuci, L::kDugmeZvuk),
                kit::Sound(zvuci, L::kZvukEasy),  kit::Sound(zvuci, L::kZvukMedium),
                kit::Sound(zvuci, L::kZvukHard)};

  const Ekran x = NapraviEkran();
  PoveziTable(x, z);
  const Statistika s = NapraviStatistiku();
  GameObject* teme =
      NapraviTeme({Ref<GameObject>(x.t1.slika), Ref<GameObject>(x.t2.slika)}, z.dugme);
  Povezi(x, s, teme);
}

void RegisterTicTacToeScenes(Engine& e) {
  RegisterTicTacToeSounds();
  // Its sounds are ready while it is played, and the room's for the way back.
  SoundBank::ForScene(scene::TicTacToe, {"tictactoe/"}, {scene::Room});
  e.RegisterScene(scene::TicTacToe, "TicTacToe", BuildTicTacToeScene);
}

}  // namespace vurble
