#pragma once
// Where Mastermind's scene puts its things (world units, y up; the view is 22 units tall around
// (kKameraX, kKameraY)): the layout table of the scene's builder (MastermindScene.cpp), the only
// file that includes it.
#include <string>

#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindScene.h"
#include "localization/SceneKit.h"

namespace vurble::mastermind::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

const std::string kArt = "games/mastermind/";
const std::string kAnim = "games/mastermind/mastermind.anim";
const Color kTamno = Color::Hex(0x2B2140);
constexpr const char* kMeni = kit::kMenuLayer;

// A text that keeps inside its box in every language, on one line unless told otherwise.
inline TextDef Tekst(const char* name, const char* text, Vec2 pos, float size, Vec2 box, int order,
                     Color color = Color::Hex(0xFFFFFF), float outline = 6,
                     bool dveLinije = false) {
  return {.name = name,
          .text = text,
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .color = color,
          .outline = outline,
          .order = order,
          .box = box,
          .twoLines = dveLinije};
}
// A dark text on a light card, on two lines when it must.
inline TextDef Opis(const char* name, const char* text, Vec2 pos, float size, Vec2 box) {
  return Tekst(name, text, pos, size, box, 30, kTamno, 0, true);
}
// The same on the menus' layer (over the board's pictures).
inline TextDef NaMeniju(TextDef d) {
  d.layer = kMeni;
  return d;
}
// A picture of the menus' layer.
inline PictureDef Meni(const std::string& name, const std::string& picture, Vec2 pos, Vec2 size,
                       int order) {
  return {.name = name,
          .picture = picture,
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .layer = kMeni,
          .order = order};
}

// ---- the ball of colour c (the ball's centre is 68 of the picture's 146 px from the top)
constexpr float kKugla = 1.36f;
constexpr Vec2 kSrediste{0.5f, 78.f / 146.f};
constexpr float kKuglaKrug = 0.45f;  // the ball's collider, of its size
const PictureDef kTackica{
    .name = "TackicaSlika", .size = {0.52f, 0.52f}, .pivot = {0.5f, 0.52f}, .order = 3};
const std::string kCrnaTacka = kArt + "peg_black.svg", kBelaTacka = kArt + "peg_white.svg";

// ---- camera, background, sounds
const Color kNebo = Color::Hex(0xBFE9FF);
const PictureDef kPozadina{.name = "Pozadina",
                           .picture = kArt + "bg.svg",
                           .pos = {kKameraX, kKameraY, 0},
                           .size = {13, 23},
                           .layer = "IzaSvega"};
// The sound bank's sounds, by the indices of ZvuciMaster::Zvuci.
struct Zvuk {
  int indeks;
  SoundDef izvor;
};
const Zvuk kZvuci[] = {
    {kZvukDugme, {.name = "ZvukDugme", .sound = "mastermind/dugme", .volume = 0.8f}},
    {kZvukKugla, {.name = "ZvukKugla", .sound = "mastermind/kugla", .volume = 0.8f}},
    {kZvukLinija, {.name = "ZvukLinija", .sound = "mastermind/linija", .volume = 0.8f}},
    {kZvukPobeda, {.name = "ZvukPobeda", .sound = "mastermind/pobeda", .volume = 0.9f}},
    {kZvukPoraz, {.name = "ZvukPoraz", .sound = "mastermind/poraz", .volume = 0.9f}},
};

// ---- the board: the code under its cover, the lines, the check button, the colour buttons
const PictureDef kPloca{
    .name = "Ploca", .picture = kArt + "board.svg", .pos = {0.15f, 0.6f, 0}, .size = {8.5f, 16}};
const PictureDef kPodloga{
    .name = "Podloga", .picture = kArt + "tray.svg", .pos = {0.65f, 9.6f, 0}, .size = {6.6f, 1.9f}};
constexpr Vec3 kKod{-1.2f, -0.2f, 0};
const PictureDef kTabla{.name = "Tabla",
                        .picture = kArt + "cover.svg",
                        .pos = {0.65f, 9.6f, 0},
                        .size = {6.8f, 2.0f},
                        .order = 8};
const TextDef kTajniKod{
    NaMeniju(Tekst("TajniKodTekst", "Secret code", {0, 0.06f}, 0.62f, {4.6f, 0.9f}, 9))};
constexpr Vec3 kHolderOK{0.2f, kLinija0Y + 1.3f, 0};
constexpr Vec3 kDugmeOK{-3.06f, -1.3f, 0};
const PictureDef kDugmeOKOsnova{
    Meni("DugmeOKOsnova", "ui/base_round_green.svg", {0, 0}, {1.15f, 1.15f}, 20)};
const PictureDef kDugmeOKIkona{
    Meni("DugmeOKIkona", kArt + "icon_check.svg", {0, 0.03f}, {0.88f, 0.88f}, 21)};
constexpr float kDugmeOKKrug = 0.55f;
const PictureDef kPolica{.name = "Polica",
                         .picture = kArt + "shelf.svg",
                         .pos = {kKameraX, kDugmiciY - 0.1f, 0},
                         .size = {11.6f, 2.3f}};
// A colour button: its x is set by its colour, its ball drawn over its base.
const ButtonDef kBojaDugme{
    .name = "BojaDugme", .colour = "cream", .pos = {0, kDugmiciY, 0}, .size = 1.7f, .order = 10};
constexpr Vec2 kBojaKugla{0, 0.04f};
constexpr float kBojaKuglaVelicina = 1.22f;
constexpr int kBojaKuglaRed = 12;
const ButtonDef kDugmePauza{.name = "DugmePauza",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {5.25f, 9.6f, 0},
                            .size = 1.45f,
                            .order = 10};
const TextDef kNizNaslov{
    NaMeniju(Tekst("NizNaslov", "Streak", {-4.3f, 10.35f}, 0.55f, {3.2f, 0.7f}, 12, kTamno, 0))};
const PictureDef kNizPloca{
    Meni("NizPloca", "ui/score_plate.svg", {-4.3f, 9.4f}, {3.2f, 0.92f}, 10)};
const TextDef kNiz{
    NaMeniju(Tekst("Skor", "0", {-4.3f, 9.4f}, 0.66f, {2.8f, 0.75f}, 12, Color::Hex(0xFF9F1C)))};

// ---- an example line: four balls with their pegs at the left, as on the board
struct Primer {
  const char* name;
  int boje[4];
  int crne, bele;
  Vec2 pos;
  float s;  // its scale
};
constexpr Vec2 kZleb{7.9f, 1.95f};  // the tray, at scale 1
constexpr float kPrimerKorak = 1.5f, kTackaX = -3.3f, kTackaKorak = 0.62f, kTackaY = 0.31f;
constexpr float kPrimerTacka = 0.48f;

// ---- the hint over the game: where the colours are; any tap closes it
const PictureDef kObjashnjenjeOblak{
    Meni("ObjashnjenjeOblak", "ui/panel_info.svg", {kKameraX, -3.9f}, {6.6f, 7.04f}, 80)};
const TextDef kObjashnjenjeIgraj{
    Tekst("ObjashnjenjeIgraj", "Play", {kKameraX, -1.2f}, 0.85f, {4.6f, 1.0f}, 91)};
const Primer kObjashnjenjePrimer{"ObjashnjenjePrimer", {1, 3, 0, 2}, 0, 0,
                                 {kKameraX, -3.55f},   0.6f};
constexpr int kPrimerIznad = 70;  // the example over the panel
const TextDef kObjashnjenjeZatvori{Tekst("ObjashnjenjeZatvori", "Tap to close", {kKameraX, -5.55f},
                                         0.5f, {5.4f, 0.7f}, 91, kTamno, 0)};
constexpr Vec3 kObjashnjenjeRuka{2.6f, -7.35f, 0};
const PictureDef kObjashnjenjeRukaSlika{
    Meni("ObjashnjenjeRukaSlika", kArt + "hand.svg", {0, 0}, {1.5f, 1.65f}, 85)};

// ---- the end panels: the panel's root lies 8.37 below the score block, which stands at y 0.97
// in the view
constexpr float kPanelY = 0.97f - 8.37f;
constexpr float kCentar = 8.37f - 0.5f;  // the panel's centre above its root
const PictureDef kKrajZatamnjenje{
    Meni("Zatamnjenje", "ui/dim.svg", {kKameraX, kKameraY}, {14, 24}, 60)};
const PictureDef kKrajPloca{Meni("Ploca", "ui/panel_end.svg", {0, kCentar}, {9.4f, 11.9f}, 61)};
const TextDef kKrajNaslov{Tekst("Naslov", "", {0, kCentar + 5.2f}, 1.2f, {6.6f, 1.4f}, 90)};
// Stars over a win; over a loss the code that was not found (Galavana puts its colours in).
constexpr int kKrajKugle = 63;
// The won panel's three balls of colour 1 over its title, the middle one bigger and lower; the
// lost panel's row of the code, four balls across.
struct KrajKugla {
  Vec2 pos;
  float d;
};
constexpr KrajKugla kPobedaKugle[] = {{{-1.7f, kCentar + 3.35f}, 1.2f},
                                      {{0, kCentar + 3.35f - 0.25f}, 1.55f},
                                      {{1.7f, kCentar + 3.35f}, 1.2f}};
constexpr float kKodPrvi = -2.4f, kKodKorak = 1.6f, kKodY = kCentar + 3.3f, kKodKugla = 1.15f;
constexpr Vec3 kScore{0, 8.37f, 0};
const TextDef kSkorNaslov{
    Tekst("SkorNaslov", "Score", {0, 1.45f}, 0.8f, {7.4f, 1.0f}, 90, kTamno, 0)};
const PictureDef kSkorPloca{Meni("SkorPloca", "ui/score_plate.svg", {0, 0.2f}, {6.2f, 1.78f}, 62)};
const TextDef kSkor{Tekst("Skor", "0", {0, 0.2f}, 1.2f, {5.6f, 1.4f}, 90, Color::Hex(0xFF9F1C))};
const TextDef kNajboljiNaslov{
    Tekst("NajboljiNaslov", "Best", {0, -1.35f}, 0.8f, {7.4f, 1.0f}, 90, kTamno, 0)};
const PictureDef kNajboljiPloca{
    Meni("NajboljiPloca", "ui/score_plate.svg", {0, -2.6f}, {6.2f, 1.78f}, 62)};
const TextDef kNajbolji{
    Tekst("Najbolji", "0", {0, -2.6f}, 1.2f, {5.6f, 1.4f}, 90, Color::Hex(0x2EC4B6))};
const ButtonDef kZatvoriDugme{.name = "ZatvoriDugme",
                              .colour = "red",
                              .icon = "close",
                              .pos = {4.1f, kCentar + 5.6f, 0},
                              .size = 1.7f,
                              .order = 70};
const ButtonDef kContinueDugme{.name = "ContinueDugme",
                               .shape = kit::ButtonShape::LabelPill,
                               .pos = {0, kCentar - 4.35f, 0},
                               .size = 6.4f,
                               .order = 70};

// ---- the start menu
const TextDef kMeniNaslov{Tekst("MeniNaslov", "Mastermind", {kKameraX, 8.7f}, 1.5f, {11.0f, 2.0f},
                                20, Color::Hex(0xFFD23F), 8)};
const PictureDef kMeniSlika{
    Meni("MeniSlika", kArt + "logo.svg", {kKameraX, 5.0f}, {7.4f, 3.47f}, 10)};
// A pill of the menu, with its label.
struct Pilula {
  ButtonDef dugme;
  const char* tekst;
};
inline ButtonDef MeniDugme(const char* name, const char* colour, const char* icon, float y,
                           float width) {
  return {.name = name,
          .shape = kit::ButtonShape::LabelPill,
          .colour = colour,
          .icon = icon,
          .pos = {kKameraX, y, 0},
          .size = width,
          .order = 10};
}
const Pilula kPlay{MeniDugme("PlayDugme", "green", "play", 1.1f, 7.0f), "Play"};
const Pilula kHowTo{MeniDugme("HowToDugme", "blue", "menu", -2.1f, 7.0f), "How to play"};
const Pilula kLeaderboard{MeniDugme("LeaderboardDugme", "orange", "leaderboard", -5.3f, 7.0f),
                          "Leaderboard"};
const Pilula kExit{MeniDugme("ExitDugme", "pink", "home", -8.45f, 5.6f), "Quit"};

// ---- the tutorial: a panel whose banner carries the game's name, three pages, the dots of the
// pages, and the back and forward buttons below
const PictureDef kTutorialPloca{
    Meni("TutorialPloca", "ui/panel_info.svg", {kKameraX, 1.6f}, {11.6f, 12.37f}, 10)};
const TextDef kTutorialNaslov{
    Tekst("TutorialNaslov", "Mastermind", {kKameraX, 6.55f}, 1.0f, {8.0f, 1.2f}, 30)};
constexpr float kStranaTackaX = kKameraX - 0.8f, kStranaTackaKorak = 0.8f, kStranaTackaY = -3.8f,
                kStranaTacka = 0.45f;
// The label of the shared forward button, one on each page.
const TextDef kNextTekst{
    Tekst("TutorialNextTekst", "Next", {kKameraX + 2.45f, -7.2f}, 0.8f, {3.2f, 1.0f}, 30)};
// Page 1: the hidden code, the six colours, a line of four and its check.
const TextDef kTutorial1Tekst1{
    Opis("Tutorial1Tekst1", "Crack the secret colour code!", {kKameraX, 4.2f}, 0.7f, {9.8f, 1.3f})};
constexpr Vec3 kTutorial1Kod{kKameraX, 2.65f, 0};
const PictureDef kTutorial1Podloga{
    Meni("Tutorial1Podloga", kArt + "tray.svg", {0, 0}, {5.3f, 1.52f}, 12)};
const PictureDef kTutorial1Poklopac{
    Meni("Tutorial1Poklopac", kArt + "cover.svg", {0.4f, 0.3f}, {4.1f, 1.2f}, 16)};
constexpr Vec2 kTutorial1Kugla{-1.75f, -0.08f};
constexpr float kTutorial1KuglaD = 1.05f;  // the hidden code's ball, under its cover
constexpr float kTutorial1BojaKorak = 1.35f, kTutorial1BojaY = 0.95f, kTutorial1Boja = 1.1f;
const PictureDef kTutorial1Ruka{
    Meni("Tutorial1Ruka", kArt + "hand.svg", {kKameraX + 1.55f, 0.2f}, {1.1f, 1.21f}, 18)};
const Primer kTutorial1Linija{"Tutorial1Linija",          {3, 0, 4, 1}, 0, 0,
                              {kKameraX + 0.25f, -0.85f}, 0.78f};
const PictureDef kTutorial1OK{
    Meni("Tutorial1OK", "ui/base_round_green.svg", {kKameraX - 2.45f, -0.85f}, {0.95f, 0.95f}, 15)};
const PictureDef kTutorial1OKIkona{Meni("Tutorial1OKIkona", kArt + "icon_check.svg",
                                        {kKameraX - 2.45f, -0.82f}, {0.72f, 0.72f}, 16)};
const TextDef kTutorial1Tekst2{Opis("Tutorial1Tekst2", "Pick four colours, then check.",
                                    {kKameraX, -2.3f}, 0.62f, {9.8f, 1.2f})};
// Page 2: what the pegs say, with a line that has one of each.
const Primer kTutorial2Linija{"Tutorial2Linija", {0, 1, 5, 5}, 1, 1, {kKameraX, 3.55f}, 0.95f};
constexpr Vec2 kTutorial2Crna{kKameraX - 4.3f, 1.5f}, kTutorial2Bela{kKameraX - 4.3f, -0.9f};
constexpr float kTutorial2Tacka = 0.8f;
const TextDef kTutorial2Tekst1{Opis("Tutorial2Tekst1", "Black peg: right colour, right place.",
                                    {kKameraX + 0.55f, 1.5f}, 0.6f, {8.4f, 1.5f})};
const TextDef kTutorial2Tekst2{Opis("Tutorial2Tekst2", "White peg: right colour, wrong place.",
                                    {kKameraX + 0.55f, -0.9f}, 0.6f, {8.4f, 1.5f})};
// Page 3: lines up the board until the code is found, and the points of the streak.
const TextDef kTutorial3Tekst1{Opis("Tutorial3Tekst1", "Find the code before the rows run out!",
                                    {kKameraX, 4.2f}, 0.66f, {9.8f, 1.3f})};
const Primer kTutorial3Linije[] = {
    {"Tutorial3Linija1", {2, 2, 3, 3}, 2, 0, {kKameraX, 0.15f}, 0.72f},
    {"Tutorial3Linija2", {2, 4, 0, 3}, 2, 0, {kKameraX, 1.45f}, 0.72f},
    {"Tutorial3Linija3", {2, 5, 1, 3}, 4, 0, {kKameraX, 2.75f}, 0.72f},
};
const PictureDef kTutorial3Ploca{
    Meni("Tutorial3Ploca", "ui/score_plate.svg", {kKameraX, -1.1f}, {3.6f, 1.0f}, 12)};
const TextDef kTutorial3Poeni{.name = "Tutorial3Poeni",
                              .text = "+ 600",
                              .pos = {kKameraX, -1.1f, 0},
                              .size = 0.7f,
                              .color = Color::Hex(0xFF9F1C),
                              .order = 30};
const TextDef kTutorial3Tekst2{Opis("Tutorial3Tekst2", "Every win grows your streak.",
                                    {kKameraX, -2.3f}, 0.62f, {9.8f, 1.2f})};
const ButtonDef kTutorialBack{.name = "TutorialBackDugme",
                              .colour = "blue",
                              .icon = "back",
                              .pos = {kKameraX - 3.7f, -7.2f, 0},
                              .size = 2.0f,
                              .order = 20};
const ButtonDef kTutorialNext{.name = "TutorialNextDugme",
                              .shape = kit::ButtonShape::LabelPill,
                              .colour = "green",
                              .icon = "play",
                              .pos = {kKameraX + 1.35f, -7.2f, 0},
                              .size = 6.4f,
                              .order = 20,
                              .parts = "TutorialNext"};

}  // namespace vurble::mastermind::layout
