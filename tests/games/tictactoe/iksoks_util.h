#pragma once
// Tic-tac-toe under test: scene 7 with a start scene that only brings the games service, a
// stand-in room (scene 2), and helpers to read the boards and tap their cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/tictactoe/TicTacToe.h"
#include "games/tictactoe/TicTacToeScene.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "tests/shell/ShellTestUtil.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::iksokstest {

inline void Scenes(Engine& e) {
  shelltest::GameAlone(e, RegisterTicTacToeScenes);
}

// A board as a text, row by row: "X" the player, "O" the bot, "." empty.
inline iksoks::Tabla T(const std::string& s) {
  iksoks::Tabla t{};
  for (size_t i = 0; i < 9; ++i) t[i] = s[i] == 'X' ? 0 : s[i] == 'O' ? 1 : -1;
  return t;
}
inline std::string S(const iksoks::Tabla& t) {
  std::string s;
  for (int c : t) s += c == 0 ? 'X' : c == 1 ? 'O' : '.';
  return s;
}

class Igra {
 public:
  // `beforeLoad` runs once the start scene is in, before scene 7 loads (store keys).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : g(std::move(args), Scenes) {
    g.Start();
    g.RunFrames(2);
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(7);
    g.RunFrames(3);
  }

  testkit::HeadlessGame g;

  Manager& m() { return *g.engine().FindIncludingInactive("Manager")->GetComponent<Manager>(); }
  Manager2P& m2() {
    return *g.engine().FindIncludingInactive("Multiplayer")->GetComponent<Manager2P>();
  }
  bool Prikazan(const std::string& name) {
    GameObject* o = g.engine().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  void Tap(const std::string& name) {
    g.TapObject(name);
    g.RunFrames(2);
  }
  void Polje(int n) { Tap("Polje" + std::to_string(n)); }
  // Lets the bot's thinking time pass.
  void Cekaj() { g.RunSeconds(iksoks::kRazmisljanje + 0.1); }
  // Starts a fresh single-player game with an empty board and the player to move.
  void PraznaTabla() {
    for (int i = 0; i < 50 && S(m().Stanje) != "........."; ++i) {
      m().Resetuj(m().Tezina);
      g.RunFrames(1);
    }
    ASSERT_EQ(S(m().Stanje), ".........");
  }
};

}  // namespace vurble::iksokstest
