#pragma once
// Where Spikes' scene puts its things (world units, y up): the layout table of the scene's
// builder (SpikesScene.cpp), the only file that includes it.
#include <string>
#include <vector>

#include "games/spikes/SpikesScene.h"
#include "localization/SceneKit.h"

namespace vurble::spikes::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

const std::string kArt = "games/spikes/";
const std::string kAnim = "games/spikes/spikes.anim";

// The background palette and the spikes' palette, in step: entry i of one goes with entry i of
// the other (a light wash behind, the same hue deep on the spikes). The blends run 1 -> 2 ...
// 23 -> 24, then 0 -> 1: entries 0, 1 and 24 are one colour, so no blend ever starts with a jump.
const std::vector<unsigned> kPozadina = {
    0xACDCEC, 0xACDCEC, 0xACCBEC, 0xACBBEC, 0xAEACEC, 0xBFACEC, 0xCFACEC, 0xE0ACEC, 0xECACE7,
    0xECACD6, 0xECACC6, 0xECACB5, 0xECB4AC, 0xECC4AC, 0xECD5AC, 0xECE5AC, 0xE1ECAC, 0xD1ECAC,
    0xC0ECAC, 0xB0ECAC, 0xACECB9, 0xACECCA, 0xACECDA, 0xACECEB, 0xACDCEC};
const std::vector<unsigned> kSpicevi = {
    0x2771A5, 0x2771A5, 0x2750A5, 0x272FA5, 0x4027A5, 0x6127A5, 0x8227A5, 0xA327A5, 0xA52787,
    0xA52766, 0xA52745, 0xA52A27, 0xA54B27, 0xA56C27, 0xA58D27, 0x9DA527, 0x7CA527, 0x5BA527,
    0x3AA527, 0x27A535, 0x27A556, 0x27A577, 0x27A598, 0x2792A5, 0x2771A5};

constexpr float kZKamere = -10;
constexpr float kDebljinaZida = 0.9f;
constexpr float kVisinaReda = 1.3f;  // the rows' pictures: a band and its spikes

// ---- camera and backdrop (a little see-through over the camera's colour)
constexpr Vec3 kKamera{0, kKameraY, kZKamere};
const PictureDef kBackdrop{.name = "Pozadina",
                           .picture = kArt + "backdrop.svg",
                           .pos = {0, 0, -kZKamere},
                           .size = {5.8f, 10.4f},
                           .color = {1, 1, 1, 0.9f}};

// ---- walls, spikes and rows, tinted with the spikes' palette
// A side wall at x = side * its centre, its picture turned on the right.
constexpr float kZidSredina = kZidX + kDebljinaZida / 2;
constexpr Vec2 kZidKutija{kDebljinaZida, 14};
const PictureDef kZid{.picture = kArt + "wall.svg", .size = {kDebljinaZida, 10.4f}, .order = 6};
// A spike slot: its base at the wall, pointing into the room (turned and pivoted on the right).
const PictureDef kSpic{
    .picture = kArt + "spike.svg", .size = {kDubinaSpica + 0.06f, kKorak * 0.92f}, .order = 5};
// The deadly part: most of the triangle, a little short of its tip and its two corners.
constexpr Vec2 kSpicKutija{kDubinaSpica - 0.1f, kKorak * 0.46f};
// A row of spikes the width of the room, solid from a little behind the tips outwards.
const PictureDef kRed{
    .picture = kArt + "row.svg", .size = {2 * kZidX + 0.2f, kVisinaReda}, .order = 6};
constexpr Vec2 kRedKutija{2 * kZidX, 3};
constexpr float kRedKutijaOdVrha = 0.12f + 1.5f;

// ---- the live score, behind the play
constexpr Vec3 kProgres{0, 0.9f, 0};
const PictureDef kProgresKrug{
    .name = "ProgresKrug", .picture = kArt + "score_disc.svg", .size = {2.9f, 2.9f}, .order = 2};
const TextDef kProgressTxt{.name = "ProgressTxt",
                           .text = "0",
                           .pos = {0, -0.08f, 0},
                           .size = 1.35f,
                           .color = {1, 1, 1, 0.95f},
                           .outline = 0,
                           .layer = "Default",
                           .order = 3};
const TextDef kProgresNaslov{.name = "ProgresNaslov",
                             .text = "Score",
                             .pos = {0, 1.85f, 0},
                             .size = 0.42f,
                             .outline = 5,
                             .layer = "Default",
                             .order = 3,
                             .box = {3.6f, 0.5f},
                             .twoLines = true};

// ---- the character: the pet's head with little fins, a quarter of the pet's size
constexpr float kRibaSkala = 0.25f;
const PictureDef kRiba[] = {
    {.name = "Rep",
     .picture = kArt + "tail_fin.svg",
     .pos = {-1.15f, -0.2f, 0},
     .size = {1.2f, 1.3f},
     .pivot = {0.9f, 0.5f},
     .order = 19},
    {.name = "PeraGore",
     .picture = kArt + "fin.svg",
     .pos = {-0.1f, 1.05f, 0},
     .size = {1.2f, 0.9f},
     .pivot = {0.3f, 0.1f},
     .order = 20},
    {.name = "UhoL",
     .picture = "pet/ear_l.svg",
     .pos = {-0.82f, 0.52f, 0},
     .size = {1.5f, 1.36f},
     .pivot = {0.76f, 0.184f},
     .order = 21},
    {.name = "UhoR",
     .picture = "pet/ear_r.svg",
     .pos = {0.82f, 0.52f, 0},
     .size = {1.5f, 1.36f},
     .pivot = {0.24f, 0.184f},
     .order = 21},
    {.name = "Glava", .picture = "pet/head.svg", .size = {2.64f, 2.62f}, .order = 22},
    {.name = "OkoL",
     .picture = "pet/eye_happy.svg",
     .pos = {-0.3f, -0.01f, 0},
     .size = {0.56f, 0.68f},
     .order = 23},
    {.name = "OkoR",
     .picture = "pet/eye_happy.svg",
     .pos = {0.6f, -0.01f, 0},
     .size = {0.56f, 0.68f},
     .order = 23},
    {.name = "Usta",
     .picture = "pet/mouth_laugh.svg",
     .pos = {0.15f, -0.77f, 0},
     .size = {0.84f, 0.64f},
     .pivot = {0.5f, 0.531f},
     .order = 23},
    {.name = "Pero",
     .picture = kArt + "fin.svg",
     .pos = {-0.2f, -0.45f, 0},
     .size = {1.1f, 0.85f},
     .pivot = {0.2f, 0.5f},
     .order = 24},
};
constexpr Vec3 kRepTacka{-1.9f, -0.2f, 0};  // where the bubbles come from

// ---- the explanation of the waiting state, under the character
constexpr Vec3 kObjasnjenje{0, -1.55f, 0};
const PictureDef kObjasnjenjePanel{.name = "ObjashnjenjePanel",
                                   .picture = "ui/panel_info.svg",
                                   .size = {3.9f, 1.55f},
                                   .order = 40};
const TextDef kObjasnjenjeTekst{.name = "ObjashnjenjeTekst",
                                .text = "Tap to bounce",
                                .pos = {0.46f, 0.02f, 0},
                                .size = 0.44f,
                                .color = kit::kInk,
                                .outline = 0,
                                .layer = "Default",
                                .order = 42,
                                .box = {2.3f, 1.0f},
                                .twoLines = true};
constexpr Vec3 kRuka{-1.25f, -0.05f, 0};
const PictureDef kRukaSlika{
    .name = "Ruka", .picture = "ui/tap_art.svg", .size = {1.05f, 0.91f}, .order = 41};

// ---- overlay: the pause button in the room's top-left corner, clear of the top row's tips
// and of the left wall's spikes
const ButtonDef kPauzaDugme{.name = "PauzaDugme",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {-1.2f, kVrhY - 0.52f - kKameraY, 0},
                            .size = 0.85f,
                            .order = 14};
// The boxes the pause screen's texts keep inside in every language.
constexpr Vec2 kPauzaNaslov{3.6f, 0.75f}, kPauzaNastavi{2.6f, 0.5f}, kPauzaDugmeTekst{1.9f, 0.5f};

// ---- the trail's bubbles (three sizes), the candy and the "+1" where it was taken
const PictureDef kMehur{.picture = kArt + "bubble.svg", .order = 9};
constexpr float kMehurNajmanji = 0.16f, kMehurKorak = 0.04f;
constexpr float kBombonicaKrug = 0.27f;
const PictureDef kBombonica{
    .name = "Slika", .picture = kArt + "candy.svg", .size = {0.72f, 0.5f}, .order = 8};
const TextDef kPlusJedan{.name = "Broj",
                         .text = "+1",
                         .size = 0.55f,
                         .color = Color::Hex(0xFFD23F),
                         .layer = "Default",
                         .order = 30};

// ---- sounds
const SoundDef kZidZvuk{.name = "ZidZvuk", .sound = "spikes/zid", .volume = 0.7f};
const SoundDef kTapZvuk{.name = "TapZvuk", .sound = "spikes/tap", .volume = 0.6f};
const SoundDef kBombonicaZvuk{.name = "BombonicaZvuk", .sound = "spikes/bombonica", .volume = 0.7f};
const SoundDef kGameOverZvuk{.name = "GameOverZvuk", .sound = "spikes/kraj", .volume = 0.9f};

}  // namespace vurble::spikes::layout
