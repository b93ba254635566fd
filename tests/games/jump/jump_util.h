#pragma once
// Jump under test: scene 6 alone (testkit's start scene with a stand-in hub, and the stand-in
// room) or inside the whole game, the looks into it, and the scripted player climbing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/jump/JumpKeys.h"
#include "games/jump/JumpScene.h"
#include "games/jump/Okolina.h"
#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Store.h"
#include "platform/physics/Rigidbody.h"
#include "shell/Keys.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/JumpPlayer.h"

namespace vurble::jumptest {

// The player and the looks into the scene, on a running game with scene 6 loaded.
class Igrac : public testkit::GameView {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : GameView(game), igrac_(hands) {}

  GameObject& pudlaObj() { return *Obj("kobeGlavni"); }
  Pudla& p() { return Get<Pudla>("kobeGlavni"); }
  Rigidbody& telo() { return Get<Rigidbody>("kobeGlavni"); }
  Camera& kamera() { return *Camera::main(); }
  float y() { return pudlaObj().position().y; }
  float vy() { return telo().velocity().y; }
  // Script pixels (y down) of a world point.
  Vec2 Ekran(Vec2 w) { return igrac_.Ekran(w); }

  // The scripted player plays until `done` holds, the run ends or `seconds` of game time have
  // passed.
  void Igraj(double seconds, const std::function<bool()>& done = {}) {
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !p().poginuoJeSkroz; ++f) {
      igrac_.Frame();
      g.RunFrames(1);
      if (done && done()) return;
    }
  }

 protected:
  Igrac(std::vector<std::string> args, const testkit::Alone& a)
      : GameView(std::move(args), a), igrac_(hands) {}

 private:
  players::JumpPlayer igrac_;
};

// A game of its own with only Jump's scene; the stand-in hub keeps the scores sent to it.
class Igra : public Igrac {
 public:
  // `beforeLoad` runs once the start scene is in, before Jump loads (store keys). By default the
  // first-run instruction has been seen, so the run lays its starting field.
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {}, bool prviPut = false)
      : Igrac(std::move(args),
              {.registerGame = RegisterJumpScenes,
               .scene = 6,
               .start = [](Engine& e) { testkit::BuildHubStandIn(e, {"ScorezaJump"}); },
               .beforeLoad =
                   [prviPut, beforeLoad](Engine& e) {
                     if (!prviPut) Store::SetString(keys::JumpTutorijal, "aaa");
                     if (beforeLoad) beforeLoad(e);
                   }}) {}

  KontrolaPlatformi& k() { return Get<KontrolaPlatformi>("KontrolaPlatformi"); }
  testkit::HubStandIn& hub() { return *testkit::FindHubStandIn(g.engine()); }
};

}  // namespace vurble::jumptest
