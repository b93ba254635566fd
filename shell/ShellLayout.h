#pragma once
// Where the shell's scenes put their things (world units, y up): the layout table of the title
// screen's and the room screens' builders (ShellScenes.cpp), the only file that includes it.
#include <string>

#include "localization/SceneKit.h"

namespace vurble::shell::layout {

using kit::ButtonDef;
using kit::ButtonShape;
using kit::PictureDef;
using kit::TextDef;

constexpr float kWorldW = 8.4375f;  // the backgrounds are wider than 9:16 for wider screens
constexpr float kWorldH = 10;
const std::string kMeni = kit::kMenuLayer;
const std::string kTekstMeni = kit::kMenuTextLayer;

// ---- scene 0: the title screen
const Color kNaslovnaBoja = Color::Hex(0x4DA3FF);
const PictureDef kNaslovnaPozadina{.name = "Pozadina",
                                   .picture = "start/title_bg.svg",
                                   .size = {kWorldW, kWorldH},
                                   .layer = "IzaSvega"};
const PictureDef kLogo{.name = "Logo",
                       .picture = "start/logo.svg",
                       .pos = {0, 3.45f, 0},
                       .size = {4.9f, 4.9f * 190 / 648},
                       .layer = kMeni,
                       .order = 10};
constexpr Vec2 kLjubimacNoge{0, -2.45f};
constexpr float kLjubimacSkala = 0.98f;
const PictureDef kLoader{.name = "Loader",
                         .picture = "ui/loader.svg",
                         .pos = {0, -3.55f, 0},
                         .size = {1.1f, 1.1f},
                         .layer = kMeni,
                         .order = 30};
const ButtonDef kContinue{.name = "ContinueDugme",
                          .shape = ButtonShape::Pill,
                          .colour = "green",
                          .pos = {0, -3.55f, 0},
                          .size = 3.2f,
                          .order = 30};
const PictureDef kContinueIkona{.name = "ContinueIkona",
                                .picture = "ui/icon_play.svg",
                                .pos = {-0.8f, 0.07f, 0},
                                .size = {0.95f, 0.95f},
                                .layer = kMeni,
                                .order = 31};
const TextDef kContinueTekst{
    .name = "ContinueTekst", .text = "Play", .pos = {0.35f, 0.09f, 0}, .size = 0.62f, .order = 32};

// The title screen's pet, from the pet room's parts: the body parts are drawn in the pet's own
// frame (origin between the feet, SVG units), so their view box tells where they go; the eyes
// and the mouth are drawn around their own centre, at `at`, `size` times as big. Drawn from
// order 20 up, one order a part.
struct DeoLjubimca {
  const char* name;
  bool ownFrame;
  Vec2 at;  // SVG units in the pet's frame, for parts drawn around their own centre
  float size;
};
const DeoLjubimca kLjubimac[] = {{"tail", true, {}, 1},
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
constexpr int kLjubimacRed = 20;

// ---- scene 2: the room's screens
const Color kSobaBoja = Color::Hex(0xFFD7A1);
const PictureDef kSoba{
    .name = "Soba", .picture = "ui/room_bg.svg", .size = {kWorldW, kWorldH}, .layer = "IzaSvega"};
constexpr Vec3 kGlavni{0, 0, -1};

// The bottom row of special actions, from left to right.
const ButtonDef kDugmiciReda[] = {
    {.name = "DugmeMleko",
     .colour = "yellow",
     .icon = "milk",
     .pos = {-2.25f, -4.15f, 0},
     .size = 0.98f,
     .order = 50},
    {.name = "DugmeTruba",
     .colour = "orange",
     .icon = "trumpet",
     .pos = {-1.125f, -4.15f, 0},
     .size = 0.98f,
     .order = 50},
    {.name = "DugmeGrebe",
     .colour = "pink",
     .icon = "scratch",
     .pos = {0, -4.15f, 0},
     .size = 0.98f,
     .order = 50},
    {.name = "DugmeAplauz",
     .colour = "teal",
     .icon = "applause",
     .pos = {1.125f, -4.15f, 0},
     .size = 0.98f,
     .order = 50},
    {.name = "DugmeNamig",
     .colour = "purple",
     .icon = "wink",
     .pos = {2.25f, -4.15f, 0},
     .size = 0.98f,
     .order = 50},
};

// The games button, top right, with its caption on a cream tag of its own, dark on light
// whatever the room behind it; the button sits near the right edge, so the tag stays inside the
// narrowest screen.
constexpr Vec3 kGameMenu{2.25f, 4.2f, 0};
const ButtonDef kIgrice{
    .name = "DugmeDressUp", .colour = "green", .icon = "games", .size = 1.0f, .order = 50};
const PictureDef kIgriceTag{.name = "IgriceTekstPloca",
                            .picture = "ui/caption_tag.svg",
                            .pos = {0, -0.7f, 0},
                            .size = {1.1f, 0.41f},
                            .layer = kTekstMeni,
                            .order = 58};
const TextDef kIgriceTekst{.name = "IgriceTekst",
                           .text = "Games",
                           .pos = {0, -0.69f, 0},
                           .size = 0.27f,
                           .color = kit::kInk,
                           .outline = 0,
                           .order = 60,
                           .box = {0.92f, 0.3f},
                           .twoLines = true};

// The drop-down menu, top left: its button, and the tray with settings and more games.
constexpr Vec3 kDrop{-2.25f, 4.2f, 0};
const ButtonDef kDropDugme{
    .name = "settingsBtn", .colour = "blue", .icon = "menu", .size = 1.0f, .order = 55};
const PictureDef kDropPloca{.name = "DropPloca",
                            .picture = "ui/drop_tray.svg",
                            .pos = {0, -0.05f, 0},
                            .size = {1.1f, 2.86f},
                            .layer = kMeni,
                            .order = 51};
constexpr float kDropSkupljen = 0.2f;  // the tray's height, folded
const ButtonDef kSettingsDugme{.name = "SettingsDugme",
                               .colour = "cream",
                               .icon = "settings",
                               .pos = {0, 0.55f, 0},
                               .size = 0.9f,
                               .order = 52};
const ButtonDef kMoreGamesDugme{.name = "MoreGamesDugme",
                                .colour = "cream",
                                .icon = "moregames",
                                .pos = {0, -0.65f, 0},
                                .size = 0.9f,
                                .order = 52};
// A tray button's caption, on a tag that comes out from under the tray (x from the button,
// y from its own); a press on the tag is a press of its button.
const PictureDef kNatpisPloca{.picture = "ui/drop_label.svg",
                              .pos = {1.5f, -0.02f, 0},
                              .size = {2.6f, 2.6f * 124 / 520},
                              .layer = kMeni,
                              .order = 50};
constexpr Vec2 kNatpisKutija{2.4f, 0.6f}, kNatpisKutijaCentar{1.55f, 0};
const TextDef kNatpis{.pos = {0.7f, 0, 0},
                      .size = 0.3f,
                      .color = kit::kInk,
                      .outline = 0,
                      .order = 60,
                      .anchor = TextAnchor::MiddleLeft,
                      .alignment = TextAlignment::Left,
                      .box = {1.95f, 0.5f},
                      .twoLines = true};

const ButtonDef kKovceg{.name = "KovcegDuggme",
                        .colour = "cream",
                        .icon = "chest",
                        .pos = {2.25f, 2.7f, 0},
                        .size = 1.0f,
                        .order = 50};

// ---- the games list: a card a row, scrolled in its holder
constexpr Vec3 kLista{0, 0, -2};
const PictureDef kListaPozadina{.name = "DressUpPozadina",
                                .picture = "games/list_bg.svg",
                                .size = {kWorldW, kWorldH},
                                .layer = kMeni,
                                .order = 200};
constexpr float kHolderZ = -0.5f;
constexpr float kRazmak = 1.6f, kPrvi = 2.45f;  // the rows' spacing, the first row's y
constexpr float kNaslovRazmak = 0.7f;           // room for the heading over the maker's apps
// The parts of a card, each named the row's name followed by its own.
const PictureDef kKartica{.name = "Kartica",
                          .picture = "games/card.svg",
                          .size = {4.9f, 1.55f},
                          .layer = kMeni,
                          .order = 210};
const PictureDef kKarticaSlika{.name = "Slika",
                               .pos = {-1.7f, 0.04f, 0},
                               .size = {1.32f, 1.33f},
                               .layer = kMeni,
                               .order = 211};
// The title between the picture and the arrow, higher with a record under it.
const TextDef kKarticaIme{.name = "Ime",
                          .pos = {-0.85f, 0.04f, 0},
                          .size = 0.48f,
                          .color = kit::kInk,
                          .outline = 0,
                          .layer = kMeni,
                          .order = 212,
                          .anchor = TextAnchor::MiddleLeft,
                          .alignment = TextAlignment::Left,
                          .box = {2.65f, 0.9f},
                          .twoLines = true};
constexpr float kImeSaRekordomY = 0.22f, kImeSaRekordomVisina = 0.6f;
// Under the title, on a soft plate: the game's best score (or the wins).
const PictureDef kRekordPloca{.name = "RekordPloca",
                              .picture = "games/record_plate.svg",
                              .pos = {0.3f, -0.33f, 0},
                              .size = {2.4f, 0.46f},
                              .layer = kMeni,
                              .order = 211};
const PictureDef kRekordIkona{.name = "RekordIkona",
                              .pos = {-0.64f, -0.32f, 0},
                              .size = {0.36f, 0.36f},
                              .layer = kMeni,
                              .order = 212};
const std::string kRekordPobede = "games/record_cup.svg", kRekordSkor = "games/record_star.svg";
// Fitted into its box once its record is in.
const TextDef kRekord{.name = "Rekord",
                      .pos = {-0.38f, -0.33f, 0},
                      .size = 0.28f,
                      .color = kit::kInk,
                      .outline = 0,
                      .layer = kMeni,
                      .order = 213,
                      .anchor = TextAnchor::MiddleLeft,
                      .alignment = TextAlignment::Left};
constexpr Vec2 kRekordKutija{1.78f, 0.36f};
constexpr Vec2 kKarticaKutija{4.85f, 1.45f};
// The heading over the maker's apps, half a row above them.
const TextDef kViseIgara{.name = "ViseIgara",
                         .text = "More games",
                         .size = 0.42f,
                         .layer = kMeni,
                         .order = 212,
                         .box = {4.6f, 0.6f}};
// The list scrolls down to its last card: the seven games' limit, a card further per game more.
constexpr float kGranicaSedamIgara = 6.871237f;
const PictureDef kListaVrh{.name = "DressUpVrh",
                           .picture = "games/list_top.svg",
                           .pos = {0, 4.2f, -1},
                           .size = {kWorldW, kWorldW * 260 / 1080},
                           .layer = kMeni,
                           .order = 230};
constexpr Vec2 kListaVrhKutija{kWorldW, 1.6f};
const PictureDef kListaTraka{.name = "DressUpTraka",
                             .picture = "games/ribbon.svg",
                             .pos = {0, 4.1f, 0},
                             .size = {3.9f, 3.9f * 160 / 600},
                             .layer = kMeni,
                             .order = 231};
const TextDef kListaNaslov{.name = "DressUpNaslov",
                           .text = "Games",
                           .pos = {0, 4.2f, 0},
                           .size = 0.6f,
                           .layer = kMeni,
                           .order = 240,
                           .box = {2.9f, 0.75f}};
const ButtonDef kListaZatvori{.name = "xDressDugme",
                              .colour = "red",
                              .icon = "close",
                              .pos = {2.2f, 4.3f, -1.5f},
                              .size = 0.9f,
                              .order = 241};

// ---- the sound reminder (room screen "5"): a card of a title, a picture and lines
constexpr Vec3 kPanel{0, 0, -3};
const PictureDef kPanelZatamnjenje{
    .name = "Zatamnjenje", .picture = "ui/dim.svg", .size = {14, 14}, .layer = kMeni, .order = 300};
constexpr Vec2 kZatamnjenjeKutija{kWorldW, kWorldH};
const PictureDef kPanelPloca{.name = "Panel",
                             .picture = "ui/panel_info.svg",
                             .pos = {0, 0.3f, 0},
                             .size = {5.0f, 5.33f},
                             .layer = kMeni,
                             .order = 301};
const TextDef kPanelNaslov{.name = "Naslov", .pos = {0, 2.6f, 0}, .size = 0.5f, .order = 310};
const PictureDef kPanelSlika{.name = "Slika", .pos = {0, 1.5f, 0}, .layer = kMeni, .order = 302};
// The lines from y, a step apart; smaller and closer when there are more than three.
const TextDef kPanelRed{.color = kit::kInk, .outline = 0, .order = 310};
struct Redovi {
  float y, korak, size;
};
constexpr Redovi kMaloRedova{-0.3f, 0.6f, 0.36f}, kViseRedova{0.6f, 0.36f, 0.3f};
const PictureDef kPumpSlika{.picture = "ui/sound_art.svg", .size = {2.6f, 1.59f}};

// ---- the explanation over the room on the first session, drawn with the texts' layer so the
// room's captions are dimmed under it too
const std::string kObjasnjenje = "ObjashnjenjeEkran";
constexpr Vec3 kObjasnjenjeMesto{0, 0, -3};
const PictureDef kObjZatamnjenje{.name = "Zatamnjenje",
                                 .picture = "ui/dim.svg",
                                 .size = {14, 14},
                                 .layer = kTekstMeni,
                                 .order = 300};
const PictureDef kObjPloca{.name = "Panel",
                           .picture = "ui/panel_info.svg",
                           .pos = {0, 0.3f, 0},
                           .size = {5.0f, 5.33f},
                           .layer = kTekstMeni,
                           .order = 301};
const TextDef kObjNaslov{.name = "Naslov",
                         .text = "Hi! I'm your new pet!",
                         .pos = {0, 2.52f, 0},
                         .size = 0.46f,
                         .order = 310,
                         .box = {3.5f, 0.78f},
                         .twoLines = true};
const PictureDef kObjSlika{.name = "Slika",
                           .picture = "ui/tap_art.svg",
                           .pos = {0, 1.28f, 0},
                           .size = {0.9f, 0.78f},
                           .layer = kTekstMeni,
                           .order = 302};
const TextDef kObjTekst{.name = "Tekst",
                        .text = "Talk to me and I'll repeat it!",
                        .pos = {0, 0.58f, 0},
                        .size = 0.36f,
                        .color = Color::Hex(0xE0457B),
                        .outline = 0,
                        .order = 310,
                        .box = {4.3f, 0.45f}};
// The rows end well above the button, with room for the descenders of every script.
const char* const kObjRedovi[] = {
    "Tap it to see it react.",      "Swipe across it to stretch it.",
    "Slap it, it won't mind!",      "Shake the phone and it drinks milk.",
    "Buttons play special tricks.", "Seven mini-games wait for you!"};
constexpr int kRedOSamaru = 2;  // the slap row
constexpr float kObjRedY = 0.16f, kObjRedKorak = 0.31f;
const TextDef kObjRed{
    .size = 0.27f, .color = kit::kInk, .outline = 0, .order = 310, .box = {4.3f, 0.3f}};
constexpr float kDaljeW = 2.4f, kDaljeH = kDaljeW * 180 / 440, kDaljeY = -2.2f;
const PictureDef kObjDaljePloca{.name = "DaljePloca",
                                .picture = "ui/base_pill_green.svg",
                                .pos = {0, kDaljeY, 0},
                                .size = {kDaljeW, kDaljeH},
                                .layer = kTekstMeni,
                                .order = 303};
const TextDef kObjDalje{.name = "Dalje",
                        .text = "OK, let's go!",
                        .pos = {0, kDaljeY + 0.04f * kDaljeH, 0},
                        .size = 0.38f,
                        .order = 311,
                        .box = {kDaljeW - 0.45f, kDaljeH * 0.55f}};

}  // namespace vurble::shell::layout
