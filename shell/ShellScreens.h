#pragma once
// Building blocks of the shell's and the mini-games' screens (ui::), and the shared end and
// pause screens for mini-games.
//
// A mini-game scene builder adds them like this:
//
//   EndScreen kraj = BuildEndScreen(e, {.kojaIgrica = 0});   // hidden until the game ends
//   ...when the player dies:
//   kraj.SetScore(score, best); kraj.root->SetActive(true);
//
//   PauseScreen pauza = BuildPauseScreen(e, {.hud = hudObject});   // hidden
//   ...on the pause button or the back key:
//   e.timeScale = 0; hudObject->SetActive(false); pauza.root->SetActive(true);
//
//   BuildCloseButton(e, {2.2f, 4.3f});  // "xDugme": back to the room
//
// The screens cast their rays from the main camera. With a camera that moves or has another
// size, pass its object as `parent` and its orthographic size / 5 as `scale`: the screen then
// follows the camera and fills the same part of the view. Everything is drawn on the sorting
// layer "Meni" (in front of the game's own layers) with texts on "TextMeni" above it.
// Button names: "Restart", "Quit", "LeaderBoardSve" (end); "Resume", "Restart", "Quit" (pause).
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vurble {

class Animation;
class AudioSource;
class Camera;
class Engine;
class SpriteRenderer;
class TextRenderer;
class KrajIgrice;
class PauseScript;

namespace ui {
inline constexpr const char* kLayer = "Meni";
inline constexpr const char* kTextLayer = "TextMeni";
inline const Color kInk = Color::Hex(0x2B2140);

// A picture under assets/ of the given world size (before the object's scale).
GameObject* Sprite(GameObject* parent, const std::string& name, const std::string& picture,
                   Vec2 pos, Vec2 size, int order, const std::string& layer = kLayer);
// The same on any layer, with the picture's point `pivot` (0,0 bottom left, 1,1 top right) at
// the object's place; the renderer comes back, for its colour or size.
SpriteRenderer* Picture(GameObject* parent, const std::string& name, const std::string& picture,
                        Vec3 pos, Vec2 size, const std::string& layer, int order,
                        Vec2 pivot = {0.5f, 0.5f});
// A game scene's "Main Camera" (tag MainCamera) at pos, orthographic size `size` (5: the
// 10-unit-tall view), clearing to `background`.
Camera* MainCamera(Engine& e, Vec3 pos, float size, Color background);
// An Animation on go with the clips of the file `clips` (under assets/) that plays `clip`
// whenever go becomes active (a clip the file lacks is logged by the Animation).
Animation* PlayClip(GameObject* go, const std::string& clips, const std::string& clip);
// An object with a source of the sound registered as `sound` in the SoundBank, not looped;
// it plays when the game calls Play.
AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& sound,
                   float volume);
// A round button: a coloured base ("yellow", "teal", "pink", "blue", "green", "orange",
// "purple", "red", "cream") with an icon (assets/ui/icon_<icon>.svg), a circle collider and
// the press animation.
GameObject* RoundButton(GameObject* parent, const std::string& name, const std::string& base,
                        const std::string& icon, Vec2 pos, float diameter, int order);
// A wide pill button ("green", "orange", "blue", "pink") with an icon at its left.
GameObject* PillButton(GameObject* parent, const std::string& name, const std::string& base,
                       const std::string& icon, Vec2 pos, float width, int order);
// A text object; bold outlined white by default.
TextRenderer* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                    float size, int order, Color color = Color::Hex(0xFFFFFF), float outline = 6);
}  // namespace ui

struct ScreenOptions {
  int kojaIgrica = 0;            // end screen: the leaderboard of the game
  GameObject* parent = nullptr;  // e.g. the game's camera object
  float scale = 1;
  Vec2 center{0, 0};
  GameObject* hud = nullptr;  // pause screen: the game's display, hidden while paused
};

// The end screen's texts are the interface file's entries 62 (title), 63 ("Score") and 64
// ("Best") of the current language (`XMLParser::jezik`), read when the screen is built and fitted
// into their boxes; a game's own text loader may still put other texts into them.
inline constexpr int kUnosKraj = 62, kUnosSkor = 63, kUnosNajbolji = 64;

struct EndScreen {
  GameObject* root = nullptr;  // "KrajIgrice", inactive
  KrajIgrice* kraj = nullptr;
  TextRenderer* naslov = nullptr;          // "Game Over"
  TextRenderer* skorNaslov = nullptr;      // "Score"
  TextRenderer* skor = nullptr;            // the number
  TextRenderer* najboljiNaslov = nullptr;  // "Best"
  TextRenderer* najbolji = nullptr;        // the number
  void SetScore(int score, int best) const;
};
EndScreen BuildEndScreen(Engine& e, const ScreenOptions& o = {});

struct PauseScreen {
  GameObject* root = nullptr;  // "PauzaMeni", inactive
  PauseScript* pauza = nullptr;
  TextRenderer* naslov = nullptr;   // "Paused"
  TextRenderer* nastavi = nullptr;  // "Resume"
  TextRenderer* ponovo = nullptr;   // "Restart"
  TextRenderer* izlaz = nullptr;    // "Quit"
};
PauseScreen BuildPauseScreen(Engine& e, const ScreenOptions& o = {});

// A close button named "xDugme" that returns to the room.
GameObject* BuildCloseButton(Engine& e, Vec2 pos, GameObject* parent = nullptr,
                             float diameter = 0.9f);

}  // namespace vurble
