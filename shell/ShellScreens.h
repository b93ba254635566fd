#pragma once
// The shared end and pause screens for mini-games, and the close button; their pictures, buttons
// and texts come from the scene kit (localization/SceneKit.h).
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

class Engine;
class TextRenderer;
class KrajIgrice;
class PauseScript;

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
