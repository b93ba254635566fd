#pragma once
// Tic-tac-toe's scripted players, X against the bot: the good one (win, block, the centre, a
// corner, anything) and the careless one (the first empty cell that neither wins nor blocks),
// and their play through the board's cells and the result's OK button.
#include <string>

#include "games/tictactoe/TicTacToe.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class TicTacToePlayer {
 public:
  using Potez = int (*)(const tictactoe::Tabla&);

  // Where mark `znak` completes a line in one move, or -1.
  static int Dopuni(const tictactoe::Tabla& t, int znak) {
    for (const auto& l : tictactoe::kLinije) {
      int broj = 0, prazna = -1;
      for (int c : l) {
        if (t[static_cast<size_t>(c)] == znak) ++broj;
        if (t[static_cast<size_t>(c)] == -1) prazna = c;
      }
      if (broj == 2 && prazna >= 0) return prazna;
    }
    return -1;
  }
  static int Dobar(const tictactoe::Tabla& t) {
    for (int c : {Dopuni(t, 0), Dopuni(t, 1), 4, 0, 2, 6, 8, 1, 3, 5, 7})
      if (c >= 0 && t[static_cast<size_t>(c)] == -1) return c;
    return -1;
  }
  static int Los(const tictactoe::Tabla& t) {
    const int pobeda = Dopuni(t, 0), blok = Dopuni(t, 1);
    int bilo = -1;
    for (int c = 0; c < 9; ++c) {
      if (t[static_cast<size_t>(c)] != -1) continue;
      if (bilo < 0) bilo = c;
      if (c != pobeda && c != blok) return c;
    }
    return bilo;
  }

  TicTacToePlayer(Hands& hands, Potez potez = Dobar) : h_(hands), potez_(potez) {}

  // This frame's input, before the frame runs, game after game against the bot: a cell when it
  // is X's move (then two frames for the tap), OK on a result, else three frames' wait.
  void Frame() {
    if (cekaj_ > 0) {
      --cekaj_;
      return;
    }
    auto* m = h_.Get<Manager>("Manager");
    if (!m || !h_.Shown("Manager")) return;
    if (m->Poruka && m->Poruka->activeSelf()) {
      h_.TapObject("OKDugme");
      ++partije_;
      cekaj_ = 1;
    } else if (!m->mozeDaIgra || m->BotRazmislja()) {
      cekaj_ = 2;
    } else if (const int c = potez_(m->Stanje); c >= 0) {
      h_.TapObject("Polje" + std::to_string(c));
      cekaj_ = 1;
    }
  }
  int partije() const { return partije_; }  // games played to their result

 private:
  Hands& h_;
  Potez potez_;
  int cekaj_ = 0;
  int partije_ = 0;
};

}  // namespace vurble::players
