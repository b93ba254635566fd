/*
 * Holds the placement, size, drawing order and wording of Food drop's backdrop, fruit, triggers,
 * overlay, instruction card and sounds as constants that the builder hands to the kit and arcade
 * helpers. Nothing here creates an object: the builder chooses the parent, and a child's position
 * counts from that parent. The order values work as a stack, so a new item needs a number that
 * fits between its neighbours. Names, picture paths and sound keys are plain strings, so the
 * compiler catches no misspelling.
 */
#pragma once
// Where Food drop's scene puts its things (world units, y up): the layout table of the scene's
// builder (FoodDropScene.cpp), the only file that includes it.
#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "games/arcade/fooddrop/FoodDropScene.h"
#include "localization/SceneKit.h"
#include "shell/ShellScreens.h"

namespace vurble::fooddrop::layout {

using kit::ButtonDef;
using kit::PictureDef;
using kit::SoundDef;
using kit::TextDef;

// Built at start-up, and the picture definitions below append to it. Constants in one translation
// unit are initialised from top to bottom, so this has to stay above its users.
const std::string kArt = "games/arcade/fooddrop/";
// One clip file serves three users: the fruit's falling paths, the pulse of the hand on the card
// and the clips of the countdown number.
const std::string kAnim = "games/arcade/fooddrop/fooddrop.anim";
// The builder takes fruit numbers modulo this, giving sets 0 to 14. It must match the sets in the
// clip file, or some fruit find fewer than five paths.
constexpr int kSkupovaPutanja = 15;  // path sets in fooddrop.anim, five paths each

// ---- camera and the orchard
const Color kTravaBoja = Color::Hex(0x8AD13B);
const PictureDef kPozadina{.name = "Pozadina",
                           .picture = kArt + "backdrop.svg",
                           .pos = {0, 0, 10},
                           .size = {6, 10.4f},
                           .layer = "IzaSvega"};
// The pivot is the middle of the bottom edge, so the grass reaches from y -5.2 up to -3.98. Order
// 40 puts it in front of the fruit (20) and the pet (28), which hides the pet's feet at -4.35.
const PictureDef kTrava{.name = "Trava",
                        .picture = kArt + "ground.svg",
                        .pos = {0, -5.2f, 10},
                        .size = {6.1f, 1.22f},
                        .pivot = {0.5f, 0},
                        .order = 40};

// ---- fruit: pictures by kind, each waiting above the view in its pool
const char* const kDobre[] = {"apple", "pear", "orange", "banana", "strawberry"};
// The builder picks from this list with i % 3 and from the good one with i % 5. Both divisors are
// written out there, so a list and its divisor have to change together.
const char* const kPokvarene[] = {"rotten_apple", "rotten_pear", "rotten_banana"};
constexpr Vec3 kVockaCeka{0, 8, 0};
// A template without a picture: the builder copies it for each fruit and fills in the file.
const PictureDef kVockaSlika{.name = "Slika", .size = {0.72f, 0.72f}, .order = 20};
// Slightly less than half the picture's width (0.36), so a fruit counts as touching only once its
// picture overlaps by about 0.06.
constexpr float kPoluprecnikVocke = 0.3f;

// ---- the pet, its mouth trigger over the head and the ground trigger
constexpr int kKubin = 28;
// Measured from the pet's root, because the trigger is its child and has to follow it when it is
// dragged.
constexpr Vec3 kUsta{0, 3.1f, 0};
constexpr Vec2 kUstaKutija{2.1f, 2.4f};
// The centre of a box 3 high, so half of that, 1.5, is taken off to bring its top to kZemljaY:
// -4.2 - 1.5 = -5.7, which spans -7.2 to -4.2. If the height changes, the 1.5 must change too.
constexpr Vec3 kZemlja{0, kZemljaY - 1.5f, 0};
constexpr Vec2 kZemljaKutija{12, 3};

// ---- overlay: misses and the pause button
const PictureDef kPromashajiPloca{.name = "PromashajiPloca",
                                  .picture = kArt + "miss_badge.svg",
                                  .pos = {-1.55f, 4.25f, 0},
                                  .size = {2.1f, 0.89f},
                                  .layer = kit::kMenuLayer,
                                  .order = 10};
// Under the dimming of the panel and the screens.
const TextDef kPromashajiText{.name = "PromashajiText",
                              .text = "0/8",
                              .pos = {-1.2f, 4.28f, 0},
                              .color = kit::kInk,
                              .outline = 0,
                              .layer = kit::kMenuLayer,
                              .order = 12};
const ButtonDef kPauzaDugme{.name = "PauzaDugme",
                            .colour = "blue",
                            .icon = "pause",
                            .pos = {2.15f, 4.25f, 0},
                            .size = 0.95f,
                            .order = 14};

// ---- the instruction card and the countdown
const PictureDef kZatamnjenje{.name = "UputstvoZatamnjenje",
                              .picture = "ui/dim.svg",
                              .size = {14, 14},
                              .layer = kit::kMenuLayer,
                              .order = 60};
// Spans y -2.16 to 2.96 and 4.8 across, which leaves 0.4 on each side of the text boxes 4 wide. On
// the card the dimming has order 60, this panel 61, the example fruit 65, the hand 66 and the
// texts 70.
const PictureDef kPanel{.name = "UputstvoPanel",
                        .picture = "ui/panel_info.svg",
                        .pos = {0, 0.4f, 0},
                        .size = {4.8f, 5.12f},
                        .layer = kit::kMenuLayer,
                        .order = 61};
// Pairs the English wording and its place with the porodica, nastavak and unos that
// arcade::Lokalizovan receives. The title's porodica and nastavak differ from those of the two
// instructions, so its unos belongs to another set of numbers.
const arcade::LokalniTekst kNaslov{.tekst = {.name = "UputstvoNaslov",
                                             .text = "Food drop",
                                             .pos = {0, 2.45f, 0},
                                             .size = 0.6f,
                                             .order = 70,
                                             .box = {3.8f, 0.7f}},
                                   .porodica = "Mini2Lokalizacija/",
                                   .nastavak = "Mini2",
                                   .unos = 7};
// The two good fruit stand 0.9 apart and the rotten one 1.3 further right, so the gap separates
// the two kinds. The builder loops over the array, so an added entry needs no change there.
const PictureDef kPrimeri[] = {{.name = "UputstvoDobra",
                                .picture = kArt + "apple.svg",
                                .pos = {-1.1f, 1.35f, 0},
                                .size = {0.8f, 0.8f},
                                .layer = kit::kMenuLayer,
                                .order = 65},
                               {.name = "UputstvoDobra2",
                                .picture = kArt + "banana.svg",
                                .pos = {-0.2f, 1.35f, 0},
                                .size = {0.8f, 0.8f},
                                .layer = kit::kMenuLayer,
                                .order = 65},
                               {.name = "UputstvoPokvarena",
                                .picture = kArt + "rotten_pear.svg",
                                .pos = {1.1f, 1.35f, 0},
                                .size = {0.8f, 0.8f},
                                .layer = kit::kMenuLayer,
                                .order = 65}};
const arcade::LokalniTekst kTekst1{.tekst = {.name = "UputstvoTekst1",
                                             .text = "Move your pet to catch the fruit!",
                                             .pos = {0, 0.5f, 0},
                                             .size = 0.36f,
                                             .color = kit::kInk,
                                             .outline = 0,
                                             .order = 70,
                                             .box = {4, 0.85f},
                                             .twoLines = true},
                                   .porodica = "MiniGames/",
                                   .nastavak = "Interfejs",
                                   .unos = kUnosUputstvo1};
// Same size and box as the first instruction, 0.8 lower; the red instead of ink marks it as the
// warning.
const arcade::LokalniTekst kTekst2{.tekst = {.name = "UputstvoTekst2",
                                             .text = "Don't eat the rotten ones!",
                                             .pos = {0, -0.3f, 0},
                                             .size = 0.36f,
                                             .color = Color::Hex(0xD1312E),
                                             .outline = 0,
                                             .order = 70,
                                             .box = {4, 0.85f},
                                             .twoLines = true},
                                   .porodica = "MiniGames/",
                                   .nastavak = "Interfejs",
                                   .unos = kUnosUputstvo2};
// The place belongs to an empty node and the picture hangs under it without an offset. The pulse
// clip plays on the node, and the picture goes along with it.
constexpr Vec3 kRuka{0.1f, -1.05f, 0};
const PictureDef kRukaSlika{.name = "UputstvoRukaSlika",
                            .picture = "ui/tap_art.svg",
                            .size = {0.9f, 0.78f},
                            .layer = kit::kMenuLayer,
                            .order = 66};
const arcade::LokalniTekst kTap{.tekst = {.name = "UputstvoTap",
                                          .text = "Tap to start",
                                          .pos = {0, -1.72f, 0},
                                          .size = 0.4f,
                                          .color = Color::Hex(0x2EC4B6),
                                          .outline = 0,
                                          .order = 70,
                                          .box = {4, 0.5f}},
                                .porodica = "Lokalizacija/",
                                .nastavak = "Interfejs",
                                .unos = 61};
// Has no text of its own, since the digits come from the countdown. Order 80 is above everything
// on the card.
const TextDef kOdbrojavanje{.name = "Odbrojavanje",
                            .pos = {0, 0.8f, 0},
                            .size = 2.2f,
                            .color = Color::Hex(0xFFD23F),
                            .outline = 12,
                            .order = 80};

// ---- sounds: the countdown's on the panel, eating and dying on the pet
const SoundDef kSecZvuk{.name = "SecZvuk", .sound = "food/sec", .volume = 0.8f};
// The sound string is the key under which RegisterFoodDropSounds registers the clip, so the two
// must match letter for letter; the name is only that of the scene object.
const SoundDef kStartZvuk{.name = "StartZvuk", .sound = "food/start", .volume = 0.8f};
const SoundDef kPojeoZvuk{.name = "PojeoZvuk", .sound = "food/pojeo", .volume = 0.8f};
const SoundDef kUmroZvuk{.name = "UmroZvuk", .sound = "food/umro", .volume = 0.9f};

}  // namespace vurble::fooddrop::layout
