#pragma once
// A mini-game under test: either a game of its own with only that game's scenes (the start
// scene in, the store set up, the game's scene loaded and settled), or a view of one that runs
// inside another game (the whole game, its scene already in). Each game's harness derives from
// it with the looks into its scene; its scripted player plays through `hands`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/testkit/HeadlessGame.h"
#include "tests/testkit/game/Scenes.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::testkit {

struct Alone {
  void (*registerGame)(Engine&) = nullptr;
  int scene = 0;
  std::function<void(Engine&)> start = {};       // more objects of the start scene
  std::function<void(Engine&)> beforeLoad = {};  // with the start scene in: store keys, flags
  int settleFrames = 2;                          // frames run after the game's scene loads
};

class GameView {
 public:
  // A view of a game that runs elsewhere.
  explicit GameView(HeadlessGame& game) : g(game), hands(g.runner()) {}
  // A game of its own: starts it, and loads the game's scene.
  GameView(std::vector<std::string> args, const Alone& a)
      : own_(std::make_unique<HeadlessGame>(
            std::move(args), [a](Engine& e) { GameAlone(e, a.registerGame, a.start); })),
        g(*own_),
        hands(g.runner()) {
    g.Start();
    g.RunFrames(2);
    if (a.beforeLoad) a.beforeLoad(g.engine());
    g.engine().LoadScene(a.scene);
    g.RunFrames(a.settleFrames);
  }
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

 private:
  std::unique_ptr<HeadlessGame> own_;

 public:
  HeadlessGame& g;
  players::RunnerHands hands;

  // An object of the scene, shown or not (null when there is none).
  GameObject* Obj(const std::string& name) { return g.engine().FindIncludingInactive(name); }
  // The component of a scene object; ends the test when either is missing.
  template <class T>
  T& Get(const std::string& name, const Where& where = Where::current()) {
    GameObject* o = Obj(name);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) StopTest("no object \"" + name + "\" with that component in the scene", where);
    return *c;
  }
  bool Prikazan(const std::string& name) { return Active(g, name); }
};

}  // namespace vurble::testkit
