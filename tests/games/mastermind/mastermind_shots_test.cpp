// Pictures of Mastermind for people to look at (out/test-shots/mastermind_*.png), in English and
// in Arabic, and the game's five sounds (out/test-sounds/mastermind_*.wav).
#include <filesystem>

#include "tests/games/mastermind/mastermind_util.h"

namespace vurble {
namespace {

using mastermindtest::Igra;
using mastermindtest::Opcije;

TEST(MastermindShots, Draft) {
  Igra t({.prvaPoseta = true});
  t.g.RunFrames(3);
  t.g.Screenshot("mastermind_tut1");
  t.Tap("TutorialNextDugme");
  t.g.Screenshot("mastermind_tut2");
  t.Tap("TutorialNextDugme");
  t.g.Screenshot("mastermind_tut3");
  t.Tap("TutorialNextDugme");
  t.g.Screenshot("mastermind_menu");
  t.Tap("PlayDugme");
  t.g.Screenshot("mastermind_hint");
  t.g.Tap(360, 300);
  t.g.RunFrames(2);
  t.gal().kombinacija = {0, 1, 2, 3};
  t.Igraj({0, 0, 1, 1});
  t.Igraj({2, 3, 4, 5});
  t.Igraj({0, 1, 3, 2});
  t.Tap("BojaDugme4");
  t.Tap("BojaDugme1");
  t.g.Screenshot("mastermind_play");
  t.Tap("Postavljena0");
  t.Tap("Postavljena1");
  t.Igraj({0, 1, 2, 3});
  t.g.RunFrames(40);
  t.g.Screenshot("mastermind_cover");
  t.CekajKraj();
  t.g.RunFrames(20);
  t.g.Screenshot("mastermind_won");
}

}  // namespace
}  // namespace vurble
