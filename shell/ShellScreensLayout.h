/*
 * Describes the pictures, texts and buttons as constants that the builders turn into objects under
 * a screen's root. Positions are offsets from that root and mark the middle of a thing, so a
 * number and its plate share one position. The order values stack them: dim picture 100, card 101,
 * plates 102, buttons 103, texts 110. Entries are placed to fit one another, so a card and its
 * contents have to move by the same amount.
 */
#pragma once
// Where the shared end and pause screens put their things (the screens' own units, y up): the
// layout table of their builders (ShellScreens.cpp), the only file that includes it.
#include "localization/SceneKit.h"

namespace vurble::shell::screens {

using kit::ButtonDef;
using kit::PictureDef;
using kit::TextDef;

// Has to stay above the tables: the picture entries copy it while the file's objects are set up
// from top to bottom.
const std::string kMeni = kit::kMenuLayer;
const Color kTamna = Color::Hex(0x2B2140);

// ---- the end screen: the card, the score and the best on their plates, three buttons
const PictureDef kKrajZatamnjenje{.name = "KrajZatamnjenje",
                                  .picture = "ui/dim.svg",
                                  .size = {14, 14},
                                  .layer = kMeni,
                                  .order = 100};
// Spans y from -2.625 to 3.325 (0.35 plus or minus half of 5.95) and x from -2.35 to 2.35; the
// entries below are placed to stay inside.
const PictureDef kKrajPanel{.name = "KrajPanel",
                            .picture = "ui/panel_end.svg",
                            .pos = {0, 0.35f, 0},
                            .size = {4.7f, 5.95f},
                            .layer = kMeni,
                            .order = 101};
// The title's box is 0.75 high, so around 2.93 it reaches up to 3.305, just under the card's top
// edge.
const TextDef kKrajNaslov{
    .name = "KrajNaslov", .text = "Game Over", .pos = {0, 2.93f, 0}, .size = 0.62f, .order = 110};
const PictureDef kKrajSkorPloca{.name = "KrajSkorPloca",
                                .picture = "ui/score_plate.svg",
                                .pos = {0, 1.05f, 0},
                                .size = {3.3f, 0.94f},
                                .layer = kMeni,
                                .order = 102};
// Sits 0.87 above the middle of its plate, whose top edge is at 1.05 + 0.47 = 1.52.
const TextDef kKrajSkorNaslov{.name = "KrajSkorNaslov",
                              .text = "Score",
                              .pos = {0, 1.92f, 0},
                              .size = 0.42f,
                              .color = kTamna,
                              .outline = 0,
                              .order = 110};
const TextDef kKrajSkor{.name = "KrajSkor",
                        .text = "0",
                        .pos = {0, 1.05f, 0},
                        .size = 0.66f,
                        .color = Color::Hex(0xFF9F1C),
                        .order = 110};
// The best block repeats the score block 1.6 lower: the plate goes from 1.05 to -0.55 and the
// label from 1.92 to 0.32. Change both blocks together to keep them alike.
const PictureDef kKrajNajboljiPloca{.name = "KrajNajboljiPloca",
                                    .picture = "ui/score_plate.svg",
                                    .pos = {0, -0.55f, 0},
                                    .size = {3.3f, 0.94f},
                                    .layer = kMeni,
                                    .order = 102};
const TextDef kKrajNajboljiNaslov{.name = "KrajNajboljiNaslov",
                                  .text = "Best",
                                  .pos = {0, 0.32f, 0},
                                  .size = 0.42f,
                                  .color = kTamna,
                                  .outline = 0,
                                  .order = 110};
const TextDef kKrajNajbolji{.name = "KrajNajbolji",
                            .text = "0",
                            .pos = {0, -0.55f, 0},
                            .size = 0.66f,
                            .color = Color::Hex(0x2EC4B6),
                            .order = 110};
// The boxes the titles keep inside, in the screen's local units: the title on the banner.
constexpr Vec2 kKrajNaslovKutija{3.3f, 0.75f}, kKrajNatpisKutija{3.9f, 0.55f};
// The builder loops over this array, so an added entry becomes a button without further code. With
// diameter 1.2 and centres 1.45 apart, neighbours leave a gap of 0.25 and the outer edges reach
// 2.05, inside the card's 2.35.
const ButtonDef kKrajDugmad[] = {{.name = "Restart",
                                  .colour = "green",
                                  .icon = "restart",
                                  .pos = {-1.45f, -1.85f, 0},
                                  .size = 1.2f,
                                  .order = 103},
                                 {.name = "LeaderBoardSve",
                                  .colour = "yellow",
                                  .icon = "leaderboard",
                                  .pos = {0, -1.85f, 0},
                                  .size = 1.2f,
                                  .order = 103},
                                 {.name = "Quit",
                                  .colour = "orange",
                                  .icon = "home",
                                  .pos = {1.45f, -1.85f, 0},
                                  .size = 1.2f,
                                  .order = 103}};

// ---- the pause screen: the card, resume, restart and quit with their words under them
const PictureDef kPauzaZatamnjenje{.name = "PauzaZatamnjenje",
                                   .picture = "ui/dim.svg",
                                   .size = {14, 14},
                                   .layer = kMeni,
                                   .order = 100};
// As large as the end card but centred 0.15 lower, so it spans y from -2.775 to 3.175.
const PictureDef kPauzaPanel{.name = "PauzaPanel",
                             .picture = "ui/panel_pause.svg",
                             .pos = {0, 0.2f, 0},
                             .size = {4.7f, 5.95f},
                             .layer = kMeni,
                             .order = 101};
// Lies 0.395 below the card's top, the same distance as on the end card. The pause builder loads
// no translations, so a game that wants other words sets them through the PauseScreen pointers.
const TextDef kPauzaNaslov{
    .name = "PauzaNaslov", .text = "Paused", .pos = {0, 2.78f, 0}, .size = 0.62f, .order = 110};
// The lower edge is at 0.85 - 0.9 = -0.05, which leaves room for the word at -0.3.
const ButtonDef kResume{.name = "Resume",
                        .colour = "green",
                        .icon = "play",
                        .pos = {0, 0.85f, 0},
                        .size = 1.8f,
                        .order = 103};
const TextDef kNastavi{.name = "PauzaNastaviTekst",
                       .text = "Resume",
                       .pos = {0, -0.3f, 0},
                       .size = 0.4f,
                       .order = 110};
// Mirrors Quit about x = 0. The lower edge is at -1.9 and the word below it at -2.08 shares the
// button's x, so move the two together.
const ButtonDef kRestart{.name = "Restart",
                         .colour = "blue",
                         .icon = "restart",
                         .pos = {-1.05f, -1.3f, 0},
                         .size = 1.2f,
                         .order = 103};
const TextDef kPonovo{.name = "PauzaPonovoTekst",
                      .text = "Restart",
                      .pos = {-1.05f, -2.08f, 0},
                      .size = 0.34f,
                      .order = 110};
const ButtonDef kQuit{.name = "Quit",
                      .colour = "orange",
                      .icon = "home",
                      .pos = {1.05f, -1.3f, 0},
                      .size = 1.2f,
                      .order = 103};
const TextDef kIzlaz{.name = "PauzaIzlazTekst",
                     .text = "Quit",
                     .pos = {1.05f, -2.08f, 0},
                     .size = 0.34f,
                     .order = 110};

// ---- the close button that returns to the room
const ButtonDef kZatvori{.name = "xDugme", .colour = "red", .icon = "close", .order = 120};

}  // namespace vurble::shell::screens
