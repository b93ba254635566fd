#pragma once
// Food drop under test: scene 4 of the game with a start scene that only brings the games
// service, a stand-in room (scene 2), and a scripted player that drags the pet under the good
// fruit and away from the rotten ones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "games/arcade/fooddrop/FoodDropScene.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Keys.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::foodtest {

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
  RegisterFoodDropScenes(e);
}

// Script pixels (y down, 720 x 1280, 128 pixels a unit) of a world x at the pet's height.
inline float PikselX(float x) {
  return 360 + 128 * x;
}
inline constexpr float kPrstY = 1120;  // the finger rests low on the screen

// The player and the looks into the scene, on a running game with scene 4 loaded.
class Igrac {
 public:
  explicit Igrac(testkit::HeadlessGame& game) : g(game) {}
  testkit::HeadlessGame& g;

  GameObject* Obj(const std::string& name) { return g.engine().FindIncludingInactive(name); }
  KontrolaVocke& k() { return *Obj("KontrolaGame")->GetComponent<KontrolaVocke>(); }
  UputstvoDrop& uputstvo() { return *Obj("UputstvoDrop")->GetComponent<UputstvoDrop>(); }
  ImpactVocke& usta() { return *Obj("Usta")->GetComponent<ImpactVocke>(); }
  ImpactVocke& zemlja() { return *Obj("Zemlja")->GetComponent<ImpactVocke>(); }
  GameObject& kubin() { return *Obj("Kubin"); }
  bool Prikazan(const std::string& name) {
    GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  bool UIgri() { return Prikazan("KontrolaGame"); }
  // Fruit in the air of one kind.
  std::vector<GameObject*> UVazduhu(bool dobre) {
    std::vector<GameObject*> out;
    for (GameObject* v : Obj(dobre ? "OkVocke2" : "PokvareneVockeHolder2")->children())
      if (v->activeInHierarchy()) out.push_back(v);
    return out;
  }
  // Runs until the countdown has handed over to the game.
  void DoIgre() {
    g.RunUntil([&] { return UIgri(); }, 6);
    ASSERT_TRUE(UIgri());
    g.RunFrames(1);  // the controller's first frame: it starts
  }

  // The scripted player: holds the finger down and moves the pet under the lowest good fruit
  // still above the head, unless a rotten fruit is about to fall there; then to the nearest
  // place clear of rotten fruit. Runs `seconds` of game time or until the run ends.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}) {
    const long frames = static_cast<long>(seconds * 60);
    bool drzi = false;
    for (long f = 0; f < frames && !usta().Poginuo && !zemlja().Poginuo; ++f) {
      const float x = CiljX();
      if (!drzi) {
        g.Down(PikselX(x), kPrstY);
        drzi = true;
      } else {
        g.Move(PikselX(x), kPrstY);
      }
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
    if (drzi) g.Up(PikselX(kubin().position().x), kPrstY);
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

  float CiljX() {
    constexpr float kVrhGlave = -1.98f;            // the mouth trigger's top
    constexpr float kPola = 0.58f + 0.3f + 0.08f;  // half the trigger, a fruit's radius, margin
    const float sada = kubin().position().x;
    float ciljX = sada, najnize = 1e9f;
    for (GameObject* v : UVazduhu(true)) {
      const Vec3 p = v->position();
      if (p.y > kVrhGlave - 0.3f && p.y < najnize) {
        najnize = p.y;
        ciljX = p.x;
      }
    }
    auto opasno = [&](float x) {
      for (GameObject* v : UVazduhu(false)) {
        const Vec3 p = v->position();
        if (p.y > -3.9f && p.y < kVrhGlave + 1.6f && std::fabs(p.x - x) < kPola) return true;
      }
      return false;
    };
    if (!opasno(ciljX)) return ciljX;
    for (float d = 0.1f; d < 6; d += 0.1f)
      for (float x : {ciljX - d, ciljX + d})
        if (x > -2.7f && x < 2.7f && !opasno(x)) return x;
    return sada;
  }
};

// A game of its own with only Food drop's scene (and stand-ins for the start and the room).
struct Domacin {
  explicit Domacin(std::vector<std::string> args) : igra(std::move(args), Scenes) {}
  testkit::HeadlessGame igra;
};
class Igra : Domacin, public Igrac {
 public:
  // `otvaranja`: how many times the game was opened before (5 or more skips the panel).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"}, int otvaranja = 10,
                const std::function<void(Engine&)>& beforeLoad = {})
      : Domacin(std::move(args)), Igrac(igra) {
    g.Start();
    g.RunFrames(2);
    Store::SetInt(keys::FoodStart, otvaranja);
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(4);
    g.RunFrames(2);
  }
};

}  // namespace vurble::foodtest
