#pragma once
// Flappy under test: scene 3 alone (testkit's start scene and stand-in room), the looks into
// it, and the scripted player flying through the gaps.
#include <functional>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/flappy/Flappy.h"
#include "games/arcade/flappy/FlappyKeys.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/FlappyPlayer.h"

namespace vurble::flappytest {

inline void Scenes(Engine& e) {
  testkit::GameAlone(e, RegisterFlappyScenes);
}

// A point of the play area away from the pause button, in script pixels (y down).
inline constexpr float kTapX = players::FlappyPlayer::kTap.x, kTapY = players::FlappyPlayer::kTap.y;

class Igra : public testkit::GameView {
 public:
  // `beforeLoad` runs once the start scene is in, before Flappy loads (store keys, flags).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : GameView(std::move(args),
                 {.registerGame = RegisterFlappyScenes, .scene = 3, .beforeLoad = beforeLoad}) {}

  Kontrola& k() { return Get<Kontrola>("Kontrola"); }
  GameObject& ptica() { return *k().Ptica; }
  Rigidbody& telo() { return *ptica().GetComponent<Rigidbody>(); }
  float y() { return ptica().position().y; }
  float vy() { return telo().velocity().y; }
  GameObject& bandera(int i) { return *k().Bandere[static_cast<size_t>(i)]; }
  void Tap() { g.Tap(kTapX, kTapY); }

  // The scripted player flies for `seconds`; `eachFrame` is called after every frame.
  void Leti(double seconds, const std::function<void()>& eachFrame = {}) {
    players::FlappyPlayer igrac(hands);
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames; ++f) {
      igrac.Frame();
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }
};

}  // namespace vurble::flappytest
