#pragma once
// Tic-tac-toe under test: scene 7 alone (testkit's start scene and stand-in room), and helpers
// to read the boards and tap their cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/tictactoe/TicTacToe.h"
#include "games/tictactoe/TicTacToeScene.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/TicTacToePlayer.h"

namespace vurble::tictactoetest {

inline void Scenes(Engine& e) {
  testkit::GameAlone(e, RegisterTicTacToeScenes);
}

// A board as a text, row by row: "X" the player, "O" the bot, "." empty.
inline tictactoe::Tabla T(const std::string& s) {
  tictactoe::Tabla t{};
  for (size_t i = 0; i < 9; ++i) t[i] = s[i] == 'X' ? 0 : s[i] == 'O' ? 1 : -1;
  return t;
}
inline std::string S(const tictactoe::Tabla& t) {
  std::string s;
  for (int c : t) s += c == 0 ? 'X' : c == 1 ? 'O' : '.';
  return s;
}

class Igra : public testkit::GameView {
 public:
  // `beforeLoad` runs once the start scene is in, before scene 7 loads (store keys).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : GameView(std::move(args), {.registerGame = RegisterTicTacToeScenes,
                                   .scene = 7,
                                   .beforeLoad = beforeLoad,
                                   .settleFrames = 3}) {}

  Manager& m() { return Get<Manager>("Manager"); }
  Manager2P& m2() { return Get<Manager2P>("Multiplayer"); }
  void Tap(const std::string& name) {
    g.TapObject(name);
    g.RunFrames(2);
  }
  void Polje(int n) { Tap("Polje" + std::to_string(n)); }
  // Lets the bot's thinking time pass.
  void Cekaj() { g.RunSeconds(tictactoe::kRazmisljanje + 0.1); }
  // Starts a fresh single-player game with an empty board and the player to move.
  void PraznaTabla() {
    for (int i = 0; i < 50 && S(m().Stanje) != "........."; ++i) {
      m().Resetuj(m().Tezina);
      g.RunFrames(1);
    }
    ASSERT_EQ(S(m().Stanje), ".........");
  }
};

}  // namespace vurble::tictactoetest
