#pragma once
// Spikes under test: scene 9 alone (testkit's start scene and stand-in room) or inside the whole
// game, the looks into it, and the scripted player bouncing through the gaps between the spikes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/spikes/Spikes.h"
#include "games/spikes/SpikesScene.h"
#include "platform/physics/Rigidbody.h"
#include "shell/Scenes.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/SpikesPlayer.h"

namespace vurble::spikestest {

inline void Scenes(Engine& e) {
  testkit::GameAlone(e, RegisterSpikesScenes);
}

// The player and the looks into the scene, on any game whose current scene is Spikes.
class Igrac : public testkit::GameView {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : GameView(game), igrac_(hands) {}

  KontrolaRibe& k() { return Get<KontrolaRibe>("Riba"); }
  PreprekeLevoDesno& prepreke() { return Get<PreprekeLevoDesno>("Prepreke"); }
  Vec2 pos() { return k().gameObject()->position().xy(); }
  Vec2 vel() { return k().Telo()->velocity(); }
  void Tap() { g.Tap(players::SpikesPlayer::kTap.x, players::SpikesPlayer::kTap.y); }

  // The scripted player plays for up to `seconds` (starting the run if it has not started);
  // stops at death or once the score reaches `doSkora`. Calls `eachFrame` after every frame.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}, int doSkora = 1 << 30) {
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !KontrolaRibe::KrajIgre && k().progress < doSkora; ++f) {
      igrac_.Frame();
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }

 protected:
  Igrac(std::vector<std::string> args, const testkit::Alone& a)
      : GameView(std::move(args), a), igrac_(hands) {}

 private:
  players::SpikesPlayer igrac_;
};

// A game of its own with only Spikes' scene.
class Igra : public Igrac {
 public:
  // `beforeLoad` runs once the start scene is in, before Spikes loads (store keys, flags).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : Igrac(std::move(args), {.registerGame = RegisterSpikesScenes,
                                .scene = scene::Spikes,
                                .beforeLoad = beforeLoad}) {}

  GameObject& riba() { return *k().gameObject(); }
  Rigidbody& telo() { return *k().Telo(); }
  GameObject* Nadji(const std::string& name) { return Obj(name); }
  // A contact of the body with the scene object `name`, as the physics reports it.
  void Dodir(const std::string& name) {
    GameObject* o = Nadji(name);
    ASSERT_NE(o, nullptr) << name;
    Collision c;
    c.other = o;
    k().OnCollisionEnter(c);
  }
};

}  // namespace vurble::spikestest
