#pragma once
// Watch out under test: scene 8 of the game with a start scene that only brings the games
// service, a stand-in room (scene 2), and a scripted player that makes the small figure jump
// over the big one as they meet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/watchout/WatchOut.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "games/arcade/watchout/WatchOutScene.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Keys.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::watchtest {

inline void Scenes(Engine& e) {
  e.RegisterScene(0, "Pocetak", [](Engine& e) {
    BuildGamesServiceObject(e);
    e.CreateObject("Main Camera")->AddComponent<Camera>();
  });
  e.RegisterScene(2, "Soba", [](Engine& e) {
    GameObject* c = e.CreateObject("Main Camera");
    c->tag = "MainCamera";
    c->AddComponent<Camera>();
  });
  RegisterWatchOutScenes(e);
}

// Points of the two halves of the screen, in script pixels (y down), away from the buttons.
inline constexpr float kLevoX = 180, kDesnoX = 540, kTapY = 900;
inline constexpr float kPolaSkoka = 0.31f;  // seconds from the take-off to the top of a jump

// The player and the looks into the scene, on a running game with scene 8 loaded.
class Igrac {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : g(game) {}
  testkit::HeadlessGame& g;

  GameObject* Obj(const std::string& name) { return g.engine().FindIncludingInactive(name); }
  KontrolaWatchOut& k() { return *Obj("Kontrola")->GetComponent<KontrolaWatchOut>(); }
  bool Prikazan(const std::string& name) {
    GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  // Taps through the explanation until the game runs.
  void Pocni() {
    for (int i = 0; i < 5 && !Prikazan("Kontrola"); ++i) {
      g.Tap(360, 700);
      g.RunFrames(3);
    }
    ASSERT_TRUE(Prikazan("Kontrola"));
  }
  void TapLevo() { g.Tap(kLevoX, kTapY); }
  void TapDesno() { g.Tap(kDesnoX, kTapY); }
  // The gap between this turn's two figures, and the seconds until their centres meet.
  float Razmak() {
    const float l = k().Levo->position().x - watchout::kStartX;
    const float d = k().Desno->position().x + watchout::kStartX;
    return d - l;
  }
  float DoSusreta() { return Razmak() / (2 * k().Brzina * 60); }

  // The scripted player: once per turn, taps the small figure's side so that its jump peaks
  // when the figures meet. Runs `seconds` of game time or until the run ends.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}) {
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !k().Kraj; ++f) {
      KontrolaWatchOut& kw = k();
      if (kw.BrojKlikaLevo + kw.BrojKlikaDesno == 0 && Razmak() > 0 &&
          DoSusreta() <= kPolaSkoka + 0.5f / 60) {
        if (kw.LevoVeliki)
          TapDesno();
        else
          TapLevo();
      }
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }
};

// A game of its own with only Watch out's scene (and stand-ins for the start and the room).
struct Domacin {
  explicit Domacin(std::vector<std::string> args) : igra(std::move(args), Scenes) {}
  testkit::HeadlessGame igra;
};
class Igra : Domacin, public Igrac {
 public:
  // `objasnjeno`: the full explanation was seen before ("tutWatch" is stored).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"}, bool objasnjeno = true,
                const std::function<void(Engine&)>& beforeLoad = {})
      : Domacin(std::move(args)), Igrac(igra) {
    g.Start();
    g.RunFrames(2);
    if (objasnjeno) Store::SetString(keys::TutWatch, "aa");
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(8);
    g.RunFrames(2);
  }
};

}  // namespace vurble::watchtest
