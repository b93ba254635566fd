#pragma once
// Where Tic-tac-toe's scene puts its things (world units, y up): the layout table of the scene's
// builder (TicTacToeScene.cpp), the only file that includes it.
#include <string>

#include "games/tictactoe/TicTacToe.h"
#include "localization/SceneKit.h"

namespace vurble::tictactoe::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

const std::string kArt = "games/tictactoe/";
const std::string kPanelLayer = "ispred";  // the result panels cover everything
const std::string kMeni = kit::kMenuLayer;

// A picture of the game's art on the default layer; the definitions below give only what differs.
inline PictureDef Slika(std::string name, const std::string& picture, Vec2 pos, Vec2 size,
                        int order) {
  return {.name = std::move(name),
          .picture = kArt + picture,
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .order = order};
}
// A round button with an icon of the game's art (or a shared one, "ui/...").
inline ButtonDef Dugme(std::string name, std::string colour, const std::string& icon, Vec2 pos,
                       float d, int order) {
  return {.name = std::move(name),
          .colour = std::move(colour),
          .iconPicture = icon.rfind("ui/", 0) == 0 ? icon : kArt + icon,
          .pos = {pos.x, pos.y, 0},
          .size = d,
          .order = order};
}
// A dark number on a plate (the scores, the statistics).
inline TextDef Broj(float size, int order) {
  return {.text = "0", .size = size, .color = kit::kInk, .outline = 0, .order = order};
}
// A text fitted into its box in every language.
inline TextDef Natpis(std::string name, std::string text, Vec2 pos, float size, Vec2 box,
                      int order) {
  return {.name = std::move(name),
          .text = std::move(text),
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .color = kit::kInk,
          .outline = 0,
          .order = order,
          .box = box};
}

constexpr Vec3 kKamera{0, 0, -10};
const Color kNebo = Color::Hex(0xBFE9FF);
const PictureDef kPozadina{
    .name = "Pozadina", .picture = kArt + "bg.svg", .size = {6, 10.4f}, .layer = "IzaSvega"};

// ---- the board screen: home, the title, the two top bars, the board and the menu row
const ButtonDef kExit = Dugme("ExitDugme", "orange", "ui/icon_home.svg", {-2.2f, 4.45f}, 0.9f, 14);
const TextDef kNaslov = [] {
  TextDef t = Natpis("TicTacToeNaslov", "Tic-tac-toe", {0, 4.45f}, 0.6f, {3.2f, 0.8f}, 14);
  t.color = Color::Hex(0xFFD23F);
  t.outline = 9;
  return t;
}();
const ButtonDef kMeniDugmad[] = {
    Dugme("Stats", "blue", "icon_stats.svg", {-1.95f, -4.05f}, 1.0f, 14),
    Dugme("Themes", "pink", "icon_themes.svg", {-0.65f, -4.05f}, 1.0f, 14),
    Dugme("More", "yellow", "ui/icon_moregames.svg", {0.65f, -4.05f}, 1.0f, 14),
    Dugme("Share", "green", "ui/icon_share.svg", {1.95f, -4.05f}, 1.0f, 14)};

// The score board under a top bar: X wins, O wins, draws, each a plate, a mark and a number.
constexpr Vec2 kRezultati{0, -1.15f};
constexpr float kRezultatX[3] = {-1.75f, 1.75f, 0};
const char* const kRezultatZnak[3] = {"x_small.svg", "o_small.svg", "draw.svg"};
const PictureDef kRezultatPloca = Slika("Ploca", "plate.svg", {}, {1.6f, 0.85f}, 10);
const PictureDef kRezultatZnakSlika = Slika("Znak", "", {-0.42f, 0.04f}, {0.56f, 0.56f}, 11);
const TextDef kRezultatBroj = [] {
  TextDef t = Broj(0.46f, 12);
  t.name = "Rezultat";
  t.pos = {0.32f, 0.04f, 0};
  return t;
}();

// The single player's bar: four difficulty words, the marker under the chosen one, the turn
// rings on the score plates (the player's X, the bot's O while it thinks), "2PL" at its top right.
constexpr Vec2 kGornji{0, 3.3f};
const PictureDef kGornjiPodloga = Slika("Podloga", "bar.svg", {}, {5.4f, 1.3f}, 8);
const PictureDef kObelezi = Slika("Obelezi", "marker.svg", {-1.95f, 0.05f}, {1, 0.72f}, 10);
constexpr float kTezinaX[4] = {-1.95f, -0.65f, 0.65f, 1.95f};
const TextDef kTezina = Natpis("", "", {0, 0.07f}, 0.36f, {1.12f, 0.5f}, 12);
constexpr Vec2 kTezinaKutija{1.25f, 0.95f};
// A soft plate under the word: it darkens while the button is held.
const PictureDef kTezinaPodloga = Slika("Podloga", "slot.svg", {0, -0.03f}, {1.22f, 0.7f}, 9);
const PictureDef kNaPotezuX =
    Slika("NaPotezuX", "turn.svg", {-1.75f - 0.42f, 0.04f}, {0.76f, 0.76f}, 11);
const PictureDef kNaPotezuO =
    Slika("NaPotezuO", "turn.svg", {1.75f - 0.42f, 0.04f}, {0.76f, 0.76f}, 11);
constexpr int kZnakIznadPoteza = 12;  // the plates' marks over the rings
const ButtonDef k2PL = Dugme("2PL", "purple", "icon_2p.svg", {2.2f, 1.15f}, 0.9f, 14);

// The two players' bar: the turn rings behind the two marks, the players' icon, "1PL".
const PictureDef kTurnZnakX = Slika("TurnZnakX", "turn.svg", {-1.3f, 0.04f}, {1.05f, 1.05f}, 9);
const PictureDef kTurnZnakY = Slika("TurnZnakY", "turn.svg", {1.3f, 0.04f}, {1.05f, 1.05f}, 9);
const PictureDef kMultiZnaci[] = {
    Slika("GornjiMultiX", "x_small.svg", {-1.3f, 0.07f}, {0.8f, 0.8f}, 10),
    Slika("GornjiMultiO", "o_small.svg", {1.3f, 0.07f}, {0.8f, 0.8f}, 10),
    Slika("GornjiMultiIgraci", "icon_2p.svg", {0, 0.05f}, {0.9f, 0.9f}, 10)};
const ButtonDef k1PL = Dugme("1PL", "teal", "icon_1p.svg", {2.2f, 1.15f}, 0.9f, 14);

// ---- a board: the paper, nine cells with their marks, the eight lines
const PictureDef kTablaSlika = Slika("Slika", "board_paper.svg", {}, {kTabla, kTabla}, 5);
constexpr float kPoljaGore = 0.03f;  // the cells and lines sit a little above the paper's centre
constexpr float kPoljeKutija = kPolje * 0.96f;
const PictureDef kX = Slika("X", "x.svg", {}, {1.12f, 1.12f}, 20);
const PictureDef kO = Slika("O", "o.svg", {}, {1.12f, 1.12f}, 20);
const PictureDef kLinija = Slika("Linija", "line.svg", {}, {3.85f, 0.46f}, 30);
constexpr float kDijagonala = 5.1f;  // a diagonal line's length

// The result banner under the board, over the menu row. The board stays in view with its line;
// an invisible cover over the whole screen takes every tap but the banner's "OKDugme".
constexpr float kPorukaY = -3.95f;
constexpr Vec2 kPokrivac{14, 14};
const PictureDef kPorukaPanel = [] {
  PictureDef d = Slika("PorukaPanel", "result.svg", {}, {5.4f, 2.3f}, 101);
  d.layer = kPanelLayer;
  return d;
}();
const PictureDef kPorukaX = [] {
  PictureDef d = Slika("PorukaX", "x.svg", {-1.75f, 0}, {1.3f, 1.3f}, 103);
  d.layer = kPanelLayer;
  return d;
}();
const PictureDef kPorukaO = [] {
  PictureDef d = Slika("PorukaY", "o.svg", {-1.75f, 0}, {1.3f, 1.3f}, 103);
  d.layer = kPanelLayer;
  return d;
}();
const TextDef kPobedio = [] {
  TextDef t = Natpis("PobedioText", "wins!", {-0.1f, 0}, 0.7f, {2.0f, 1.0f}, 104);
  t.color = Color::Hex(0xFF9F1C);
  t.outline = 8;
  t.layer = kPanelLayer;
  return t;
}();
const TextDef kNereseno = [] {
  TextDef t = Natpis("NereshenoText", "Draw!", {-0.75f, 0}, 0.75f, {3.4f, 1.1f}, 104);
  t.color = Color::Hex(0x2EC4B6);
  t.outline = 8;
  t.layer = kPanelLayer;
  return t;
}();
const ButtonDef kOK = [] {
  ButtonDef b = Dugme("OKDugme", "green", "icon_ok.svg", {1.75f, 0.02f}, 1.3f, 105);
  b.pos.z = -0.5f;  // in front of the cover
  b.layer = kPanelLayer;
  return b;
}();

// ---- statistics: five single-player rows and the two-player row, each X wins, O wins, draws
const PictureDef kStatistikaPanel =
    Slika("StatistikaPanel", "stats.svg", {0, -0.15f}, {5.35f, 9.1f}, 10);
const TextDef kStatistikaNaslov = [] {
  TextDef t = Natpis("StatistikaNaslov", "Statistics", {0, 3.75f}, 0.62f, {3.6f, 0.8f}, 20);
  t.color = Color::Hex(0xFFD23F);
  t.outline = 9;
  return t;
}();
const ButtonDef kCloseStats =
    Dugme("CloseStats", "red", "ui/icon_close.svg", {2.15f, 4.3f}, 0.9f, 30);
constexpr float kKolone[3] = {0.3f, 1.1f, 1.9f};
const PictureDef kZaglavlje = Slika("", "", {}, {0.55f, 0.55f}, 15);
const PictureDef kRed = Slika("Red", "row.svg", {}, {4.7f, 0.78f}, 12);
const TextDef kRedIme = Natpis("RedIme", "", {-1.3f, 0}, 0.36f, {2.0f, 0.6f}, 20);
const TextDef kRedBroj = Broj(0.38f, 20);
const char* const kImenaRedova[5] = {"Total", "Easy", "Medium", "Hard", "Expert"};
constexpr float kZaglavlje1P = 2.85f, kPrviRed = 2.15f, kRedKorak = 0.76f;
constexpr float kZaglavlje2P = -2.5f, kRed2P = -3.2f;
const ButtonDef kReset1 =
    Dugme("DugmeReset1Play", "orange", "ui/icon_restart.svg", {0, -1.72f}, 0.8f, 30);
const ButtonDef kReset2 =
    Dugme("DugmeReset2Play", "orange", "ui/icon_restart.svg", {0, -3.95f}, 0.8f, 30);

// ---- themes: three boards to choose from, the chosen one ticked
const PictureDef kTemePanel = Slika("TemePanel", "themes.svg", {}, {5.35f, 4.6f}, 10);
const PictureDef kTemeIkona = Slika("TemeIkona", "icon_themes.svg", {0, 1.15f}, {1.5f, 1.5f}, 12);
const ButtonDef kZatvoriTeme =
    Dugme("ZatvoriTemeDugme", "red", "ui/icon_close.svg", {2.15f, 2.05f}, 0.9f, 30);
const char* const kTeme[3] = {"board_paper.svg", "board_chalk.svg", "board_candy.svg"};
constexpr float kTemaPrva = -1.65f, kTemaKorak = 1.65f, kTemaY = -0.7f;
const PictureDef kTemaSlika = Slika("Slika", "", {}, {1.5f, 1.5f}, 14);
constexpr Vec2 kTemaKutija{1.55f, 1.55f};
const PictureDef kTemaOznaka = Slika("Oznaka", "tick.svg", {0.55f, -0.6f}, {0.6f, 0.6f}, 16);

// ---- sounds
const SoundDef kZvukPotez{.name = "ZvukPotez", .sound = "tictactoe/potez", .volume = 0.8f};
const SoundDef kZvukPobeda{.name = "ZvukPobeda", .sound = "tictactoe/pobeda", .volume = 0.8f};
const SoundDef kZvukPoraz{.name = "ZvukPoraz", .sound = "tictactoe/poraz", .volume = 0.8f};
const SoundDef kDugmeZvuk{.name = "DugmeZvuk", .sound = "tictactoe/dugme", .volume = 0.7f};
const SoundDef kZvukEasy{.name = "ZvukEasy", .sound = "tictactoe/easy", .volume = 0.7f};
const SoundDef kZvukMedium{.name = "ZvukMedium", .sound = "tictactoe/medium", .volume = 0.7f};
const SoundDef kZvukHard{.name = "ZvukHard", .sound = "tictactoe/hard", .volume = 0.7f};

}  // namespace vurble::tictactoe::layout
