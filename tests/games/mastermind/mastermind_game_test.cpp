// Mastermind inside the whole game: opened from the room's games list, a player that guesses
// only codes consistent with every peg it has read from the board wins within eight lines, game
// after game, the streak adds up, a lost game stores it as the best, and the games service's
// Mastermind leaderboard holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/GamesMenu.h"
#include "shell/GlavniEkran.h"
#include "tests/games/mastermind/mastermind_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using mastermindtest::Igra;
using mastermindtest::Linija;
using testkit::Active;

// Opens Mastermind from the games list (the list is on screen) and runs until the scene is in.
void OtvoriIzListe(testkit::HeadlessGame& g) {
  ASSERT_TRUE(Active(g, "DressUpEkran"));
  g.TapObject("5Mastermind");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), 5);
}

// Plays one game with the consistent-guess player; returns the lines it took (0: not won).
int Resi(Igra& t) {
  players::MastermindPlayer igrac;
  for (int linija = 1; linija <= 8; ++linija) {
    t.Igraj(igrac.Pokusaj());
    const auto p = t.Tackice(linija);
    if (p.crne == 4) return linija;
    if (!igrac.Cuo(p)) {
      ADD_FAILURE() << "the pegs on the board contradict each other";
      return 0;
    }
  }
  return 0;
}

int Broj(Igra& t, const std::string& name) {
  return std::stoi(t.Obj(name)->GetComponent<TextRenderer>()->text);
}

TEST(MastermindInTheGame, ASolverWinsGamesFromTheListThenALossStoresTheBest) {
  for (const char* seed : {"3", "8"}) {
    SCOPED_TRACE(std::string("seed ") + seed);
    // A fresh run of the app: the flags that live for a run start over.
    GlavniEkran::izIgrica = false;
    DressUpKontrola::PrviPut = true;
    testkit::HeadlessGame g(testkit::Args({"--seed", seed}), testkit::WholeGame);
    g.Start();
    ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
    OtvoriIzListe(g);  // the list's first opening also signs the player in
    g.RunUntil([] { return GPlaySkripta::instance && GPlaySkripta::instance->Logovan; }, 3);
    ASSERT_TRUE(GPlaySkripta::instance->Logovan);
    Igra t(g);
    // The first visit: the tutorial, then the menu.
    ASSERT_TRUE(t.Prikazan("Tutorial1"));
    for (int i = 0; i < 3; ++i) t.Tap("TutorialNextDugme");
    ASSERT_TRUE(t.Prikazan("HolderPrviMeni"));

    int ukupno = 0;
    for (int igra = 0; igra < 2; ++igra) {
      SCOPED_TRACE("game " + std::to_string(igra + 1));
      t.UIgru();
      const int linije = Resi(t);
      ASSERT_GE(linije, 1) << "not solved within eight lines";
      ASSERT_TRUE(t.CekajKraj());
      ASSERT_TRUE(t.Prikazan("YouWon"));
      const int skor = Broj(t, "YouWonSkor");
      EXPECT_GE(skor - ukupno, mastermind::BonusLinije(linije));
      ukupno = skor;
      EXPECT_EQ(Store::GetInt(keys::Skor), ukupno);
      t.Tap("YouWonContinueDugme");
      ASSERT_EQ(g.engine().currentScene(), 2);
      g.RunFrames(3);
      OtvoriIzListe(g);
      ASSERT_TRUE(t.Prikazan("HolderPrviMeni")) << "from the list the menu shows";
    }
    auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[4].id);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->score, ukupno);
    EXPECT_EQ(Store::GetInt(keys::High), ukupno) << "the published best is kept on the device";

    // A lost game: the same wrong line eight times.
    t.UIgru();
    EXPECT_EQ(t.Obj("Skor")->GetComponent<TextRenderer>()->text, std::to_string(ukupno));
    Linija promasaj{0, 0, 1, 1};
    t.Igraj(promasaj);
    if (t.Tackice(1).crne == 4) GTEST_SKIP() << "the first line found the code";
    for (int l = 2; l <= 8; ++l) t.Igraj(promasaj);
    ASSERT_TRUE(t.CekajKraj());
    ASSERT_TRUE(t.Prikazan("YouLost"));
    EXPECT_EQ(Broj(t, "YouLostSkor"), ukupno);
    EXPECT_EQ(Broj(t, "YouLostNajbolji"), ukupno);
    EXPECT_EQ(Store::GetInt(keys::High), ukupno);
    EXPECT_EQ(Store::GetInt(keys::Skor), 0);
    own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[4].id);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->score, ukupno);
    EXPECT_TRUE(g.LogContains(" Skor za Master je:  " + std::to_string(ukupno)));
    t.Tap("YouLostContinueDugme");
    EXPECT_EQ(g.engine().currentScene(), 0);
  }
}

}  // namespace
}  // namespace vurble
