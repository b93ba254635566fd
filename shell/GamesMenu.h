#pragma once
// The games list of the pet room (DressUpKontrola) and the small shared screens that bring the
// player back from a mini-game: the end screen (KrajIgrice), the pause screen (PauseScript), the
// tic-tac-toe menu (GamePlay), a plain close button (xDugme) and the room's sound reminder
// (PumpEkran). Mini-game scenes build their end and pause screens with ShellScreens.h.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"

namespace vurble {

class Camera;

class DressUpKontrola : public Behaviour {
 public:
  VURBLE_COMPONENT(DressUpKontrola)
  DressUpKontrola();

  Ref<GameObject> GamesDugme;
  Ref<GameObject> StandardniEkran;
  Tap tap;  // its rez is the name under the press
  Ref<Camera> HudCamera;
  static bool PrviPut;
  float Vreme = 0;
  Ref<GameObject> HolderSlider;
  float PocetnaMis = 0;
  float PocetnaSlider = 0;
  static float GranicaGore;
  float granicaDole = 0.2f;
  bool PoceoScroll = false;

  // Scene of a list entry, or -1 (not a game entry).
  static int SceneOf(const std::string& entry);
  void OtvoriIgru(const std::string& igra);
  void AnimateButton() {}

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Zatvori();
  void Pokreni(const std::string& entry);
};

// The shared end-of-game screen: "Restart", "Quit" and "LeaderBoardSve".
class KrajIgrice : public Behaviour {
 public:
  VURBLE_COMPONENT(KrajIgrice)
  Tap tap;             // its rez is the name under the press
  int KojaIgrica = 0;  // the leaderboard of this game
  static int BrojSmrti;
  void Update() override;

 private:
  Routine PustiReklame();
};

// The shared pause screen: "Resume", "Restart", "Quit". HUD is hidden while it shows.
class PauseScript : public Behaviour {
 public:
  VURBLE_COMPONENT(PauseScript)
  Tap tap;  // its rez is the name under the press
  Ref<GameObject> HUD;
  void Resume();
  void Update() override;
};

// The tic-tac-toe menu screen: switches its game manager on and handles "Stats", "Themes"
// ("More" and "Share" only show their press). The game's board behaviours, which read the same
// presses, show them.
class GamePlay : public Behaviour {
 public:
  VURBLE_COMPONENT(GamePlay)
  GamePlay();
  Tap tap;  // its rez is the name under the press
  Ref<GameObject> Manager;
  void Start() override;
  void Update() override;
};

// A release over the collider "xDugme" returns to the room.
class xDugme : public Behaviour {
 public:
  VURBLE_COMPONENT(xDugme)
  void Update() override;
};

// Room screen "5": any release, or the back key, goes back to the room's standard screen.
class PumpEkran : public Behaviour {
 public:
  VURBLE_COMPONENT(PumpEkran)
  void Update() override;
};

// The Mastermind start screen's static IzMastermind (the scene was already shown in this run).
// It lives here so that the games list can clear it before it opens Mastermind; the Mastermind
// screens read and set it through this reference.
bool& PocetniMastermindIzMastermind();

// Leaves a mini-game for the room, which then opens on the games list.
void NazadUSobu();

}  // namespace vurble
