#pragma once
// Food drop under test: scene 4 alone (testkit's start scene and stand-in room) or inside the
// whole game, the looks into it, fruit thrown by hand, and the scripted player that drags the
// pet under the good fruit and away from the rotten ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "platform/core/Store.h"
#include "shell/Keys.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/FoodDropPlayer.h"

namespace vurble::fooddroptest {

using players::FoodDropPlayer;
inline constexpr float kPrstY = FoodDropPlayer::kPrstY;
inline float PikselX(float x) {
  return FoodDropPlayer::PikselX(x);
}

// The player and the looks into the scene, on a running game with scene 4 loaded.
class Igrac : public testkit::GameView {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : GameView(game) {}

  KontrolaVocke& k() { return Get<KontrolaVocke>("KontrolaGame"); }
  UputstvoDrop& uputstvo() { return Get<UputstvoDrop>("UputstvoDrop"); }
  ImpactVocke& usta() { return Get<ImpactVocke>("Usta"); }
  ImpactVocke& zemlja() { return Get<ImpactVocke>("Zemlja"); }
  GameObject& kubin() { return *Obj("Kubin"); }
  bool UIgri() { return Prikazan("KontrolaGame"); }
  std::vector<GameObject*> UVazduhu(bool dobre) { return FoodDropPlayer(hands).UVazduhu(dobre); }
  // Runs until the countdown has handed over to the game.
  void DoIgre() {
    g.RunUntil([&] { return UIgri(); }, 6);
    ASSERT_TRUE(UIgri());
    g.RunFrames(1);  // the controller's first frame: it starts
  }

  // The scripted player plays `seconds` of game time or until the run ends, then lifts the
  // finger; `eachFrame` is called after every frame.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}) {
    FoodDropPlayer igrac(hands);
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !igrac.Ended(); ++f) {
      igrac.Frame();
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
    igrac.Release();
    g.RunFrames(1);
  }

  // Throws one fruit of a kind by hand (the throwing routine stopped first with BezBacanja).
  GameObject* Baci(bool dobra) {
    GameObject* bazen = Obj(dobra ? "OkVockeHolder" : "PokvareneVockeHolder");
    GameObject* vocka = bazen->children().front();
    vocka->SetParent(Obj(dobra ? "OkVocke2" : "PokvareneVockeHolder2"));
    vocka->SetActive(true);
    return vocka;
  }
  void BezBacanja() { k().StopRoutine("Bacanje"); }
  // Stops the throws and eats one fruit of the kind.
  void Jedi(bool dobra) {
    BezBacanja();
    Prati(Baci(dobra), true);
  }
  // Keeps the finger under (`jedi`) or far from the fruit until it is gone from the air.
  void Prati(GameObject* vocka, bool jedi) {
    g.Down(PikselX(kubin().position().x), kPrstY);
    for (int f = 0; f < 60 * 4 && vocka->activeSelf(); ++f) {
      const float x = vocka->position().x;
      g.Move(PikselX(jedi ? x : (x > 0 ? -2.6f : 2.6f)), kPrstY);
      g.RunFrames(1);
    }
    g.Up(PikselX(kubin().position().x), kPrstY);
    g.RunFrames(1);
  }

 protected:
  Igrac(std::vector<std::string> args, const testkit::Alone& a) : GameView(std::move(args), a) {}
};

// A game of its own with only Food drop's scene.
class Igra : public Igrac {
 public:
  // `otvaranja`: how many times the game was opened before (5 or more skips the panel).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"}, int otvaranja = 10,
                const std::function<void(Engine&)>& beforeLoad = {})
      : Igrac(std::move(args), {.registerGame = RegisterFoodDropScenes,
                                .scene = 4,
                                .beforeLoad = [otvaranja, beforeLoad](Engine& e) {
                                  Store::SetInt(keys::FoodStart, otvaranja);
                                  if (beforeLoad) beforeLoad(e);
                                }}) {}
};

}  // namespace vurble::fooddroptest
