#pragma once
// Where Jump's scene puts its things (world units, y up): the layout table of the scene's builder
// (JumpScene.cpp), the only file that includes it.
#include <array>
#include <string>

#include "games/jump/JumpScene.h"
#include "games/jump/Pudla.h"
#include "localization/SceneKit.h"

namespace vurble::jump::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

const std::string kArt = "games/jump/";
const std::string kAnim = "games/jump/jump.anim";
constexpr float kZKamere = -10;
constexpr int kSlojMagneta = 9, kSlojKoski = 8;  // the magnet's field meets only the bones

// ---- camera, sky, far layer and clouds
constexpr Vec3 kKamera{0, kPocetakY + 0.5f, kZKamere};
const Color kNeboBoja = Color::Hex(0x8FD0FF);
const PictureDef kNebo{
    .name = "Nebo", .picture = kArt + "sky.svg", .size = {6, 10.4f}, .layer = "IzaSvega"};
// The far layer: five groups 20 apart, a balloon (every third a star) at the group's side and a
// star higher up at the other side. A group goes up once its highest picture has left the view,
// so none of it is seen jumping away.
constexpr int kDalekih = 5;
constexpr float kDalekoPrvi = -3, kDalekoRazmak = 20;
constexpr float kDalekoLevo = -1.5f, kDalekoDesno = 1.4f;
constexpr float kZvezdaPreko = -0.8f;  // the star's x: the balloon's times this
const PictureDef kBalon{.name = "Balon",
                        .picture = kArt + "far_balloon.svg",
                        .pos = {0, 4, 0},
                        .size = {0.7f, 1.05f},
                        .layer = "IzaSvega",
                        .order = 2};
const std::string kBalonZvezda = kArt + "far_star.svg";
const PictureDef kZvezda{.name = "Zvezda",
                         .picture = kArt + "far_star.svg",
                         .pos = {0, 12, 0},
                         .size = {0.5f, 0.5f},
                         .layer = "IzaSvega",
                         .order = 2};
// Clouds in the world: eight groups 12.5 apart, recycled 100 units up; a cloud at
// +-(1.2 + 0.3 (i % 3)), alternately left and right, and a small one higher at the other side.
constexpr int kOblaka = 8;
constexpr float kOblakPrvi = -1, kOblakRazmak = 12.5f;
constexpr float kOblakX = 1.2f, kOblakKorak = 0.3f;
constexpr float kMaliOblakPreko = -1.1f;  // the small cloud's x: the cloud's times this
const PictureDef kOblak{.name = "Oblak",
                        .picture = kArt + "cloud.svg",
                        .size = {2.2f, 1.0f},
                        .layer = "Zadnji",
                        .order = 1};
const PictureDef kOblakMali{.name = "OblakMali",
                            .picture = kArt + "cloud.svg",
                            .pos = {0, 5.5f, 0},
                            .size = {1.4f, 0.64f},
                            .layer = "Zadnji",
                            .order = 1};

// ---- the jumper: its box, the pet it carries, and the gear of the power-ups
constexpr Vec2 kKutija{0.5f, 1.0f}, kKutijaTeziste{0, -0.1f};
constexpr float kPasSkala = 0.24f;
constexpr Vec3 kPas{0, -0.62f, 0};
constexpr int kPasRed = 30;  // the pet's parts are drawn from this order on
// The pet's rig (assets/pet), standing with its feet at its origin: each part under the one
// `roditelj` names (-1 the pet itself).
struct DeoPsa {
  int roditelj;
  PictureDef slika;
};
inline PictureDef Deo(const char* name, const char* picture, Vec2 pos, Vec2 size, Vec2 pivot,
                      int order) {
  return {.name = name,
          .picture = std::string("pet/") + picture + ".svg",
          .pos = {pos.x, pos.y, 0},
          .size = size,
          .pivot = pivot,
          .order = kPasRed + order};
}
const DeoPsa kPsa[] = {
    {-1, Deo("Rep", "tail", {0.92f, 0.66f}, {1.8f, 2.2f}, {0.144f, 0.109f}, 2)},
    {-1, Deo("NogaL", "foot_l", {-0.52f, 0.16f}, {1.04f, 0.6f}, {0.519f, 0.5f}, 6)},
    {-1, Deo("NogaR", "foot_r", {0.52f, 0.16f}, {1.04f, 0.6f}, {0.481f, 0.5f}, 6)},
    {-1, Deo("Telo", "body", {0, 0.14f}, {2.52f, 2.32f}, {0.5f, 0.043f}, 8)},
    {3, Deo("RukaL", "arm_l", {-0.92f, 1.56f}, {0.8f, 1.16f}, {0.825f, 0.776f}, 12)},
    {3, Deo("RukaR", "arm_r", {0.92f, 1.56f}, {0.8f, 1.16f}, {0.175f, 0.776f}, 12)},
    {3, Deo("Glava", "head", {0, 1.66f}, {2.64f, 2.62f}, {0.5f, 0.069f}, 14)},
    {6, Deo("UhoL", "ear_l", {-0.82f, 1.65f}, {1.5f, 1.36f}, {0.76f, 0.184f}, 13)},
    {6, Deo("UhoR", "ear_r", {0.82f, 1.65f}, {1.5f, 1.36f}, {0.24f, 0.184f}, 13)},
    {6, Deo("OkoL", "eye_happy", {-0.45f, 1.12f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 16)},
    {6, Deo("OkoR", "eye_happy", {0.45f, 1.12f}, {0.56f, 0.68f}, {0.5f, 0.5f}, 16)},
    {6, Deo("Usta", "mouth_laugh", {0, 0.36f}, {0.84f, 0.64f}, {0.5f, 0.531f}, 16)},
};
const PictureDef kElisaGame{.name = "ElisaGame",
                            .picture = kArt + "elisa.svg",
                            .pos = {0, 0.55f, 0},
                            .size = {0.9f, 0.55f},
                            .order = 50};
const PictureDef kRaketaLedja{.name = "Raketa",
                              .picture = kArt + "raketa_ledja.svg",
                              .pos = {0.52f, -0.05f, 0},
                              .size = {0.52f, 0.94f},
                              .order = 29};
const PictureDef kPlamen{.name = "Plamen",
                         .picture = kArt + "plamen.svg",
                         .pos = {0.52f, -0.68f, 0},
                         .size = {0.34f, 0.6f},
                         .pivot = {0.5f, 1},
                         .order = 28};
const PictureDef kStit{.name = "Stit",
                       .picture = kArt + "stit_mehur.svg",
                       .pos = {0, -0.05f, 0},
                       .size = {1.5f, 1.5f},
                       .order = 52};
const PictureDef kMagnetEff{.name = "MagnetEff",
                            .picture = kArt + "magnet_eff.svg",
                            .pos = {0, -0.05f, 0},
                            .size = {1.9f, 1.9f},
                            .order = 27};
constexpr float kMagnetPolje = 2.6f;  // the radius the magnet pulls bones from
const PictureDef kDupliEff{.name = "DupliEff",
                           .picture = kArt + "dupli_eff.svg",
                           .pos = {0.45f, 0.6f, 0},
                           .size = {0.6f, 0.42f},
                           .order = 53};
const PictureDef kHoverManja{.name = "HoverManja",
                             .picture = kArt + "hover.svg",
                             .pos = {0, -0.7f, 0},
                             .size = {1.2f, 0.5f},
                             .order = 26};
// The jumper's sounds, by the indices of Pudla::Zvuci.
const SoundDef kZvuci[kBrojZvukova] = {
    {.name = "Zvuk0", .sound = "jump/elisa", .volume = 0.5f},
    {.name = "Zvuk1", .sound = "jump/feder", .volume = 0.7f},
    {.name = "Zvuk2", .sound = "jump/raketa", .volume = 0.5f},
    {.name = "Zvuk3", .sound = "jump/skok", .volume = 0.55f},
    {.name = "Zvuk4", .sound = "jump/odskocna", .volume = 0.7f},
    {.name = "Zvuk5", .sound = "jump/pokupio", .volume = 0.6f},
    {.name = "Zvuk6", .sound = "jump/smrt", .volume = 0.8f},
    {.name = "Zvuk7", .sound = "jump/lazna", .volume = 0.6f},
};

// ---- the kill zone: 6 below the camera; its top half a unit below that, out of view
constexpr float kKrajIspod = 6;
constexpr Vec2 kKrajKutija{30, 2}, kKrajTeziste{0, -1.5f};

// ---- pick-ups: a pool each, of triggers named as the jumper knows them, with their picture
struct Pomoc {
  std::string pool;
  int broj;
  std::string naziv;
  PictureDef slika;
  Vec2 kutija;
  Vec2 teziste;
  const char* kontroler;  // its animation controller in jump.anim, or none
};
inline PictureDef SlikaPomoci(const char* picture, Vec2 size) {
  return {.name = "Slika", .picture = kArt + picture, .size = size, .order = 14};
}
const Pomoc kPomoci[] = {
    {"FederiSve",
     kFedera,
     "Feder",
     SlikaPomoci("feder.svg", {0.42f, 0.36f}),
     {0.42f, 0.2f},
     {0, 0.05f},
     "Feder"},
    {"TrampolineSve",
     kTrampolina,
     "Odskocna",
     SlikaPomoci("trampolina.svg", {0.8f, 0.36f}),
     {0.76f, 0.2f},
     {0, 0.05f},
     "Odskocna"},
    {"EliseSve",
     kElisa,
     "Elisa",
     SlikaPomoci("elisa.svg", {0.62f, 0.38f}),
     {0.6f, 0.4f},
     {0, 0},
     nullptr},
    {"RaketeSve",
     kRaketa,
     "Raketa",
     SlikaPomoci("raketa.svg", {0.42f, 0.74f}),
     {0.42f, 0.7f},
     {0, 0},
     nullptr},
    {"DupliPoeniSve",
     kDuplih,
     "DupliPoeni",
     SlikaPomoci("dupli.svg", {0.5f, 0.5f}),
     {0.5f, 0.5f},
     {0, 0},
     nullptr},
    {"StitoviSve",
     kStitova,
     "Stit",
     SlikaPomoci("stit.svg", {0.48f, 0.54f}),
     {0.5f, 0.5f},
     {0, 0},
     nullptr},
    {"MagnetiSve",
     kMagneta,
     "Magnet",
     SlikaPomoci("magnet.svg", {0.5f, 0.5f}),
     {0.5f, 0.5f},
     {0, 0},
     nullptr},
};
constexpr Vec2 kMonsterKutija{0.8f, 0.7f};
const PictureDef kMonster{
    .name = "Slika", .picture = kArt + "monster.svg", .size = {1.0f, 0.86f}, .order = 15};
// Bones alternate left and right, 9 apart from y 4.
constexpr float kKoskaX = 1.6f, kKoskaPrva = 4, kKoskaRazmak = 9;
constexpr Vec2 kKoskaKutija{0.5f, 0.3f};
const PictureDef kKoska{
    .name = "Slika", .picture = kArt + "koska.svg", .size = {0.56f, 0.3f}, .order = 14};

// ---- platforms: the pooled object, its top (the trigger the jumper knows by name) and the
// picture with the recycler
constexpr Vec2 kVrhKutija{0.98f, 0.16f};
const PictureDef kPlatforma{
    .name = "Slika", .pos = {0, -0.06f, 0}, .size = {1.04f, 0.34f}, .order = 10};
struct Bazen {
  std::string name;
  int broj;
  std::string vrh;
  std::string slika;
};
const Bazen kObicne{"Obicne", kObicnih, "PlatformaDete", "plat_obicna.svg"};
const Bazen kLevoDesno{"LevoDesno", jump::kLevoDesno, "PlatformaDeteLevo", "plat_levodesno.svg"};
const Bazen kGoreDole{"GoreDole", jump::kGoreDole, "PlatformaDeteGore", "plat_goredole.svg"};
const Bazen kPrekidaci{"Prekidaci", kPrekidaca, "PlatformaPrekidac", "plat_prekidac.svg"};
const Bazen kLazne{"Lazne", kLaznih, "PlatformaLazna", "plat_lazna.svg"};
const Bazen kLevoDesno2{"LevoDesno2", jump::kLevoDesno2, "PlatformaDeteLevo",
                        "plat_levodesno2.svg"};
const Bazen kLazne2{"Lazne2", jump::kLazne2, "PlatformaLazna", "plat_lazna.svg"};
const Bazen kPomeranje{"Pomeranje", kPomeranja, "PlatformaDetePomeranje", "plat_pomeranje.svg"};
const Bazen kPojavljivanje{"Pojavljivanje", kPojavljivanja, "PlatformaPojavljivanje",
                           "plat_pojavljivanje.svg"};
const Bazen kNestajuce{"Nestajajuce", kNestajucih, "PlatformaDeteNestaje", "plat_nestaje.svg"};
const Bazen kKadSkocis{"KadSkocis", jump::kKadSkocis, "PlatformaKadSkocis", "plat_kadskocis.svg"};
constexpr float kNjihanje = 1, kNjihanje2 = 1.2f;  // swing speeds, alternating in sign
constexpr std::array<float, 3> kPozicijePrekidaca{-1.8f, 0, 1.8f};
const PictureDef kStrelice{.name = "Strelice",
                           .picture = kArt + "strelice.svg",
                           .pos = {0, 0.02f, 0},
                           .size = {1.7f, 0.42f},
                           .order = 9};
const PictureDef kTapMoveRuka{.name = "Ruka",
                              .picture = "ui/tap_art.svg",
                              .pos = {0.4f, -0.5f, 0},
                              .size = {1.2f, 1.04f},
                              .layer = "ispred",
                              .order = 5};

// ---- the first-run instruction: its own field of twenty platforms and the tilt hint
constexpr int kTutorijalPlatformi = 20;
constexpr float kTutorijalKolone[] = {-1.40559f, 0.46853f, -0.46853f, 1.40559f, 0, -2.0f, 2.0f};
constexpr float kTutorijalPrva = -4.2f, kTutorijalRazmak = 0.95f;
constexpr Vec3 kUputstvo{0, 2.1f, 0};
const PictureDef kUputstvoPloca{
    .name = "UputstvoPloca", .picture = kArt + "hint_panel.svg", .size = {4.2f, 2.6f}, .order = 20};
const PictureDef kUputstvoTelefon{.name = "UputstvoTelefon",
                                  .picture = kArt + "tilt.svg",
                                  .pos = {0, 0.35f, 0},
                                  .size = {1.9f, 1.3f},
                                  .order = 21};
// Dark on the light card, like every text on a card.
const TextDef kUputstvoTekst{.name = "UputstvoTekst",
                             .text = "Tap to start",
                             .pos = {0, -0.75f, 0},
                             .size = 0.45f,
                             .color = kit::kInk,
                             .outline = 0,
                             .layer = "Default",
                             .order = 22,
                             .box = {3.7f, 0.62f}};

// ---- overlay: score, height and the pause button
const PictureDef kPoeniPloca{.name = "PoeniPloca",
                             .picture = kArt + "badge.svg",
                             .pos = {-1.55f, 4.3f, 0},
                             .size = {2.3f, 0.9f},
                             .layer = kit::kMenuLayer,
                             .order = 10};
const PictureDef kPoeniIkona{.name = "PoeniIkona",
                             .picture = kArt + "icon_star.svg",
                             .pos = {-2.38f, 4.32f, 0},
                             .size = {0.62f, 0.62f},
                             .layer = kit::kMenuLayer,
                             .order = 11};
const TextDef kPoeniText{
    .name = "PoeniText", .text = "0", .pos = {-1.4f, 4.3f, 0}, .size = 0.55f, .order = 12};
constexpr float kPoeniSirina = 1.5f;  // of the badge's room for the number
const PictureDef kVisinaPloca{.name = "VisinaPloca",
                              .picture = kArt + "badge_small.svg",
                              .pos = {0.75f, 4.3f, 0},
                              .size = {1.9f, 0.78f},
                              .layer = kit::kMenuLayer,
                              .order = 10};
const PictureDef kVisinaIkona{.name = "VisinaIkona",
                              .picture = kArt + "icon_up.svg",
                              .pos = {0.07f, 4.32f, 0},
                              .size = {0.46f, 0.52f},
                              .layer = kit::kMenuLayer,
                              .order = 11};
const TextDef kVisinaText{
    .name = "VisinaText", .text = "0.00", .pos = {0.88f, 4.3f, 0}, .size = 0.42f, .order = 12};
constexpr float kVisinaSirina = 1.2f;
const ButtonDef kPauzaDugme{.name = "PauzaDugme",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {2.25f, 4.3f, 0},
                            .size = 0.9f,
                            .order = 14};

}  // namespace vurble::jump::layout
