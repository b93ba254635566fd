#pragma once
// The scene kit: every scene builder makes its pictures, buttons, texts and sound sources from
// definitions with defaults, written with designated initialisers, one function each:
//
//   const PictureDef kNebo{.name = "Nebo", .picture = "games/arcade/flappy/sky.svg",
//                          .size = {10, 10.4f}, .layer = "IzaSvega"};
//   const ButtonDef kPauza{.name = "PauzaDugme", .colour = "blue", .icon = "pause",
//                          .pos = {2.15f, 4.25f}, .size = 0.95f, .order = 14};
//   const TextDef kNaslov{.name = "Naslov", .text = "Game Over", .pos = {0, 2.9f},
//                         .size = 0.62f, .order = 110, .box = {3.3f, 0.75f}};
//   const SoundDef kKlik{.name = "KlikZvuk", .sound = "flappy/klik", .volume = 0.8f};
//
//   kit::Picture(camera, kNebo);   // each makes a child object of that name and returns what
//   kit::Button(hud, kPauza);      // the builder holds on to
//   kit::Text(panel, kNaslov);
//   kit::Sound(kontrola, kKlik);
//
// A scene keeps its definitions together in a layout table, apart from the code that builds the
// scene and from its wiring (the references between its behaviours). A definition made in a loop
// is a copy of a table entry with the changed fields set (`PictureDef d = kPloca; d.pos.x = x;`).
//
// The kit lives with the texts because a text that fits its box in every language is part of
// every screen (UklopiTekst); everything else it draws on is the platform's.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Text.h"

namespace vurble {

class Animation;
class AudioSource;
class Camera;
class Engine;
class SpriteRenderer;

namespace kit {

// The menus' sorting layers: screens and buttons on "Meni" (in front of a game's own layers),
// their texts on "TextMeni" above it.
inline constexpr const char* kMenuLayer = "Meni";
inline constexpr const char* kMenuTextLayer = "TextMeni";
// The outline ink of the art (assets/STYLE.md), and the dark of texts on light cards.
inline const Color kInk = Color::Hex(0x2B2140);

// A picture under assets/ on an object of its own.
struct PictureDef {
  std::string name;
  std::string picture;
  Vec3 pos{};              // the object's place under its parent
  Vec2 size{};             // world size before the object's scale; (0,0): the SVG's own
  Vec2 pivot{0.5f, 0.5f};  // the picture's point at the object's place (0,0 bottom left)
  std::string layer = "Default";
  int order = 0;
  Color color{};  // tint
  bool flipX = false;
  bool flipY = false;
};

// How a button is drawn. Round and pill buttons come from the button art under assets/ui: a base
// in a colour ("ui/base_round_<colour>.svg", "ui/base_pill_<colour>.svg") on a child
// "<name>Osnova", and an icon ("ui/icon_<icon>.svg") over it on a child "<name>Ikona".
enum class ButtonShape {
  Round,      // `size` across; the icon in the middle; a circle collider
  Pill,       // `size` wide (the art is 440:180); the icon in the middle; a box collider
  LabelPill,  // a pill with a smaller icon at its left, the rest left for a label
  Picture,    // `picture` drawn on the button object itself, `box` big, with a box collider
};

// A button: an object of its own with a collider and the press animation ("dugmeAnimacijaKlik").
struct ButtonDef {
  std::string name;
  ButtonShape shape = ButtonShape::Round;
  std::string colour;       // Round, Pill, LabelPill: the base ("blue", "green", "cream", ...)
  std::string icon;         // Round, Pill, LabelPill: the icon; empty: none
  std::string iconPicture;  // Round: an icon of the game's own under assets/, in place of `icon`
  std::string picture;      // Picture: the picture under assets/
  Vec3 pos{};
  float size = 1;  // Round: diameter; Pill, LabelPill: width
  Vec2 box{};      // Picture: the picture's world size, and its collider's
  std::string layer = kMenuLayer;
  int order = 0;      // the base's; the icon is drawn one above it
  std::string parts;  // the stem of the base's and the icon's names; empty: the button's name
};

// A text on an object of its own; bold, white and outlined in ink unless told otherwise.
struct TextDef {
  std::string name;
  std::string text;
  Vec3 pos{};
  float size = 0.5f;  // line height in world units
  Color color = Color::Hex(0xFFFFFF);
  float outline = 6;  // percent of the line height; 0: none
  Color outlineColor = kInk;
  std::string font = "NotoSansBold";
  std::string layer = kMenuTextLayer;
  int order = 0;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  // When set, the text keeps inside this box in every language (world units at the text's
  // scale 1; UklopiTekst), on two lines when `twoLines` lets it.
  Vec2 box{};
  bool twoLines = false;
};

// A sound source of a sound registered in the SoundBank, on an object of its own; it plays when
// the game calls Play.
struct SoundDef {
  std::string name;
  std::string sound;
  float volume = 1;
  bool loop = false;
};

// An empty object under `parent` (none: a root) at `pos`.
GameObject* Empty(GameObject* parent, const std::string& name, Vec3 pos = {});

SpriteRenderer* Picture(GameObject* parent, const PictureDef& d);
// The same, when the builder holds on to the picture's object rather than its renderer.
GameObject* PictureObject(GameObject* parent, const PictureDef& d);
// The picture on `go` itself (the definition's name and place are go's own and not used).
SpriteRenderer* PictureOn(GameObject* go, const PictureDef& d);
GameObject* Button(GameObject* parent, const ButtonDef& d);
TextRenderer* Text(GameObject* parent, const TextDef& d);
// The text on `go` itself (the definition's name and place are go's own and not used).
TextRenderer* TextOn(GameObject* go, const TextDef& d);
AudioSource* Sound(GameObject* parent, const SoundDef& d);

// The height of a pill button `width` wide.
inline float PillHeight(float width) {
  return width * 180.f / 440.f;
}

// A game scene's "Main Camera" (tag MainCamera) at pos, orthographic size `size` (5: the
// 10-unit-tall view), clearing to `background`.
Camera* MainCamera(Engine& e, Vec3 pos, float size, Color background);
// An Animation on go with the clips of the file `clips` (under assets/) that plays `clip`
// whenever go becomes active (a clip the file lacks is logged by the Animation).
Animation* PlayClip(GameObject* go, const std::string& clips, const std::string& clip);

}  // namespace kit
}  // namespace vurble
