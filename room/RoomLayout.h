#pragma once
// Where the room's scenes put their things (world units, y up; the pet's in pet units, the
// ground point between its feet at 0,0): the layout table of the room's builders
// (RoomScenes.cpp), the only file that includes it.
#include <string>
#include <vector>

#include "localization/SceneKit.h"

namespace vurble::room::layout {

using kit::PictureDef;
using kit::TextDef;

constexpr float kSirinaSveta = 1080.f / 128.f;  // the background covers screens up to 1080 wide
constexpr float kVisinaSveta = 10.f;
constexpr Vec3 kKamera{0, 0, -10};
const Color kKameraBoja = Color::Hex(0xFFE3B3);
const std::string kRekviziti = "room/rekviziti.anim";  // the props' clips

const PictureDef kPozadina{.name = "SobaMacke",
                           .picture = "room/room_bg",
                           .size = {kSirinaSveta, kVisinaSveta},
                           .order = 1};

// A touch zone of the pet: a trigger collider on its own object, under the holder that
// stretches (the zones follow the stretch but not the pet's jumps).
struct Zona {
  std::string name;
  Vec2 centar;
  Vec2 size;  // a circle's: its diameter twice
  bool krug = false;
};
const Zona kZone[] = {
    {"Levo", {-0.78f, 2.75f}, {0.96f, 1.9f}},     {"Sredina", {0, 2.85f}, {0.6f, 1.7f}},
    {"Desno", {0.78f, 2.75f}, {0.96f, 1.9f}},     {"Stomak", {0, 0.9f}, {1.4f, 1.4f}, true},
    {"NogeLevo", {-0.52f, 0.16f}, {0.95f, 0.5f}}, {"NogeDesno", {0.52f, 0.16f}, {0.95f, 0.5f}},
    {"RepColider", {1.65f, 1.55f}, {0.8f, 1.7f}},
};
// The tutorial's: the right side and the belly, and the feet it switches on when it asks
// for a tap on them.
const Zona kZoneTutorijala[] = {
    {"Desno", {0.78f, 2.75f}, {0.96f, 1.9f}},
    {"Stomak", {0, 0.9f}, {1.4f, 1.4f}, true},
};
const Zona kNogeTutorijala[] = {
    {"Noge", {-0.52f, 0.16f}, {0.95f, 0.5f}},
    {"Noge", {0.52f, 0.16f}, {0.95f, 0.5f}},
};

// Lengths of the reaction slots, the same as the pet's clips (assets/pet/macka.anim).
// Slot 13 is the pat that a slap becomes while slaps are switched off: a happy wag of the tail.
const std::vector<std::string> kTrigeri = {
    "Idle",      "Idle",     "Idle",      "Idle",       "Smeh",      "PrestaniSmeh", "Rep",
    "NogaDesna", "NogaLeva", "Idle",      "SamarDesno", "SamarLevo", "SamarPravo",   "Mazenje",
    "Grebe",     "Munja",    "Mleko",     "Aplauz",     "Stucanje",  "Truba",        "SvajpStrana",
    "Idle",      "Idle",     "SvajpGore", "Idle"};
const std::vector<float> kDuzine = {3.2f, 3.2f, 3.2f, 3.2f, 0.6f, 0.8f, 1.3f, 1.1f, 1.1f,
                                    3.2f, 1.2f, 1.2f, 1.2f, 1.6f, 2.6f, 1.6f, 2.0f, 4.0f,
                                    1.3f, 2.0f, 1.0f, 3.2f, 3.2f, 1.1f, 3.2f};

// ---- the props the controller's routines show, each hiding itself after a while

// The trumpet, held at the head.
constexpr Vec3 kTruba{0.1f, 0.36f, 0};
constexpr float kTrubaNagib = 14;  // degrees
const PictureDef kTrubaSlika{
    .picture = "room/trumpet", .size = {1.7f, 0.94f}, .pivot = {0.04f, 0.536f}, .order = 18};
constexpr float kTrubaTraje = 2.2f;

// A prop of pictures on a holder that its clip moves.
struct Rekvizit {
  std::string name;
  Vec3 pos;
  std::vector<PictureDef> slike;
  std::string clip;
  float traje;  // seconds shown
};
// The coconut falls from above the view onto the head; its picture stays upright (DeteSat).
const Rekvizit kKokos{.name = "Kokos",
                      .pos = {0.1f, 3.85f, 0},
                      .slike = {{.name = "KokosSlika",
                                 .picture = "room/coconut",
                                 .pos = {0, 5.5f, 0},
                                 .size = {0.72f, 0.72f},
                                 .order = 24}},
                      .clip = "KokosPada",
                      .traje = 1.8f};
const Rekvizit kBanana{
    .name = "Banana",
    .pos = {1.05f, 4.75f, 0},
    .slike = {{.name = "Iskre", .picture = "room/sparkles", .size = {2.4f, 1.7f}, .order = 22},
              {.name = "BananaSlika", .picture = "room/banana", .size = {1.1f, 0.8f}, .order = 23}},
    .clip = "BananaSkace",
    .traje = 4.2f};
// The hoop round the pet: its back half behind the body, its front half in front.
const Rekvizit kObruc{.name = "Obruc",
                      .pos = {0, 0.95f, 0},
                      .slike = {{.name = "ObrucZadnji",
                                 .picture = "room/hoop_back",
                                 .size = {3.3f, 0.97f},
                                 .order = 3},
                                {.name = "ObrucPrednji",
                                 .picture = "room/hoop_front",
                                 .size = {3.3f, 0.97f},
                                 .order = 13}},
                      .clip = "ObrucVrti",
                      .traje = 3.2f};
// The glass in front of the room, with the crack a slap leaves in it.
const Rekvizit kStaklo{.name = "StakloSve",
                       .pos = {0, 0, -3},
                       .slike = {{.name = "Staklo",
                                  .picture = "room/glass",
                                  .size = {kSirinaSveta, kVisinaSveta},
                                  .layer = "ispred",
                                  .order = 10},
                                 {.name = "Pukotina",
                                  .picture = "room/crack",
                                  .pos = {0.7f, 0.9f, 0},
                                  .size = {3.6f, 3.6f},
                                  .layer = "ispred",
                                  .order = 11}},
                       .clip = "StakloPuca",
                       .traje = 1.2f};

// The scratch marks on the glass while the pet scratches (its clip shows the holder): mark i
// is "room/scratch_<i+1>", drawn at order 5 + i.
constexpr Vec2 kGrebovi[] = {{-1.15f, 3.1f}, {0.95f, 2.7f}, {-0.8f, 1.2f}, {1.05f, 0.9f}};
const PictureDef kGreb{.size = {1.3f, 1.56f}, .layer = "ispred", .order = 5};

// The sleep letters of the bored reaction.
constexpr Vec3 kSpavanje{1.55f, 4.55f, 0};
const PictureDef kZzz{.name = "ZzzSlika", .picture = "room/zzz", .size = {1.3f, 1.3f}, .order = 25};
const std::string kZzzClip = "ZzzLebdi";

// The edge anchors, at the room's sides until they are placed.
constexpr Vec3 kLevaIvica{-2.8f, 0, 0}, kDesnaIvica{2.8f, 0, 0};

// ---- the tutorial

// The demonstrating hand: the fingertip is the object's position.
constexpr Vec3 kRuka{1.9f, -4.0f, -2};
const PictureDef kKrug{.name = "Krug",
                       .picture = "room/tap_ring",
                       .size = {0.8f, 0.8f},
                       .layer = "ispred",
                       .order = 59};
const PictureDef kRukaSlika{.name = "RukaSlika",
                            .picture = "room/hand",
                            .size = {1.19f, 1.4f},
                            .pivot = {0.37f, 0.95f},
                            .layer = "ispred",
                            .order = 60};

// The skip button, top right, anchored to the screen's edge.
constexpr Vec3 kSkipIvica{2.8f, 4.3f, -1};
constexpr Vec3 kSkip{-1.05f, 0, 0};
constexpr Vec2 kSkipVelicina{1.8f, 0.8f};
const PictureDef kSkipOsnova{
    .picture = "ui/base_pill_orange", .size = kSkipVelicina, .layer = "ispred", .order = 40};
const TextDef kSkipText{.name = "SkipText",
                        .text = "Skip",
                        .pos = {0, 0.02f, 0},
                        .size = 0.36f,
                        .font = "",
                        .layer = "ispred",
                        .order = 41};

// What the tutorial plays: the hand's triggers in the order of its steps, and the pet's.
const std::vector<std::string> kTrigeriRuke = {"SwipeGore", "SwipeDole", "SwipeLevo", "SwipeDesno",
                                               "Samar",     "TapRep",    "SamarLevo", "TapStomak",
                                               "TapNoge",   "Odmor"};
const std::vector<std::string> kTrigeriMacke = {"Rep", "SamarDesno", "SamarLevo", "Stucanje",
                                                "NogaDesna"};

}  // namespace vurble::room::layout
