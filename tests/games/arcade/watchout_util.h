#pragma once
// Watch out under test: scene 8 alone (testkit's start scene and stand-in room) or inside the
// whole game, the looks into it, and the scripted player that makes the small figure jump over
// the big one as they meet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/watchout/WatchOut.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "platform/core/Store.h"
#include "shell/Keys.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/WatchOutPlayer.h"

namespace vurble::watchouttest {

using players::WatchOutPlayer;
inline constexpr float kLevoX = WatchOutPlayer::kLevoX, kDesnoX = WatchOutPlayer::kDesnoX,
                       kTapY = WatchOutPlayer::kTapY;
inline constexpr float kPolaSkoka = WatchOutPlayer::kPolaSkoka;

// The player and the looks into the scene, on a running game with scene 8 loaded.
class Igrac : public testkit::GameView {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : GameView(game) {}

  KontrolaWatchOut& k() { return Get<KontrolaWatchOut>("Kontrola"); }
  // Taps through the explanation until the game runs.
  void Pocni() {
    for (int i = 0; i < 5 && !Prikazan("Kontrola"); ++i) {
      WatchOutPlayer(hands).TapPrompt();
      g.RunFrames(3);
    }
    ASSERT_TRUE(Prikazan("Kontrola"));
  }
  void TapLevo() { g.Tap(kLevoX, kTapY); }
  void TapDesno() { g.Tap(kDesnoX, kTapY); }
  float Razmak() { return WatchOutPlayer(hands).Razmak(k()); }
  float DoSusreta() { return WatchOutPlayer(hands).DoSusreta(k()); }

  // The scripted player plays `seconds` of game time or until the run ends; `eachFrame` is
  // called after every frame.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}) {
    WatchOutPlayer igrac(hands);
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !k().Kraj; ++f) {
      igrac.Frame();
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }

 protected:
  Igrac(std::vector<std::string> args, const testkit::Alone& a) : GameView(std::move(args), a) {}
};

// A game of its own with only Watch out's scene.
class Igra : public Igrac {
 public:
  // `objasnjeno`: the full explanation was seen before ("tutWatch" is stored).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"}, bool objasnjeno = true,
                const std::function<void(Engine&)>& beforeLoad = {})
      : Igrac(std::move(args), {.registerGame = RegisterWatchOutScenes,
                                .scene = 8,
                                .beforeLoad = [objasnjeno, beforeLoad](Engine& e) {
                                  if (objasnjeno) Store::SetString(keys::TutWatch, "aa");
                                  if (beforeLoad) beforeLoad(e);
                                }}) {}
};

}  // namespace vurble::watchouttest
