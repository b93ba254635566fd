#pragma once
// Mastermind under test: scene 5 alone (testkit's start scene with a stand-in hub, and the
// stand-in room) or inside the whole game, and helpers that play lines through the buttons and
// read the pegs from the board as the player sees them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindScene.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "shell/Keys.h"
#include "tests/testkit/game/GameView.h"
#include "tests/testkit/players/MastermindPlayer.h"

namespace vurble::mastermindtest {

using Linija = players::MastermindPlayer::Linija;

struct Opcije {
  std::vector<std::string> args = {"--seed", "7"};
  bool prvaPoseta = false;         // no "MasterPrvi" yet: the tutorial opens
  std::function<void()> pre = {};  // store keys before the scene loads
};

class Igra : public testkit::GameView {
 public:
  // A game of its own with only Mastermind's scene; the stand-in hub keeps the scores sent to
  // it.
  explicit Igra(Opcije o = {})
      : GameView(o.args,
                 {.registerGame = RegisterMastermindScenes,
                  .scene = 5,
                  .start = [](Engine& e) { testkit::BuildHubStandIn(e, {"SkorZaMastermind"}); },
                  .beforeLoad =
                      [o](Engine&) {
                        if (!o.prvaPoseta) Store::SetString(keys::MasterPrvi, "aa");
                        if (o.pre) o.pre();
                        // as the games list does before it opens the game
                        PocetniMastermind::IzMastermind() = false;
                      }}) {}

  // A view of a game that runs elsewhere (the whole game, scene 5 already in).
  explicit Igra(testkit::HeadlessGame& game) : GameView(game) {}

  Galavana& gal() { return Get<Galavana>("Master"); }
  // The scores the stand-in hub was sent.
  std::vector<int> PoslatiSkorovi() {
    return testkit::FindHubStandIn(g.engine())->Ints("SkorZaMastermind");
  }
  void Tap(const std::string& name) {
    g.TapObject(name);
    g.RunFrames(2);
  }

  // From the menu into the game, the hint closed.
  void UIgru() {
    Tap("PlayDugme");
    g.RunFrames(1);
    ASSERT_TRUE(Prikazan("Master"));
    if (Prikazan("Objashnjenje")) {
      g.Tap(360, 300);
      g.RunFrames(2);
    }
    ASSERT_FALSE(Prikazan("Objashnjenje"));
  }

  // Places the four balls of a line and confirms it with OK.
  void Igraj(const Linija& l) {
    for (int c : l) Tap("BojaDugme" + std::to_string(c));
    ASSERT_TRUE(Prikazan("DugmeOK")) << "OK shows with four balls placed";
    Tap("DugmeOK");
  }

  // The pegs of line L (1..8) as drawn.
  players::MastermindPlayer::Pegs Tackice(int linija) {
    return players::MastermindPlayer::Tackice(hands, linija);
  }

  // Runs the game clock until the end panel of a win or a loss shows.
  bool CekajKraj(double max = 3) {
    g.RunUntil([&] { return Prikazan("KrajHolder") || Prikazan("KrajHolder2"); }, max);
    return Prikazan("KrajHolder") || Prikazan("KrajHolder2");
  }
};

}  // namespace vurble::mastermindtest
