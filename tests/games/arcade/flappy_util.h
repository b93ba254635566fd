#pragma once
// Flappy under test: the scene 3 of the game with a start scene that only brings the games
// service, a stand-in room (scene 2), and a scripted player that flies through the gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/flappy/Flappy.h"
#include "games/arcade/flappy/FlappyKeys.h"
#include "games/arcade/flappy/FlappyScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "tests/shell/ShellTestUtil.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::flappytest {

inline void Scenes(Engine& e) {
  shelltest::GameAlone(e, RegisterFlappyScenes);
}

// A point of the play area away from the pause button, in script pixels (y down).
inline constexpr float kTapX = 360, kTapY = 900;

class Igra {
 public:
  // `beforeLoad` runs once the start scene is in, before Flappy loads (store keys, flags).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : g(std::move(args), Scenes) {
    g.Start();
    g.RunFrames(2);
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(3);
    g.RunFrames(2);
  }

  testkit::HeadlessGame g;

  Kontrola& k() { return *g.engine().FindIncludingInactive("Kontrola")->GetComponent<Kontrola>(); }
  GameObject& ptica() { return *k().Ptica; }
  Rigidbody& telo() { return *ptica().GetComponent<Rigidbody>(); }
  float y() { return ptica().position().y; }
  float vy() { return telo().velocity().y; }
  GameObject& bandera(int i) { return *k().Bandere[static_cast<size_t>(i)]; }
  bool Prikazan(const std::string& name) {
    GameObject* o = g.engine().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  void Tap() { g.Tap(kTapX, kTapY); }

  // The scripted player: aims a little below the middle of the next gap and taps whenever the
  // flyer sinks below that line (and, far below it, as soon as the kick has worn off a bit).
  // Calls `eachFrame` after every frame.
  void Leti(double seconds, const std::function<void()>& eachFrame = {}) {
    const long frames = static_cast<long>(seconds * 60);
    int cekaj = 0;
    for (long f = 0; f < frames; ++f) {
      if (!k().PoceoIgru) {
        Tap();
        cekaj = 3;
      } else if (!k().Umro && --cekaj <= 0) {
        const float x = ptica().position().x;
        float cilj = 1e9f, ciljX = 1e9f;
        for (int i = 0; i < flappy::kBrojBandera; ++i) {
          const Vec3 b = bandera(i).position();
          if (b.x + 0.65f + 0.33f > x && b.x < ciljX) {
            ciljX = b.x;
            cilj = b.y - 0.55f;
          }
        }
        if (y() < cilj && vy() < 4.5f) {
          Tap();
          cekaj = 3;
        }
      }
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }
};

}  // namespace vurble::flappytest
