#pragma once
// Mastermind under test: scene 5 with a start scene that brings the games service and the hub
// stand-in of the tests, a stand-in room (scene 2), and helpers that play lines through the
// buttons and read the pegs from the board as the player sees them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindScene.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Keys.h"
#include "tests/shell/ShellTestUtil.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::mastermindtest {

using Linija = std::array<int, mastermind::kPozicija>;

// Messages "SkorZaMastermind" the stand-in hub received.
inline std::vector<int>& PoslatiSkorovi() {
  static std::vector<int> s;
  return s;
}

class HubZamena : public Behaviour {
 public:
  VURBLE_COMPONENT(HubZamena)
  HubZamena() {
    On("SkorZaMastermind", [](int s) { PoslatiSkorovi().push_back(s); });
  }
};

inline void Scenes(Engine& e) {
  shelltest::GameAlone(e, RegisterMastermindScenes, [](Engine& e) {
    GameObject* hub = e.CreateObject("Komunikacija");
    hub->AddComponent<HubZamena>();
    e.DontDestroyOnLoad(hub);
  });
}

struct Opcije {
  std::vector<std::string> args = {"--seed", "7"};
  bool prvaPoseta = false;         // no "MasterPrvi" yet: the tutorial opens
  std::function<void()> pre = {};  // store keys before the scene loads
};

class Igra {
 public:
  explicit Igra(Opcije o = {})
      : own_(std::make_unique<testkit::HeadlessGame>(o.args, Scenes)), g(*own_) {
    PoslatiSkorovi().clear();
    g.Start();
    g.RunFrames(2);
    if (!o.prvaPoseta) Store::SetString(keys::MasterPrvi, "aa");
    if (o.pre) o.pre();
    PocetniMastermind::IzMastermind() = false;  // as the games list does before it opens the game
    g.engine().LoadScene(5);
    g.RunFrames(2);
  }

  // A view of a game that runs elsewhere (the whole game, scene 5 already in).
  explicit Igra(testkit::HeadlessGame& game) : g(game) {}

 private:
  std::unique_ptr<testkit::HeadlessGame> own_;

 public:
  testkit::HeadlessGame& g;

  GameObject* Obj(const std::string& name) { return g.engine().FindIncludingInactive(name); }
  bool Prikazan(const std::string& name) {
    GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  Galavana& gal() { return *Obj("Master")->GetComponent<Galavana>(); }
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

  // The pegs of line L (1..8) as drawn: black and white pegs inside the line's slots.
  struct Procitano {
    int crne = 0, bele = 0;
  };
  Procitano Tackice(int linija) {
    Procitano p;
    Galavana& k = gal();
    const float y0 = k.tackica1y + static_cast<float>(linija - 1) * k.razlikavelikay;
    for (GameObject* t : k.ParentZaTackice->children()) {
      if (!t->activeInHierarchy()) continue;
      const Vec3 pos = t->localPosition;
      if (pos.y < y0 - 0.05f || pos.y > y0 + k.razlikamalay + 0.05f) continue;
      if (pos.x < k.tackica1x - 0.05f || pos.x > k.tackica1x + k.razlikamalax + 0.05f) continue;
      GameObject* slika = t->Find("TackicaSlika");
      auto* s = slika ? slika->GetComponent<SpriteRenderer>() : nullptr;
      if (!s) continue;
      if (s->sprite.find("peg_black") != std::string::npos) ++p.crne;
      if (s->sprite.find("peg_white") != std::string::npos) ++p.bele;
    }
    return p;
  }

  // Runs the game clock until the end panel of a win or a loss shows.
  bool CekajKraj(double max = 3) {
    g.RunUntil([&] { return Prikazan("KrajHolder") || Prikazan("KrajHolder2"); }, max);
    return Prikazan("KrajHolder") || Prikazan("KrajHolder2");
  }
};

}  // namespace vurble::mastermindtest
