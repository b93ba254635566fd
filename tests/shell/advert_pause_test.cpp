// No mini-game runs while a full-screen advert covers it: in each of the seven games a live run
// (or the start of one) stands still while the native layer's advert is up, with the game's time,
// and goes on when the advert closes. The interstitial the games ask for between runs is tested
// with the games (Jump's restart, tic-tac-toe's next game).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "games/jump/JumpKeys.h"
#include "games/mastermind/Mastermind.h"
#include "games/mastermind/MastermindKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "shell/Keys.h"
#include "shell/PauzaZaReklamu.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

struct Slucaj {
  const char* ime;
  int scena;
  std::function<void()> pre;                                  // store keys before the scene loads
  std::function<void(testkit::HeadlessGame&)> pocni;          // the player's start of the run
  std::function<std::string(testkit::HeadlessGame&)> stanje;  // what a running game changes
};

std::string X(testkit::HeadlessGame& g, const char* ime) {
  GameObject* o = g.engine().FindIncludingInactive(ime);
  if (!o) return std::string("no ") + ime;
  return std::to_string(o->position().x) + " " + std::to_string(o->position().y);
}

const Slucaj kSlucajevi[] = {
    {"Flappy", scene::Flappy, [] {}, [](auto& g) { g.Tap(360, 900); },
     [](auto& g) { return X(g, "Ptica"); }},
    // The fifth opening counts down at once, with nobody's tap.
    {"FoodDrop", scene::FoodDrop, [] { Store::SetInt(keys::FoodStart, 4); }, [](auto&) {},
     [](auto& g) {
       auto* t =
           g.engine().FindIncludingInactive("Odbrojavanje")->template GetComponent<TextRenderer>();
       return t->text + (Active(g, "KontrolaGame") ? " playing" : "");
     }},
    {"Mastermind", scene::Mastermind,
     [] {
       Store::SetString(keys::MasterPrvi, "aa");
       PocetniMastermind::IzMastermind() = true;  // straight into the game
     },
     [](auto&) {},
     [](auto& g) {
       return std::to_string(g.engine()
                                 .FindIncludingInactive("Master")
                                 ->template GetComponent<Galavana>()
                                 ->SekundiOdUcitavanja());
     }},
    {"Jump", scene::Jump, [] { Store::SetString(keys::JumpTutorijal, "aaa"); }, [](auto&) {},
     [](auto& g) { return X(g, "kobeGlavni"); }},
    // The bot thinks half a second before it answers the player's X.
    {"TicTacToe", scene::TicTacToe, [] {},
     [](auto& g) {
       for (int i = 0; i < 9; ++i)
         if (Active(g, "O" + std::to_string(i))) return;  // the bot opened: a free cell is taken
       g.TapObject("Polje4");
     },
     [](auto& g) {
       int o = 0;
       for (int i = 0; i < 9; ++i) o += Active(g, "O" + std::to_string(i)) ? 1 : 0;
       return std::to_string(o) + " O";
     }},
    {"WatchOut", scene::WatchOut, [] { Store::SetString(keys::TutWatch, "aa"); },
     [](auto& g) { g.Tap(360, 700); }, [](auto& g) { return X(g, "Levo"); }},
    {"Spikes", scene::Spikes, [] {}, [](auto& g) { g.Tap(360, 1000); },
     [](auto& g) { return X(g, "Riba"); }},
};

void PrintTo(const Slucaj& s, std::ostream* os) {
  *os << s.ime;
}

class AdvertPause : public ::testing::TestWithParam<Slucaj> {};

TEST_P(AdvertPause, TheGameStandsStillUnderAFullScreenAdvertAndGoesOnWhenItCloses) {
  const Slucaj& s = GetParam();
  testkit::HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);  // the services are up
  s.pre();
  testkit::LoadAndSettle(g, s.scena);
  ASSERT_EQ(g.engine().currentScene(), s.scena);
  ASSERT_NE(g.Find("PauzaZaReklamu"), nullptr) << "the scene has no advert pause";
  s.pocni(g);
  g.RunFrames(6);

  testkit::Native(g, "GPlaySkripta ReklamaPrikazana x");
  ASSERT_TRUE(links::ReklamaNaEkranu());
  const std::string pre = s.stanje(g);
  const double vreme = g.engine().time;
  g.RunSeconds(3);
  EXPECT_EQ(s.stanje(g), pre) << "the game went on under the advert";
  EXPECT_DOUBLE_EQ(g.engine().time, vreme) << "the game's time went on under the advert";

  testkit::Native(g, "GPlaySkripta ReklamaSklonjena x");
  g.RunSeconds(1.5);
  EXPECT_NE(s.stanje(g), pre) << "the game did not go on after the advert";
  EXPECT_GT(g.engine().time, vreme + 1);
}

INSTANTIATE_TEST_SUITE_P(SevenGames, AdvertPause, ::testing::ValuesIn(kSlucajevi),
                         [](const auto& info) { return std::string(info.param.ime); });

}  // namespace
}  // namespace vurble
