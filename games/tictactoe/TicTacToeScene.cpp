/*
 * Builds the Tic-tac-toe scene in code: a tree of named objects with pictures, texts, colliders
 * and behaviours. Small helpers make one picture, text or button; larger builders use them for a
 * board, a top bar, the statistics and the themes, and hand back the pointers that are needed
 * later. BuildTicTacToeScene runs these builders first, then copies the pointers into the fields
 * of Manager, Manager2P, StartScript and the text loaders, and passes the three finished screens
 * to GlavnaSve at the end. Object names and array orders are the links between the parts, so a
 * change to one side has to be made on the other too.
 */
#include "games/tictactoe/TicTacToeScene.h"

#include <array>
#include <vector>

#include "games/tictactoe/TicTacToe.h"
#include "games/tictactoe/TicTacToeMessages.h"
#include "games/tictactoe/TicTacToeTekstovi.h"
#include "localization/SceneLoaders.h"
#include "localization/UklopiTekst.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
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

namespace {

// Put before bare picture names by Slika. NapraviTeme adds it by hand, because it stores paths in
// TemeEkran without going through Slika.
const std::string kArt = "games/tictactoe/";
const char* kPanelLayer = "ispred";  // the result panels cover everything
// Measured from the centre of the screen, not of the board; NapraviTablu subtracts kTablaY to get
// the local position, -3.95 + 0.55 = -3.4.
constexpr float kPorukaY = -3.95f;   // the result banner, over the menu row

GameObject* Prazan(GameObject* parent, const std::string& name, Vec2 pos = {}) {
  GameObject* g = E().CreateObject(name, parent);
  // Depth starts at 0. An object that must lie nearer to the camera, like the result banner, gets
  // its z from the caller afterwards.
  g->localPosition = {pos.x, pos.y, 0};
  return g;
}

// A name without a slash is taken from this game's folder, one with a slash is used as it is:
// "x.svg" becomes "games/tictactoe/x.svg", while "ui/icon_home.svg" stays. A null parent is passed
// for the background, which belongs to no screen.
GameObject* Slika(GameObject* parent, const std::string& name, const std::string& picture, Vec2 pos,
                  Vec2 size, int order, const std::string& layer = "Default") {
  return ui::Sprite(parent, name, picture.find('/') == std::string::npos ? kArt + picture : picture,
                    pos, size, order, layer);
}

// A text fitted into its box in every language.
TextRenderer* Natpis(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                     float size, Vec2 box, int order, Color color = ui::kInk, float outline = 0,
                     const std::string& layer = ui::kTextLayer) {
  TextRenderer* t = ui::Label(parent, name, text, pos, size, order, color, outline);
  // ui::Label is given no layer here, so it is set on the finished renderer. Without this the
  // result texts would not share kPanelLayer with their panel, and the order numbers 101 to 105
  // would not compare with each other.
  t->sortingLayer = layer;
  return Uklopi(t, box.x, box.y);
}

// A number that starts at "0". Unlike Natpis it is not fitted into a box, so the caller's size has
// to leave room for several digits.
TextRenderer* Broj(GameObject* parent, const std::string& name, Vec2 pos, float size, int order,
                   Color color = ui::kInk, float outline = 0) {
  return ui::Label(parent, name, "0", pos, size, order, color, outline);
}

// A round button with one of this game's icons (or a shared one, "ui/icon_...").
GameObject* Dugme(GameObject* parent, const std::string& name, const std::string& base,
                  const std::string& icon, Vec2 pos, float d, int order,
                  const std::string& layer = ui::kLayer) {
  GameObject* b = ui::RoundButton(parent, name, base, "", pos, d, order);
  // The icon is a child of the button at 78% of its diameter and one order above it, so a button
  // takes up two order numbers: "OKDugme" at 105 has its icon at 106.
  Slika(b, name + "Ikona", icon, {0, d * 0.03f}, {d * 0.78f, d * 0.78f}, order + 1, layer);
  // ui::RoundButton is given no layer, so for another layer its base picture, found as the
  // button's name plus "Osnova", is moved after the icon has been placed. If only the icon moved,
  // the base of "OKDugme" would stay on the buttons' usual layer, apart from the banner it belongs
  // to.
  if (layer != ui::kLayer)
    if (auto* osnova = b->Find(name + "Osnova"))
      osnova->GetComponent<SpriteRenderer>()->sortingLayer = layer;
  return b;
}

// The sound sources that both boards and the theme screen share. BuildTicTacToeScene fills this
// struct by position, so the order of the fields must match the order of the ui::Sound calls
// there.
struct Zvuci {
  AudioSource *potez, *pobeda, *poraz, *dugme, *easy, *medium, *hard;
};

// The score board under a top bar: X wins, draws, O wins (texts in the order X, O, draws).
std::array<TextRenderer*, 3> Rezultati(GameObject* bar, const std::string& pre) {
  // The prefix keeps the names of the two score boards apart; GornjiSingle later looks up
  // "SingleRezultati", "SingleZnak0" and "SingleZnak1" by these names.
  GameObject* tabla = Prazan(bar, pre + "Rezultati", {0, -1.15f});
  // Index 2, the draws, stands in the middle: on the screen the order is X, draws, O, but in the
  // returned array X, O, draws. The managers get the array in that second order.
  const float xs[3] = {-1.75f, 1.75f, 0};
  const char* znak[3] = {"x_small.svg", "o_small.svg", "draw.svg"};
  std::array<TextRenderer*, 3> t{};
  for (int i = 0; i < 3; ++i) {
    const Vec2 p{xs[i], 0};
    Slika(tabla, pre + "Ploca" + std::to_string(i), "plate.svg", p, {1.6f, 0.85f}, 10);
    // The mark sits 0.42 left of the plate's centre. GornjiSingle repeats this offset for its turn
    // rings, so the two places have to change together.
    Slika(tabla, pre + "Znak" + std::to_string(i), znak[i], {p.x - 0.42f, 0.04f}, {0.56f, 0.56f},
          11);
    t[static_cast<size_t>(i)] =
        Broj(tabla, pre + "Rezultat" + std::to_string(i), {p.x + 0.32f, 0.04f}, 0.46f, 12);
  }
  return t;
}

// Pointers to the parts of one board, kept only while the scene is wired. Marks are indexed by
// cell number and lines by their row in kLinije. The two result texts are held twice: the manager
// gets the objects, the text loader gets the renderers.
struct TablaObjekti {
  GameObject* root = nullptr;
  GameObject* slika = nullptr;
  std::array<GameObject*, 9> x{}, o{};
  std::array<GameObject*, 8> linije{};
  GameObject* poruka = nullptr;
  GameObject *pobedio = nullptr, *nereseno = nullptr, *znakX = nullptr, *znakO = nullptr;
  TextRenderer *pobedioTekst = nullptr, *neresenoTekst = nullptr;
};

// A board with its cells, marks, line graphics and result panel (all but the cells hidden).
TablaObjekti NapraviTablu(GameObject* parent, const std::string& name) {
  TablaObjekti t;
  // Everything below is placed relative to the centre of the board, so moving kTablaY moves cells,
  // marks and lines together.
  t.root = Prazan(parent, name, {0, kTablaY});
  t.slika = Slika(t.root, name + "Slika", "board_paper.svg", {0, 0}, {kTabla, kTabla}, 5);
  for (int i = 0; i < 9; ++i) {
    // Cells run row by row from the top left: i % 3 is the column, i / 3 the row, and y falls as
    // the row grows. Cell 0 lies at (-1.29, 1.32), cell 5 (column 2, row 1) at (1.29, 0.03).
    const Vec2 p{(static_cast<float>(i % 3) - 1) * kPolje,
                 (1 - static_cast<float>(i / 3)) * kPolje + 0.03f};
    GameObject* c = Prazan(t.root, "Polje" + std::to_string(i), p);
    auto* polje = c->AddComponent<Polje>();
    // The same index picks the cell's marks in x and o, and later in the managers' PoljaXPolja and
    // PoljaYPolja.
    polje->BrojPolja = i;
    // Slightly smaller than the pitch, about 1.24 against 1.29, so that neighbouring cells do not
    // overlap and a tap cannot belong to two of them.
    Collider::Box(c, {kPolje * 0.96f, kPolje * 0.96f});
    t.x[static_cast<size_t>(i)] =
        Slika(c, "X" + std::to_string(i), "x.svg", {}, {1.12f, 1.12f}, 20);
    t.o[static_cast<size_t>(i)] =
        Slika(c, "O" + std::to_string(i), "o.svg", {}, {1.12f, 1.12f}, 20);
    // Both marks lie on the same spot of the cell, so they start hidden and at most one should be
    // shown.
    t.x[static_cast<size_t>(i)]->SetActive(false);
    t.o[static_cast<size_t>(i)]->SetActive(false);
  }
  for (int k = 0; k < 8; ++k) {
    // Only the first and last cell of a line are needed, as the picture is centred halfway between
    // them. For cells 0 and 2 the ends are (-1.29, 1.29) and (1.29, 1.29), which gives the centre
    // (0, 1.32) with the same 0.03 shift as the cells.
    const int a = kLinije[k][0], b = kLinije[k][2];
    const Vec2 pa{(static_cast<float>(a % 3) - 1) * kPolje,
                  (1 - static_cast<float>(a / 3)) * kPolje};
    const Vec2 pb{(static_cast<float>(b % 3) - 1) * kPolje,
                  (1 - static_cast<float>(b / 3)) * kPolje};
    const bool dijagonala = k >= 6;
    GameObject* l = Slika(t.root, "Linija" + std::to_string(k), "line.svg",
                          {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + 0.03f},
                          {dijagonala ? 5.1f : 3.85f, 0.46f}, 30);
    // The angle depends on the index alone: 0 to 2 are rows, 3 to 5 columns, 6 and 7 the
    // diagonals. kLinije has to keep this grouping, or a line would be drawn at the wrong angle
    // for its cells.
    l->SetRotationZ(k < 3 ? 0.f : k < 6 ? 90.f : k == 6 ? -45.f : 45.f);
    l->SetActive(false);
    t.linije[static_cast<size_t>(k)] = l;
  }

  // The result banner under the board. The board stays in view with its line; an invisible
  // cover over the whole screen takes every tap but the banner's "OKDugme".
  t.poruka = Prazan(t.root, "Poruka", {0, kPorukaY - kTablaY});
  // The camera stands at z -10, so -1 brings the cover nearer to it than the cells' colliders at
  // 0.
  t.poruka->localPosition.z = -1;
  // The offset undoes the banner's own position: -3.95 + 3.95 = 0, so the cover is centred on the
  // screen and not on the banner.
  Collider::Box(t.poruka, {14, 14}, {0, -kPorukaY});
  Slika(t.poruka, "PorukaPanel", "result.svg", {0, 0}, {5.4f, 2.3f}, 101, kPanelLayer);
  // The two marks share one place, and the draw text reaches over it as well. Nothing is chosen
  // here; the manager that gets these pointers has to show the parts that fit the result.
  t.znakX = Slika(t.poruka, "PorukaX", "x.svg", {-1.75f, 0}, {1.3f, 1.3f}, 103, kPanelLayer);
  // The O mark goes under the letter Y in this name and in the managers' fields PorukaY and
  // PoljaYPolja.
  t.znakO = Slika(t.poruka, "PorukaY", "o.svg", {-1.75f, 0}, {1.3f, 1.3f}, 103, kPanelLayer);
  t.pobedioTekst = Natpis(t.poruka, "PobedioText", "wins!", {-0.1f, 0}, 0.7f, {2.0f, 1.0f}, 104,
                          Color::Hex(0xFF9F1C), 8, kPanelLayer);
  t.neresenoTekst = Natpis(t.poruka, "NereshenoText", "Draw!", {-0.75f, 0}, 0.75f, {3.4f, 1.1f},
                           104, Color::Hex(0x2EC4B6), 8, kPanelLayer);
  t.pobedio = t.pobedioTekst->gameObject();
  t.nereseno = t.neresenoTekst->gameObject();
  GameObject* ok =
      Dugme(t.poruka, "OKDugme", "green", "icon_ok.svg", {1.75f, 0.02f}, 1.3f, 105, kPanelLayer);
  // Added to the banner's own -1, this puts the button at -1.5.
  ok->localPosition.z = -0.5f;  // in front of the cover
  t.poruka->SetActive(false);
  return t;
}

// The difficulty bar: four words, the marker under the chosen one, "2PL" at the top right.
struct Gornji {
  // One struct serves both bars. For the two-player bar the difficulty fields and the marker stay
  // null, as GornjiMulti fills only the root, the turn signs and the scores.
  GameObject* root = nullptr;
  std::array<GameObject*, 4> tezine{};
  std::array<TextRenderer*, 4> tekstovi{};
  GameObject* obelezi = nullptr;
  std::array<TextRenderer*, 3> rezultati{};
  GameObject *znakX = nullptr, *znakO = nullptr;
};

Gornji GornjiSingle(GameObject* ekran) {
  Gornji g;
  g.root = Prazan(ekran, "GornjiSingle", {0, 3.3f});
  Slika(g.root, "GornjiSinglePodloga", "bar.svg", {0, 0}, {5.4f, 1.3f}, 8);
  // Starts under the first word; its x is the same as xs[0] below.
  g.obelezi = Slika(g.root, "Obelezi", "marker.svg", {-1.95f, 0.05f}, {1, 0.72f}, 10);
  const float xs[4] = {-1.95f, -0.65f, 0.65f, 1.95f};
  for (int i = 0; i < 4; ++i) {
    // The entry of kTezine is both the object's name and its first text. The renderers later go
    // into the loader's slots 0 to 3, so the words can be translated while the object names stay.
    TextRenderer* t =
        Natpis(g.root, kTezine[i], kTezine[i], {xs[i], 0.07f}, 0.36f, {1.12f, 0.5f}, 12);
    // The words are 1.3 apart and the tap areas 1.25 wide, which leaves a small gap between
    // neighbours.
    Collider::Box(t->gameObject(), {1.25f, 0.95f});
    // A soft plate under the word: it darkens while the button is held.
    Slika(t->gameObject(), std::string(kTezine[i]) + "Podloga", "slot.svg", {0, -0.03f},
          {1.22f, 0.7f}, 9);
    g.tezine[static_cast<size_t>(i)] = t->gameObject();
    g.tekstovi[static_cast<size_t>(i)] = t;
  }
  // Must come before the lookup of "SingleRezultati" below, whose result is used without a check.
  g.rezultati = Rezultati(g.root, "Single");
  // Whose turn it is: a ring behind the mark of the side to move, on its score plate (the
  // player's X, the bot's O while it thinks).
  GameObject* tabla = g.root->Find("SingleRezultati");
  g.znakX = Slika(tabla, "NaPotezuX", "turn.svg", {-1.75f - 0.42f, 0.04f}, {0.76f, 0.76f}, 11);
  g.znakO = Slika(tabla, "NaPotezuO", "turn.svg", {1.75f - 0.42f, 0.04f}, {0.76f, 0.76f}, 11);
  // Rezultati makes the marks with order 11, the same as the rings. Raising them to 12 settles
  // that the ring is drawn behind the mark.
  for (const char* znak : {"SingleZnak0", "SingleZnak1"})
    tabla->Find(znak)->GetComponent<SpriteRenderer>()->sortingOrder = 12;
  // X is the side to move at the start, so only its ring is left on.
  g.znakO->SetActive(false);
  Dugme(g.root, "2PL", "purple", "icon_2p.svg", {2.2f, 1.15f}, 0.9f, 14);
  return g;
}

Gornji GornjiMulti(GameObject* ekran) {
  Gornji g;
  g.root = Prazan(ekran, "GornjiMulti", {0, 3.3f});
  Slika(g.root, "GornjiMultiPodloga", "bar.svg", {0, 0}, {5.4f, 1.3f}, 8);
  // Order 9 puts the rings between the bar's base at 8 and the marks at 10.
  g.znakX = Slika(g.root, "TurnZnakX", "turn.svg", {-1.3f, 0.04f}, {1.05f, 1.05f}, 9);
  g.znakO = Slika(g.root, "TurnZnakY", "turn.svg", {1.3f, 0.04f}, {1.05f, 1.05f}, 9);
  Slika(g.root, "GornjiMultiX", "x_small.svg", {-1.3f, 0.07f}, {0.8f, 0.8f}, 10);
  Slika(g.root, "GornjiMultiO", "o_small.svg", {1.3f, 0.07f}, {0.8f, 0.8f}, 10);
  Slika(g.root, "GornjiMultiIgraci", "icon_2p.svg", {0, 0.05f}, {0.9f, 0.9f}, 10);
  g.rezultati = Rezultati(g.root, "Multi");
  Dugme(g.root, "1PL", "teal", "icon_1p.svg", {2.2f, 1.15f}, 0.9f, 14);
  // This bar takes the same place as the single-player bar, so only one of them may be active.
  // Both managers get the roots of both bars for the switch.
  g.root->SetActive(false);
  return g;
}

// Statistics: five single-player rows and the two-player row, each X wins, O wins, draws.
struct Statistika {
  GameObject* root = nullptr;
  TextRenderer* naslov = nullptr;
  // Rows 0 to 4 are the total and the four difficulties, row 5 is the two-player game. The wiring
  // of StartScript and the slots of TicTacToeTekstovi rely on this order.
  std::array<TextRenderer*, 6> imena{};
  std::array<std::array<TextRenderer*, 3>, 6> redovi{};
};

Statistika NapraviStatistiku(Engine& e) {
  Statistika s;
  s.root = e.CreateObject("StatistikaEkran");
  s.root->AddComponent<StatsSkripta>();
  Slika(s.root, "StatistikaPanel", "stats.svg", {0, -0.15f}, {5.35f, 9.1f}, 10);
  s.naslov = Natpis(s.root, "StatistikaNaslov", "Statistics", {0, 3.75f}, 0.62f, {3.6f, 0.8f}, 20,
                    Color::Hex(0xFFD23F), 9);
  Dugme(s.root, "CloseStats", "red", "ui/icon_close.svg", {2.15f, 4.3f}, 0.9f, 30);
  // Used by the header icons and by the numbers, which keeps each number under its sign.
  const float kolone[3] = {0.3f, 1.1f, 1.9f};
  const char* znak[3] = {"x_small.svg", "o_small.svg", "draw.svg"};
  auto zaglavlje = [&](const std::string& ime, float y) {
    for (int k = 0; k < 3; ++k)
      Slika(s.root, ime + std::to_string(k), znak[k], {kolone[k], y}, {0.55f, 0.55f}, 15);
  };
  // Makes row i at height y and stores its name and three numbers under that index, so an index
  // must be used once only and stay within 0 to 5.
  auto red = [&](int i, const std::string& ime, float y) {
    Slika(s.root, "Red" + std::to_string(i), "row.svg", {0, y}, {4.7f, 0.78f}, 12);
    s.imena[static_cast<size_t>(i)] =
        Natpis(s.root, "RedIme" + std::to_string(i), ime, {-1.3f, y}, 0.36f, {2.0f, 0.6f}, 20);
    for (int k = 0; k < 3; ++k)
      s.redovi[static_cast<size_t>(i)][static_cast<size_t>(k)] = Broj(
          s.root, "RedBroj" + std::to_string(i) + std::to_string(k), {kolone[k], y}, 0.38f, 20);
  };
  zaglavlje("Zaglavlje1P", 2.85f);
  const char* imena[5] = {"Total", "Easy", "Medium", "Hard", "Expert"};
  // The rows go down in steps of 0.76, from 2.15 for the total to -0.89 for Expert, which leaves
  // room for the restart button at -1.72.
  for (int i = 0; i < 5; ++i) red(i, imena[i], 2.15f - 0.76f * static_cast<float>(i));
  Dugme(s.root, "DugmeReset1Play", "orange", "ui/icon_restart.svg", {0, -1.72f}, 0.8f, 30);
  zaglavlje("Zaglavlje2P", -2.5f);
  red(5, "Two players", -3.2f);
  Dugme(s.root, "DugmeReset2Play", "orange", "ui/icon_restart.svg", {0, -3.95f}, 0.8f, 30);
  s.root->SetActive(false);
  return s;
}

// Themes: three boards to choose from.
GameObject* NapraviTeme(Engine& e, const std::vector<Ref<GameObject>>& table, AudioSource* klik) {
  GameObject* root = e.CreateObject("TemeEkran");
  auto* teme = root->AddComponent<TemeEkran>();
  teme->DugmeZvuk = klik;
  // The pictures of both boards, so that one choice can reach the single-player and the two-player
  // board alike.
  teme->Table = table;
  Slika(root, "TemePanel", "themes.svg", {0, 0}, {5.35f, 4.6f}, 10);
  Slika(root, "TemeIkona", "icon_themes.svg", {0, 1.15f}, {1.5f, 1.5f}, 12);
  Dugme(root, "ZatvoriTemeDugme", "red", "ui/icon_close.svg", {2.15f, 2.05f}, 0.9f, 30);
  const char* slike[3] = {"board_paper.svg", "board_chalk.svg", "board_candy.svg"};
  for (int i = 0; i < 3; ++i) {
    const std::string ime = "Tema" + std::to_string(i);
    // The cards stand at x -1.65, 0 and 1.65; the 1.55 wide tap areas below do not touch.
    GameObject* karta = Prazan(root, ime, {-1.65f + 1.65f * static_cast<float>(i), -0.7f});
    Slika(karta, ime + "Slika", slike[i], {0, 0}, {1.5f, 1.5f}, 14);
    Collider::Box(karta, {1.55f, 1.55f});
    GameObject* oznaka = Slika(karta, ime + "Oznaka", "tick.svg", {0.55f, -0.6f}, {0.6f, 0.6f}, 16);
    // Stored as a full path, since Slika does not get to add the folder here. Slike and Oznake
    // grow in the same pass, so index i means the same theme in both.
    teme->Slike.push_back(kArt + slike[i]);
    // The first tick is on because NapraviTablu makes both boards with "board_paper.svg", the
    // first entry of slike.
    oznaka->SetActive(i == 0);
    teme->Oznake.push_back(oznaka);
  }
  root->SetActive(false);
  return root;
}

}  // namespace

// Stores one recipe per sound name; the clip is made when the recipe is called. The names must
// match those given to ui::Sound in BuildTicTacToeScene.
void RegisterTicTacToeSounds() {
  // A soft wooden pop: a mark goes down.
  SoundBank::Register("tictactoe/potez", [] {
    Synth s(0.16f);
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 620,
           .freqEnd = 300,
           .amp = 0.6f,
           .env = {.attack = 0.002f, .decay = 0.1f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.25f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1800, .q = 1.4f}});
    return s.ToClip("tictactoe/potez");
  });
  // A bright rising arpeggio: the player (or a player) won.
  SoundBank::Register("tictactoe/pobeda", [] {
    Synth s(1.0f);
    const float note[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Triangle,
             .start = 0.1f * static_cast<float>(i),
             .length = i == 3 ? 0.6f : 0.22f,
             .freq = note[i],
             .amp = 0.45f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.004f, .decay = i == 3 ? 0.5f : 0.18f, .sustain = 0.1f}});
    // The echo is added before the fade, so its tail fades out as well.
    s.Echo(0.09f, 0.25f, 0.2f);
    s.FadeOut(0.1f);
    return s.ToClip("tictactoe/pobeda");
  });
  // Two falling notes, a little sad: the bot won.
  SoundBank::Register("tictactoe/poraz", [] {
    Synth s(0.9f);
    s.Add({.wave = Wave::Square,
           .length = 0.3f,
           .freq = 392,
           .freqEnd = 370,
           .amp = 0.22f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.1f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1800}});
    s.Add({.wave = Wave::Square,
           .start = 0.3f,
           .length = 0.55f,
           .freq = 311,
           .freqEnd = 233,
           .sweepCurve = 1.6f,
           .amp = 0.22f,
           .vibratoHz = 6,
           .vibratoSemitones = 0.4f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1600, .cutoffEnd = 500}});
    s.FadeOut(0.1f);
    return s.ToClip("tictactoe/poraz");
  });
  // A short click: a button.
  SoundBank::Register("tictactoe/dugme", [] {
    Synth s(0.08f);
    s.Add({.wave = Wave::Sine,
           .length = 0.06f,
           .freq = 1200,
           .freqEnd = 800,
           .amp = 0.5f,
           .env = {.attack = 0.001f, .decay = 0.05f}});
    return s.ToClip("tictactoe/dugme");
  });
  // The difficulty chimes: one, two and three rising notes.
  auto zvono = [](const std::string& ime, int nota) {
    // The name and the count are captured by value, because the recipe is kept after zvono has
    // returned and its arguments are gone.
    SoundBank::Register(ime, [ime, nota] {
      Synth s(0.2f + 0.09f * static_cast<float>(nota) + 0.3f);
      const float f[3] = {880, 1108.7f, 1318.5f};
      for (int i = 0; i < nota; ++i)
        s.Add({.wave = Wave::Sine,
               .start = 0.09f * static_cast<float>(i),
               .length = 0.3f,
               .freq = f[i],
               .amp = 0.4f,
               .fmRatio = 3,
               .fmIndex = 0.5f,
               .fmIndexEnd = 0.02f,
               .env = {.attack = 0.002f, .decay = 0.28f}});
      return s.ToClip(ime);
    });
  };
  zvono("tictactoe/easy", 1);
  zvono("tictactoe/medium", 2);
  zvono("tictactoe/hard", 3);
}

void BuildTicTacToeScene(Engine& e) {
  // Added only when it is missing, so building the scene again does not add the layer a second
  // time.
  if (!SortingLayers::Has(ui::kLayer)) SortingLayers::Add(ui::kLayer, "Default");

  GameObject* camObj = ui::MainCamera(e, {0, 0, -10}, 5, Color::Hex(0xBFE9FF))->gameObject();
  camObj->AddComponent<FixIphoneXCamera>();
  Slika(nullptr, "Pozadina", "bg.svg", {0, 0}, {6, 10.4f}, 0, "IzaSvega");

  // Counters first: the screen switcher counts a play when the scene starts.
  BuildAchCounter(e);
  BuildAdvertPause(e);  // the game waits while an advert covers it

  GameObject* zvuci = e.CreateObject("ZvuciTicTacToe");
  // The order of these calls follows the fields of Zvuci; swapping two lines would swap two sounds
  // without a compile error, as the fields all have the same type.
  const Zvuci z{ui::Sound(zvuci, "ZvukPotez", "tictactoe/potez", 0.8f),
                ui::Sound(zvuci, "ZvukPobeda", "tictactoe/pobeda", 0.8f),
                ui::Sound(zvuci, "ZvukPoraz", "tictactoe/poraz", 0.8f),
                ui::Sound(zvuci, "DugmeZvuk", "tictactoe/dugme", 0.7f),
                ui::Sound(zvuci, "ZvukEasy", "tictactoe/easy", 0.7f),
                ui::Sound(zvuci, "ZvukMedium", "tictactoe/medium", 0.7f),
                ui::Sound(zvuci, "ZvukHard", "tictactoe/hard", 0.7f)};

  // ---- the board screen
  GameObject* igra = e.CreateObject("IgraEkran");
  auto* meni = igra->AddComponent<GamePlay>();
  Dugme(igra, "ExitDugme", "orange", "ui/icon_home.svg", {-2.2f, 4.45f}, 0.9f, 14);
  TextRenderer* naslov = Natpis(igra, "TicTacToeNaslov", "Tic-tac-toe", {0, 4.45f}, 0.6f,
                                {3.2f, 0.8f}, 14, Color::Hex(0xFFD23F), 9);
  Gornji single = GornjiSingle(igra);
  Gornji multi = GornjiMulti(igra);
  const char* meniDugmad[4][3] = {{"Stats", "blue", "icon_stats.svg"},
                                  {"Themes", "pink", "icon_themes.svg"},
                                  {"More", "yellow", "ui/icon_moregames.svg"},
                                  {"Share", "green", "ui/icon_share.svg"}};
  for (int i = 0; i < 4; ++i)
    Dugme(igra, meniDugmad[i][0], meniDugmad[i][1], meniDugmad[i][2],
          {-1.95f + 1.3f * static_cast<float>(i), -4.05f}, 1.0f, 14);

  // Both boards lie on the same spot under the same screen. Each has its own cells, marks and
  // banner, so the two games share no marks.
  TablaObjekti t1 = NapraviTablu(igra, "Manager");
  TablaObjekti t2 = NapraviTablu(igra, "Multiplayer");

  // Added once the board's parts exist, because its fields are pointers to them. The same holds
  // for Manager2P below.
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
  // Besides its own bar, Manager gets the bar and the board of the two-player game, which it needs
  // to switch over to it. Manager2P gets the single-player pair for the way back.
  m->GornjiMulti = multi.root;
  m->Obelezi = single.obelezi;
  for (size_t i = 0; i < 4; ++i) m->Tezine[i] = single.tezine[i];
  m->Multiplayer = t2.root;
  m->Poruka = t1.poruka;
  // The index is still the row of kLinije, so the manager can show the line of the row that won.
  for (size_t i = 0; i < 8; ++i) m->Linije[i] = t1.linije[i];
  for (size_t i = 0; i < 9; ++i) {
    m->PoljaXPolja[i] = t1.x[i];
    m->PoljaYPolja[i] = t1.o[i];
  }
  m->DugmeZvuk = z.dugme;
  m->ZvukEasy = z.easy;
  m->ZvukMedium = z.medium;
  m->ZvukHard = z.hard;
  meni->Manager = t1.root;
  t1.root->SetActive(false);  // GamePlay switches it on

  auto* m2 = t2.root->AddComponent<Manager2P>();
  m2->zvukPotez = z.potez;
  // There is one result sound here and no losing one: whichever side wins, the winner is a player.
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

  // ---- statistics and themes
  Statistika s = NapraviStatistiku(e);
  GameObject* teme =
      NapraviTeme(e, {Ref<GameObject>(t1.slika), Ref<GameObject>(t2.slika)}, z.dugme);

  GameObject* start = e.CreateObject(obj::Start);
  auto* ss = start->AddComponent<StartScript>();
  // Keeps the order of kTezine, so a position in TEZINE is also the number of the difficulty.
  for (GameObject* d : single.tezine) ss->TEZINE.push_back(d);
  ss->SvePocetak = igra;
  ss->Themes = teme;
  ss->Statistika = s.root;
  // Pointers to the score arrays of StartScript, in the order of the statistics rows, so that one
  // loop can fill them all. For i = 5 and k = 2 the draws of the two-player row go into
  // TwoPlayers[2].
  std::array<std::array<Ref<TextRenderer>, 3>*, 6> redovi = {
      &ss->Total, &ss->Easy, &ss->Medium, &ss->Hard, &ss->Expert, &ss->TwoPlayers};
  for (size_t i = 0; i < 6; ++i)
    for (size_t k = 0; k < 3; ++k) (*redovi[i])[k] = s.redovi[i][k];

  // ---- texts
  GameObject* tekstovi = e.CreateObject("IksOksXML");
  auto* loader = tekstovi->AddComponent<IksOksXML>();
  // Slots 0 to 3 take the difficulties, 4 and 5 the winning text of each board, 6 and 7 the draw
  // text, 8 the statistics title. Each board has its own banner, so the result texts need two
  // slots each.
  for (int i = 0; i < 4; ++i) loader->SetSlot(i, single.tekstovi[static_cast<size_t>(i)]);
  loader->SetSlot(4, t1.pobedioTekst);
  loader->SetSlot(5, t2.pobedioTekst);
  loader->SetSlot(6, t1.neresenoTekst);
  loader->SetSlot(7, t2.neresenoTekst);
  loader->SetSlot(8, s.naslov);
  auto* dodatni = tekstovi->AddComponent<TicTacToeTekstovi>();
  dodatni->SetSlot(0, naslov);
  // Slot 0 is the title, so the rows are moved up by one: row 0, the total, goes to slot 1 and the
  // two-player row to slot 6.
  for (int i = 0; i < 6; ++i) dodatni->SetSlot(i + 1, s.imena[static_cast<size_t>(i)]);

  // ---- the screen switcher: 0 statistics, 1 the boards, 2 themes
  GameObject* glavni = e.CreateObject(obj::GLAVNI);
  auto* gs = glavni->AddComponent<GlavnaSve>();
  // The position in this list is the screen's number, so the order must not change. The list needs
  // all three roots, which is why it is filled at the end.
  gs->Ekrani = {s.root, igra, teme};
}

void RegisterTicTacToeScenes(Engine& e) {
  // Registered before the scene, so the names are known by the time the builder asks for its
  // sounds.
  RegisterTicTacToeSounds();
  // Only the function is handed over; the objects are made when the engine calls it.
  e.RegisterScene(scene::TicTacToe, "TicTacToe", BuildTicTacToeScene);
}

}  // namespace vurble
