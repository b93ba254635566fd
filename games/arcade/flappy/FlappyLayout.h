#pragma once
// Where Flappy's scene puts its things (world units, y up): the layout table of the scene's
// builder (FlappyScene.cpp), the only file that includes it.
#include <string>

#include "games/arcade/flappy/FlappyScene.h"
#include "localization/SceneKit.h"

namespace vurble::flappy::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

const std::string kArt = "games/arcade/flappy/";
const std::string kAnim = "games/arcade/flappy/flappy.anim";

// The play plane is z = 0. Poles span z -0.5..0.5; the ground and the ceiling lie just behind
// them (0.6..1.4) and the flyer reaches through both (-1.5..1.5): the flyer meets everything,
// while a pole and the ground, both without a body, never meet each other.
constexpr float kDubinaPtice = 3;
constexpr float kZGranica = 1;
constexpr float kDubinaGranica = 0.8f;
constexpr float kDubinaBandere = 1;
constexpr float kZKamere = -10;

// ---- camera, sky and the two scrolling layers under it
constexpr Vec3 kKamera{1.2f, kKameraY, kZKamere};
const Color kNeboBoja = Color::Hex(0x7CC8FF);
constexpr float kPomakKamere = 1.2f;  // how far the camera keeps ahead of the flyer
const PictureDef kNebo{
    .name = "Nebo", .picture = kArt + "sky.svg", .size = {10, 10.4f}, .layer = "IzaSvega"};
constexpr float kSirinaPloce = 6;  // width of a scrolling tile
constexpr int kPloca = 4;          // tiles per layer: they cover -9..15 around the camera
constexpr float kPreklop = 0.02f;  // tiles overlap a little, so no seam shows between them
// A tile's x is set per tile; the ground's grass line is 0.14 below the top of its tile, the
// ceiling's scallops reach 0.1 below its bottom edge.
const PictureDef kBrda{.name = "Brda",
                       .picture = kArt + "far.svg",
                       .pos = {0, -0.2f, 0},
                       .size = {kSirinaPloce + kPreklop, 9.6f},
                       .layer = "IzaSvega",
                       .order = 1};
const PictureDef kTlo{.name = "Tlo",
                      .picture = kArt + "ground.svg",
                      .pos = {0, kTloY + 0.14f - kKameraY, 0},
                      .size = {kSirinaPloce + kPreklop, 1.4f},
                      .pivot = {0.5f, 1},
                      .order = 10};
const PictureDef kPlafon{.name = "Plafon",
                         .picture = kArt + "ceiling.svg",
                         .pos = {0, kPlafonY - 0.1f - kKameraY, 0},
                         .size = {kSirinaPloce + kPreklop, 0.6f},
                         .pivot = {0.5f, 0},
                         .order = 10};
// The deadly ground and ceiling: 40 wide, 4 deep beyond the edge.
constexpr float kSirinaGranice = 40, kDubinaIzaGranice = 4;

// ---- a pole: two posts 9 long around its gap
constexpr float kVisinaStuba = 9;
const PictureDef kGore{.name = "Gore",
                       .picture = kArt + "pole_top.svg",
                       .pos = {0, kProcep / 2, 0},
                       .size = {1.3f, kVisinaStuba},
                       .pivot = {0.5f, 0},
                       .order = 5};
const PictureDef kDole{.name = "Dole",
                       .picture = kArt + "pole_bottom.svg",
                       .pos = {0, -kProcep / 2, 0},
                       .size = {1.3f, kVisinaStuba},
                       .pivot = {0.5f, 1},
                       .order = 5};
constexpr float kSirinaStuba = 1.1f;  // of a post's collider

// ---- the flyer: a body with the pet's head on wings
constexpr float kPoluprecnikPtice = 0.33f;
constexpr Vec2 kTeziste{0, -0.02f};  // of its collider
constexpr float kSkalaSlike = 0.3f;
const PictureDef kKriloL{.name = "KriloL",
                         .picture = kArt + "wing.svg",
                         .pos = {-0.95f, -0.25f, 0},
                         .size = {1.7f, 1.3f},
                         .pivot = {0.92f, 0.3f},
                         .order = 20};
const PictureDef kKriloD{.name = "KriloD",
                         .picture = kArt + "wing.svg",
                         .pos = {0.95f, -0.25f, 0},
                         .size = {1.7f, 1.3f},
                         .pivot = {0.08f, 0.3f},
                         .order = 20,
                         .flipX = true};
constexpr int kGlava = 21;  // the pet's head, in front of the wings

// ---- overlay: live score, pause button, tap hint
const PictureDef kBrojPloca{.name = "BrojPloca",
                            .picture = kArt + "score_badge.svg",
                            .pos = {0, 3.95f, 0},
                            .size = {1.9f, 1.2f},
                            .layer = kit::kMenuLayer,
                            .order = 10};
const TextDef kBroj{.name = "Broj", .text = "0", .pos = {0, 3.95f, 0}, .size = 0.95f, .order = 12};
const ButtonDef kPauzaDugme{.name = "PauzaDugme",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {2.15f, 4.25f, 0},
                            .size = 0.95f,
                            .order = 14};
constexpr Vec3 kUputstvo{0.55f, -0.9f, 0};
const PictureDef kUputstvoRuka{.name = "UputstvoRuka",
                               .picture = "ui/tap_art.svg",
                               .size = {1.6f, 1.39f},
                               .layer = kit::kMenuLayer,
                               .order = 11};

// ---- the countdown after Resume
constexpr Vec3 kOdbrojavanje{0, 1.3f, 0};
const TextDef kOdbrojavanjeBroj{.name = "OdbrojavanjeBroj",
                                .text = "3",
                                .size = 2.2f,
                                .color = Color::Hex(0xFFD23F),
                                .outline = 12,
                                .order = 80};

// ---- the control's sounds
const SoundDef kKlikZvuk{.name = "KlikZvuk", .sound = "flappy/klik", .volume = 0.8f};
const SoundDef kGameOverZvuk{.name = "GameOverZvuk", .sound = "flappy/kraj", .volume = 0.9f};
const SoundDef kBonusZvuk{.name = "BonusZvuk", .sound = "flappy/bonus", .volume = 0.7f};

}  // namespace vurble::flappy::layout
