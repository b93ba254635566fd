/*
 * Gives the scene's pictures, texts, sounds, colliders and triggers their places, sizes and draw
 * orders as constants. The road and hills hang from kTloY, so moving the ground moves them
 * together, while the parts of a figure are measured from its own feet. On the menu layer the
 * orders form steps: score at 10 to 12, dimming at 60, panel at 61, pictures at 65 and 66,
 * explanation texts at 70. The x values of the two half panels are written for the right side,
 * apart from the dimming, and change sign for the left.
 */
#pragma once
// Where Watch out's scene puts its things (world units, y up): the layout table of the scene's
// builder (WatchOutScene.cpp), the only file that includes it.
#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/watchout/WatchOut.h"
#include "games/arcade/watchout/WatchOutScene.h"
#include "localization/SceneKit.h"

namespace vurble::watchout::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

// Has to stay above the pictures: constants built at run time are set up in the order they are
// written, so a picture placed before this string would join its path from a string that does not
// exist yet. The same goes for kBoje, whose first colour the hills and road take.
const std::string kArt = "games/arcade/watchout/";
const std::string kAnim = "games/arcade/watchout/watchout.anim";

// The eight colours of the road and the hills, from the first.
const Color kBoje[kBoja] = {Color::Hex(0xA8E06B), Color::Hex(0xFFD23F), Color::Hex(0xFF9F1C),
                            Color::Hex(0xFF9EC4), Color::Hex(0xC39BFF), Color::Hex(0x7FC4FF),
                            Color::Hex(0x3DCCC0), Color::Hex(0xFF8A80)};

// ---- camera, skies, hills and road
const Color kNebo = Color::Hex(0xBFE9FF);
const PictureDef kPrvaPozadina{.name = "PrvaPozadina",
                               .picture = kArt + "sky_day.svg",
                               .pos = {0, 0, 10},
                               .size = {6, 10.4f},
                               .layer = "IzaSvega"};
// Same place, size and layer as the day sky, so only one of the two should be active at a time;
// the scene starts with this one off.
const PictureDef kDrugaPozadina{.name = "DrugaPozadina",
                                .picture = kArt + "sky_night.svg",
                                .pos = {0, 0, 10},
                                .size = {6, 10.4f},
                                .layer = "IzaSvega"};
// Pivot y 0 puts the position at the bottom edge: with kTloY at -1.5 the strip runs from -2.1 up
// to 0.9. Its foot lies below the road's upper edge at -1.4, so no gap opens between hills and
// road.
const PictureDef kSivo2{.name = "Sivo2",
                        .picture = kArt + "hills_far.svg",
                        .pos = {0, kTloY - 0.6f, 1},
                        .size = {6.2f, 3},
                        .pivot = {0.5f, 0},
                        .layer = "Zadnji",
                        .order = 1,
                        .color = kBoje[0]};
const PictureDef kBelo2{.name = "Belo2",
                        .picture = kArt + "hills_near.svg",
                        .pos = {0, kTloY - 0.9f, 1},
                        .size = {6.2f, 3},
                        .pivot = {0.5f, 0},
                        .layer = "Zadnji",
                        .order = 2,
                        .color = kBoje[0]};
// Pivot y 1 hangs the picture from its top edge, from -1.8 down to -5.4.
const PictureDef kSivo{.name = "Sivo",
                       .picture = kArt + "road_body.svg",
                       .pos = {0, kTloY - 0.3f, 1},
                       .size = {6.2f, 3.6f},
                       .pivot = {0.5f, 1},
                       .order = 10,
                       .color = kBoje[0]};
// Runs from -1.4 down to -2.0 and so covers the upper 0.2 of the road body, with order 11 in front
// of 10. A height under 0.4 would open a gap above the body.
const PictureDef kBelo{.name = "Belo",
                       .picture = kArt + "road_top.svg",
                       .pos = {0, kTloY + 0.1f, 1},
                       .size = {6.2f, 0.6f},
                       .pivot = {0.5f, 1},
                       .order = 11,
                       .color = kBoje[0]};

// ---- the figures: a big one ("Veliki...", facing the middle) or the pet with its trigger
const PictureDef kVeliki{.name = "Slika",
                         .picture = kArt + "veliki.svg",
                         .size = {1.6f, 1.5f},
                         .pivot = {0.5f, 0},
                         .order = 30};
// Size and centre, counted from the feet: 0.02 to 1.22 of a picture 1.5 high, and 0.6 to each side
// of one 1.6 wide. The pictures can overlap a little before the colliders meet.
constexpr Vec2 kVelikiKutija{1.2f, 1.2f}, kVelikiTeziste{0, 0.62f};
constexpr float kMaliSkala = 0.29f;
constexpr int kMali = 30;
constexpr Vec3 kMaliOkidac{0, 0.55f, 0};
// Around height 0.55 the circle spans 0.22 to 0.88. When the figures pass through each other's x,
// the small one clears a standing big one once lifted more than 1.0 (1.22 - 0.22), and the big one
// clears a standing small one above 0.86 (0.88 - 0.02). Weigh any change here or in the box
// against the height of the jump clip.
constexpr float kMaliPoluprecnik = 0.33f;
constexpr Vec3 kEfekat{0, 1.5f, 0};
const PictureDef kZvezde{
    .name = "Zvezde", .picture = "room/stars.svg", .size = {1.3f, 0.47f}, .order = 45};
// The triggers beyond the screen's edges that send a figure back.
constexpr float kOpetX = 4.4f;
constexpr Vec2 kOpetKutija{1, 6};
// Order 44 draws it over both figures (30) but under the dizzy stars (45).
const PictureDef kUdarac{
    .name = "UdaracSlika", .picture = "room/pow.svg", .size = {1.5f, 1.5f}, .order = 44};

// ---- overlay: score and pause; the score under the dimming of the explanation and the screens
const PictureDef kBrojkaPloca{.name = "BrojkaPloca",
                              .picture = kArt + "score_badge.svg",
                              .pos = {0, 3.95f, 0},
                              .size = {1.9f, 1.2f},
                              .layer = kit::kMenuLayer,
                              .order = 10};
const TextDef kBrojka{.name = "Brojka",
                      .text = "0",
                      .pos = {0, 3.98f, 0},
                      .size = 0.95f,
                      .layer = kit::kMenuLayer,
                      .order = 12};
const ButtonDef kPauzaDugme{.name = "PauzaDugme",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {2.15f, 4.25f, 0},
                            .size = 0.95f,
                            .order = 14};

// ---- the explanation: the middle panel, the two halves to tap, and the start prompt
const PictureDef kSredinaZatamnjenje{.name = "SredinaZatamnjenje",
                                     .picture = "ui/dim.svg",
                                     .size = {14, 14},
                                     .layer = kit::kMenuLayer,
                                     .order = 60};
// Spans -0.75 to 4.15 in height. The title, figures and text are siblings of the panel, not its
// children, so moving it means moving them too.
const PictureDef kSredinaPanel{.name = "SredinaPanel",
                               .picture = "ui/panel_info.svg",
                               .pos = {0, 1.7f, 0},
                               .size = {4.6f, 4.9f},
                               .layer = kit::kMenuLayer,
                               .order = 61};
const arcade::LokalniTekst kSredinaNaslov{.tekst = {.name = "SredinaNaslov",
                                                    .text = "Watch out",
                                                    .pos = {0, 3.63f, 0},
                                                    .size = 0.58f,
                                                    .order = 70,
                                                    .box = {3.6f, 0.7f}},
                                          .porodica = "Mini2Lokalizacija/",
                                          .nastavak = "Mini2",
                                          .unos = 11};
// The row reads from left to right without overlap: this picture ends at x 0, the arrow takes
// 0.075 to 0.825, and the pet stands at 1.35.
const PictureDef kSredinaVeliki{.name = "SredinaVeliki",
                                .picture = kArt + "veliki.svg",
                                .pos = {-0.8f, 2.05f, 0},
                                .size = {1.6f, 1.5f},
                                .layer = kit::kMenuLayer,
                                .order = 65};
const PictureDef kSredinaStrelica{.name = "SredinaStrelica",
                                  .picture = kArt + "arrow.svg",
                                  .pos = {0.45f, 2.05f, 0},
                                  .size = {0.75f, 0.6f},
                                  .layer = kit::kMenuLayer,
                                  .order = 65};
constexpr Vec3 kSredinaMali{1.35f, 1.42f, 0};
constexpr float kSredinaMaliSkala = 0.27f;
constexpr int kSredinaMaliRed = 65;
const arcade::LokalniTekst kSredinaTekst{
    .tekst = {.name = "SredinaTekst",
              .text = "Don't let the big one catch the little one!",
              .pos = {0, 0.55f, 0},
              .size = 0.36f,
              .color = kit::kInk,
              .outline = 0,
              .order = 70,
              .box = {3.9f, 1.0f},
              .twoLines = true},
    .porodica = "MiniGames/",
    .nastavak = "Interfejs",
    .unos = kUnosSredina};
// A half's panel; its pictures and text are placed with the half's side (+1 right, -1 left).
struct Strana {
  // Also the start of the names of the panel's parts, as in "PanelDesnoRuka".
  std::string name;
  // Picks the sign of x, and must agree with the side named in the text and its entry.
  bool desna;
  int unos;
  // The English words the label is created with, before it is tied to the entry.
  std::string tekst;
};
const Strana kStrane[] = {
    {"PanelDesno", true, kUnosDesno, "Tap the right side to jump on the right!"},
    {"PanelLevo", false, kUnosLevo, "Tap the left side to jump on the left!"}};
// The other half dims: the bright half is the one to tap.
const PictureDef kStranaZatamnjenje{.name = "Zatamnjenje",
                                    .picture = "ui/dim.svg",
                                    .pos = {-2.9f, 0, 0},  // x times the side
                                    .size = {5.8f, 14},
                                    .layer = kit::kMenuLayer,
                                    .order = 60};
constexpr Vec3 kStranaRuka{1.4f, 1.1f, 0};  // x times the side
const PictureDef kStranaRukaSlika{.name = "RukaSlika",
                                  .picture = "ui/tap_art.svg",
                                  .size = {1.3f, 1.13f},
                                  .layer = kit::kMenuLayer,
                                  .order = 66};
// A box 2.4 wide around 1.4 keeps the words between x 0.2 and 2.6, inside the bright half. Text
// and entry are left out because they come from the Strana.
const arcade::LokalniTekst kStranaTekst{.tekst = {.name = "Tekst",
                                                  .pos = {1.4f, 2.6f, 0},  // x times the side
                                                  .size = 0.36f,
                                                  .order = 70,
                                                  .box = {2.4f, 1.1f},
                                                  .twoLines = true},
                                        .porodica = "MiniGames/",
                                        .nastavak = "Interfejs"};
constexpr Vec3 kTapRuka{0, 1.6f, 0};
const PictureDef kTapRukaSlika{.name = "TapRukaSlika",
                               .picture = "ui/tap_art.svg",
                               .size = {1.5f, 1.3f},
                               .layer = kit::kMenuLayer,
                               .order = 66};
const TextDef kTapTekst{.name = "TapTekst",
                        .text = "Tap to start",
                        .pos = {0, 2.8f, 0},
                        .order = 70,
                        .box = {4.6f, 0.7f}};

// ---- the control's sounds
const SoundDef kGameOverZvuk{.name = "GameOverZvuk", .sound = "watch/kraj", .volume = 0.9f};
// The sound id must match the one given to SoundBank::Register in RegisterWatchOutSounds.
const SoundDef kJumpZvuk{.name = "JumpZvuk", .sound = "watch/skok", .volume = 0.7f};

}  // namespace vurble::watchout::layout
