// The rules of Galavana played through the scene's buttons: the pegs of a table of codes and
// guesses as drawn on the board, the win points, the streak and the best total, the cap, taking
// a ball back, and what the colour buttons do once a game has no line left.
#include <cmath>

#include "tests/games/mastermind/mastermind_util.h"

namespace vurble {
namespace {

using mastermind::Oceni;
using mastermindtest::Igra;
using mastermindtest::Linija;
using mastermindtest::Opcije;

struct Slucaj {
  Linija kod, pokusaj;
  int crne, bele;
};

// Every line of one game gets its own code; the last case wins.
const Slucaj kSlucajevi[] = {
    {{0, 0, 1, 1}, {1, 1, 0, 0}, 0, 4},  // all colours right, all in the wrong place
    {{0, 1, 2, 3}, {0, 0, 0, 0}, 1, 0},  // the code's one 0 is taken by the exact match
    {{0, 0, 1, 2}, {0, 2, 0, 0}, 1, 2},  // the last 0 of the guess finds no code entry left
    {{5, 5, 5, 5}, {0, 1, 2, 3}, 0, 0}, {{3, 3, 4, 4}, {4, 3, 3, 4}, 2, 2},
    {{1, 2, 1, 2}, {2, 2, 2, 1}, 1, 2},  // repeats on both sides
    {{0, 1, 2, 3}, {3, 2, 1, 0}, 0, 4}, {{2, 4, 4, 0}, {2, 4, 4, 0}, 4, 0},
};

TEST(MastermindRules, PegsOfATableOfCodesAndGuessesAsDrawn) {
  Igra t;
  t.UIgru();
  int linija = 0;
  for (const Slucaj& s : kSlucajevi) {
    ++linija;
    SCOPED_TRACE("line " + std::to_string(linija));
    EXPECT_EQ(Oceni(s.kod, s.pokusaj), (mastermind::Ocena{s.crne, s.bele}));
    t.gal().kombinacija = s.kod;
    t.Igraj(s.pokusaj);
    EXPECT_EQ(t.gal().indekslinija, linija);
    auto p = t.Tackice(linija);
    EXPECT_EQ(p.crne, s.crne);
    EXPECT_EQ(p.bele, s.bele);
    // Black pegs take the first slots: slot 0 is the upper left one.
    if (s.crne > 0) {
      GameObject* prva = t.gal().ParentZaTackice->Find("Crna" + std::to_string(linija) + "_0");
      ASSERT_TRUE(prva);
      EXPECT_FLOAT_EQ(prva->localPosition.x, t.gal().tackica1x);
      EXPECT_FLOAT_EQ(prva->localPosition.y,
                      t.gal().tackica1y + static_cast<float>(linija - 1) * 1.98f + 0.75f);
    }
  }
  EXPECT_FALSE(t.gal().kraj) << "four black pegs start the win";
}

// The hidden code is drawn by the game: four colours 0..5, shown in the code holder.
TEST(MastermindRules, TheCodeLiesUnderTheCover) {
  Igra t;
  t.UIgru();
  GameObject* kod = t.gal().TatkoZaKombinaciju.get();
  ASSERT_EQ(kod->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const int c = t.gal().kombinacija[static_cast<size_t>(i)];
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 6);
    GameObject* k = kod->Find("Kod" + std::to_string(i));
    ASSERT_TRUE(k);
    EXPECT_NEAR(k->localPosition.x, 1.588f * static_cast<float>(i) - 0.526f, 1e-4);
    auto* s = k->Find("KuglaSlika")->GetComponent<SpriteRenderer>();
    EXPECT_NE(s->sprite.find("ball_" + std::to_string(c)), std::string::npos);
  }
}

// The game's clock counts whole seconds of game time since the scene loaded.
TEST(MastermindRules, SecondsSinceTheSceneLoaded) {
  Igra t;
  const double ucitano = t.gal().vremeUcitavanja;
  EXPECT_LT(t.g.engine().time - ucitano, 0.2);
  t.g.RunSeconds(1.05 - (t.g.engine().time - ucitano));
  EXPECT_EQ(t.gal().SekundiOdUcitavanja(), 1);
}

// As if the scene had been loaded `sekundi` and a half seconds ago (so no test waits 100 s).
void PomeriSat(Igra& t, int sekundi) {
  t.gal().vremeUcitavanja = t.g.engine().time - sekundi - 0.5;
}

struct Pobeda {
  int linija, sekundi, poeni;
};

TEST(MastermindRules, WinPointsByLineAndTime) {
  // A game left open for hours earns the line bonus only (the square of the seconds is past an
  // int from 46341 s on).
  for (Pobeda p : {Pobeda{1, 0, 200}, Pobeda{1, 5, 600}, Pobeda{1, 100, 201}, Pobeda{8, 10, 110},
                   Pobeda{2, 65536, 100}, Pobeda{1, 100000, 200}}) {
    SCOPED_TRACE("line " + std::to_string(p.linija) + " at " + std::to_string(p.sekundi) + " s");
    Igra t;
    t.UIgru();
    const Linija kod = t.gal().kombinacija;
    Linija promasaj = kod;
    promasaj[0] = (kod[0] + 1) % 6;
    for (int l = 1; l < p.linija; ++l) t.Igraj(promasaj);
    PomeriSat(t, p.sekundi);
    t.Igraj(kod);
    EXPECT_EQ(t.gal().poeni, p.poeni);
    EXPECT_EQ(Store::GetInt(keys::Skor), p.poeni);
    ASSERT_TRUE(t.CekajKraj());
    EXPECT_TRUE(t.Prikazan("YouWon"));
    EXPECT_EQ(t.PoslatiSkorovi(), std::vector<int>{p.poeni});
    EXPECT_EQ(Store::GetInt(keys::High, -1), p.poeni) << "the sent best is kept as the best";
  }
}

TEST(MastermindRules, AWinKeepsTheStreakForTheNextVisit) {
  Igra t({.pre = [] { Store::SetInt(keys::Skor, 1000); }});
  t.UIgru();
  EXPECT_EQ(t.Obj("Skor")->GetComponent<TextRenderer>()->text, "1000");
  t.Igraj(t.gal().kombinacija);
  ASSERT_TRUE(t.CekajKraj());
  EXPECT_EQ(t.gal().poeni, 1200);
  EXPECT_EQ(t.Obj("YouWonSkor")->GetComponent<TextRenderer>()->text, "1200");
  EXPECT_EQ(t.Obj("YouWonNajbolji")->GetComponent<TextRenderer>()->text, "1200");
  t.Tap("YouWonContinueDugme");
  EXPECT_EQ(t.g.engine().currentScene(), 2);
  EXPECT_EQ(Store::GetInt(keys::Skor), 1200);
  t.g.engine().LoadScene(5);  // the next visit, from the games list
  PocetniMastermind::IzMastermind() = false;
  t.g.RunFrames(2);
  t.UIgru();
  EXPECT_EQ(t.Obj("Skor")->GetComponent<TextRenderer>()->text, "1200");
}

// Loses a game: eight lines without the code.
void Izgubi(Igra& t) {
  const Linija kod = t.gal().kombinacija;
  Linija promasaj = kod;
  promasaj[3] = (kod[3] + 1) % 6;
  for (int l = 0; l < 8; ++l) t.Igraj(promasaj);
}

TEST(MastermindRules, ALossEndsTheStreakAndKeepsTheBest) {
  {
    SCOPED_TRACE("the first loss ever stores its total, even 0");
    Igra t;
    t.UIgru();
    Izgubi(t);
    ASSERT_TRUE(t.CekajKraj());
    EXPECT_TRUE(t.Prikazan("YouLost"));
    EXPECT_EQ(Store::GetInt(keys::High, -1), 0);
    EXPECT_EQ(t.PoslatiSkorovi(), std::vector<int>{0});
  }
  {
    SCOPED_TRACE("a total equal to the best sends nothing");
    Igra t({.pre = [] {
      Store::SetInt(keys::Skor, 300);
      Store::SetInt(keys::High, 300);
    }});
    t.UIgru();
    Izgubi(t);
    ASSERT_TRUE(t.CekajKraj());
    EXPECT_EQ(Store::GetInt(keys::High), 300);
    EXPECT_TRUE(t.PoslatiSkorovi().empty());
    EXPECT_EQ(Store::GetInt(keys::Skor), 0) << "the streak ends";
    EXPECT_EQ(t.Obj("YouLostSkor")->GetComponent<TextRenderer>()->text, "300");
    EXPECT_EQ(t.Obj("YouLostNajbolji")->GetComponent<TextRenderer>()->text, "300");
  }
  {
    SCOPED_TRACE("a bigger total is the new best");
    Igra t({.pre = [] {
      Store::SetInt(keys::Skor, 900);
      Store::SetInt(keys::High, 300);
    }});
    t.UIgru();
    Izgubi(t);
    ASSERT_TRUE(t.CekajKraj());
    EXPECT_EQ(Store::GetInt(keys::High), 900);
    EXPECT_EQ(t.PoslatiSkorovi(), std::vector<int>{900});
  }
}

// The lost panel's row of balls is the code that was not found, ball by ball, in every game (the
// seeds give different codes), never a fixed row that looks like an answer.
TEST(MastermindRules, TheLostPanelShowsTheCode) {
  for (int seed : {7, 8, 9}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Igra t({.args = {"--seed", std::to_string(seed)}});
    t.UIgru();
    Izgubi(t);
    ASSERT_TRUE(t.CekajKraj());
    ASSERT_TRUE(t.Prikazan("YouLost"));
    for (int i = 0; i < 4; ++i) {
      GameObject* k = t.Obj("KodPoraza" + std::to_string(i));
      ASSERT_NE(k, nullptr);
      EXPECT_TRUE(k->activeInHierarchy());
      EXPECT_EQ(k->GetComponent<SpriteRenderer>()->sprite,
                mastermind::SlikaKugle(t.gal().kombinacija[static_cast<size_t>(i)]))
          << "ball " << i;
    }
  }
}

TEST(MastermindRules, TotalsAreCappedAt999999) {
  Igra t({.pre = [] { Store::SetInt(keys::Skor, 999900); }});
  t.UIgru();
  t.Igraj(t.gal().kombinacija);
  ASSERT_TRUE(t.CekajKraj());
  EXPECT_EQ(Store::GetInt(keys::Skor), 999999);
  EXPECT_EQ(t.Obj("YouWonSkor")->GetComponent<TextRenderer>()->text, "999999");
  EXPECT_EQ(t.PoslatiSkorovi(), std::vector<int>{999999});
}

TEST(MastermindRules, TakingBackABallHidesOKUntilFourArePlaced) {
  Igra t;
  t.UIgru();
  for (int c : {0, 1, 2}) t.Tap("BojaDugme" + std::to_string(c));
  EXPECT_FALSE(t.Prikazan("DugmeOK"));
  t.Tap("BojaDugme3");
  EXPECT_TRUE(t.Prikazan("DugmeOK"));
  t.Tap("Postavljena1");  // the second ball goes back
  EXPECT_FALSE(t.Prikazan("DugmeOK"));
  EXPECT_FALSE(t.gal().postavljeno[1]);
  t.Tap("BojaDugme5");  // fills the free position 1
  EXPECT_TRUE(t.Prikazan("DugmeOK"));
  EXPECT_EQ(t.gal().boje, (Linija{0, 5, 2, 3}));
  // A fifth colour has no place to go.
  t.Tap("BojaDugme4");
  EXPECT_EQ(t.gal().TatkoLinija[0]->childCount(), 4) << "the ball taken back is gone";
  t.Tap("DugmeOK");
  EXPECT_EQ(t.gal().indekslinija, 1);
  EXPECT_FALSE(t.Prikazan("DugmeOK"));
  EXPECT_FLOAT_EQ(t.gal().DugmeOK->localPosition.y, 1 * 1.98f - 1.3f);
  // Balls of a confirmed line no longer go back.
  EXPECT_FALSE(t.Obj("Postavljena0"));
}

TEST(MastermindRules, ColourTapsPlaceNothingAfterTheLastLineOrBeforeTheWinPanel) {
  {
    Igra t;
    t.UIgru();
    Izgubi(t);
    t.Tap("BojaDugme0");
    for (const auto& l : t.gal().TatkoLinija) EXPECT_LE(l->childCount(), 4);
    EXPECT_FALSE(t.gal().postavljeno[0]);
  }
  {
    Igra t;
    t.UIgru();
    t.Igraj(t.gal().kombinacija);
    t.Tap("BojaDugme0");  // within the 2 s before the panel
    EXPECT_EQ(t.gal().TatkoLinija[1]->childCount(), 0);
    ASSERT_TRUE(t.CekajKraj());
    EXPECT_EQ(t.gal().TatkoLinija[1]->childCount(), 0);
  }
}

TEST(MastermindRules, TheCoverOpensAtOnceAndThePanelFollowsTwoSecondsLater) {
  Igra t;
  t.UIgru();
  const double y0 = t.Obj("Tabla")->localPosition.y;
  t.Igraj(t.gal().kombinacija);
  const double start = t.g.engine().time;
  t.g.RunFrames(30);
  EXPECT_GT(t.Obj("Tabla")->localPosition.y, y0 + 1) << "the cover is lifting";
  EXPECT_FALSE(t.Prikazan("KrajHolder"));
  ASSERT_TRUE(t.CekajKraj());
  EXPECT_NEAR(t.g.engine().time - start, 2.0, 0.1);
  EXPECT_TRUE(t.g.LogContains("native layer <- reklame2()"));
}

TEST(MastermindRules, PauseByButtonBackKeyAndGoingToTheBackground) {
  Igra t;
  t.UIgru();
  t.Tap("DugmePauza");
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_EQ(t.g.engine().timeScale, 0);
  t.Tap("BojaDugme0");  // behind the pause screen: nothing
  EXPECT_FALSE(t.gal().postavljeno[0]);
  t.g.Key("back");  // closes the pause screen and does not open it again
  t.g.RunFrames(3);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  EXPECT_EQ(t.g.engine().timeScale, 1);
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  t.Tap("Resume");
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  t.g.engine().SetAppPaused(true);
  t.g.RunFrames(2);
  t.g.engine().SetAppPaused(false);
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_EQ(t.g.engine().timeScale, 1) << "going to the background leaves the time scale";
}

}  // namespace
}  // namespace vurble
