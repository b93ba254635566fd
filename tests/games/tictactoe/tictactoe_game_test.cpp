// Tic-tac-toe inside the whole game: opened from the room's games list, a game won against Easy
// and one lost against Expert by a scripted player, a two-player draw, the statistics screen
// and the store agreeing on them, and the way back to the list.
#include <gtest/gtest.h>

#include "games/tictactoe/TicTacToeKeys.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "shell/GlavniEkran.h"
#include "shell/Keys.h"
#include "tests/games/tictactoe/tictactoe_util.h"

namespace vurble {
namespace {

using testkit::Active;

struct Ishod {
  int x = 0, o = 0, nereseno = 0;
};

// Plays single-player games through taps until one ends with `cilj`; counts every result.
// cilj: 3 a win, 1 a loss.
void IgrajDo(testkit::HeadlessGame& g, players::TicTacToePlayer::Potez igrac, int cilj,
             Ishod& ishod) {
  auto* m = g.engine().FindIncludingInactive("Manager")->GetComponent<Manager>();
  for (int partija = 0; partija < 20; ++partija) {
    while (!(m->Poruka && m->Poruka->activeSelf())) {
      if (!m->mozeDaIgra || m->BotRazmislja()) {
        g.RunFrames(3);
        continue;
      }
      const int c = igrac(m->Stanje);
      ASSERT_GE(c, 0);
      g.TapObject("Polje" + std::to_string(c));
      g.RunFrames(2);
    }
    const bool x = m->PorukaX->activeSelf(), o = m->PorukaY->activeSelf();
    ishod.x += x;
    ishod.o += o;
    ishod.nereseno += !x && !o;
    g.TapObject("OKDugme");
    g.RunFrames(2);
    if ((cilj == 3 && x) || (cilj == 1 && o)) return;
  }
  FAIL() << "twenty games without the wanted result";
}

TEST(TicTacToeInTheGame, FromTheListThroughBothModesAndTheStatisticsBackToTheRoom) {
  GlavniEkran::izIgrica = false;  // a fresh run (other tests leave a game for the stand-in room)
  testkit::HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  g.TapObject("0iksOks");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), 7);
  ASSERT_TRUE(Active(g, "IgraEkran"));
  ASSERT_TRUE(Active(g, "Manager"));
  EXPECT_EQ(Store::GetInt(keys::BrojTicTac), 1) << "the scene's start counts a play";

  Ishod lako, tesko;
  IgrajDo(g, players::TicTacToePlayer::Dobar, 3, lako);
  EXPECT_EQ(Store::GetInt("brojPobedaXEasy"), lako.x);
  g.TapObject("Expert");
  g.RunFrames(2);
  IgrajDo(g, players::TicTacToePlayer::Los, 1, tesko);
  EXPECT_GE(tesko.o, 1);

  // Two players: a draw.
  g.TapObject("2PL");
  g.RunFrames(2);
  auto* m2 = g.engine().FindIncludingInactive("Multiplayer")->GetComponent<Manager2P>();
  ASSERT_TRUE(Active(g, "Multiplayer"));
  // Whoever starts, these moves make no line: X 0 2 3 7 8 against O 1 4 5 6, or the mirror.
  for (int c : {0, 1, 2, 4, 3, 5, 7, 6, 8}) {
    g.TapObject("Polje" + std::to_string(c));
    g.RunFrames(2);
  }
  ASSERT_TRUE(m2->Poruka->activeSelf());
  EXPECT_TRUE(m2->NereshenoText->activeSelf());
  g.TapObject("OKDugme");
  g.RunFrames(2);

  const int igre = lako.x + lako.o + lako.nereseno + tesko.x + tesko.o + tesko.nereseno + 1;
  EXPECT_EQ(Store::GetInt(keys::BrojTicTac), 1 + igre);

  // The statistics screen shows what the store holds.
  g.TapObject("Stats");
  g.RunFrames(3);
  ASSERT_TRUE(Active(g, "StatistikaEkran"));
  auto broj = [&](int red, int k) {
    return std::stoi(g.Find("RedBroj" + std::to_string(red) + std::to_string(k))
                         ->GetComponent<TextRenderer>()
                         ->text);
  };
  const Ishod ukupno{lako.x + tesko.x, lako.o + tesko.o, lako.nereseno + tesko.nereseno};
  const int ocekivano[6][3] = {{ukupno.x, ukupno.o, ukupno.nereseno},
                               {lako.x, lako.o, lako.nereseno},
                               {0, 0, 0},
                               {0, 0, 0},
                               {tesko.x, tesko.o, tesko.nereseno},
                               {0, 0, 1}};
  for (int red = 0; red < 6; ++red)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(broj(red, k), ocekivano[red][k]) << "row " << red << " column " << k;
      const int uStoru = red < 5 ? Store::GetInt(tictactoe::Kljuc(red, k))
                                 : Store::GetInt(k == 0   ? keys::BrojPobedaXMulti
                                                 : k == 1 ? keys::BrojPobedaOMulti
                                                          : keys::BrojNeresenoMulti);
      EXPECT_EQ(uStoru, ocekivano[red][k]) << "row " << red << " column " << k;
    }

  g.TapObject("CloseStats");
  g.RunFrames(3);
  ASSERT_TRUE(Active(g, "IgraEkran"));
  g.TapObject("ExitDugme");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), 2);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// OK on a result asks for the mini-games interstitial; when the bot opens the next game it does
// not move unseen under the advert: the board stays empty and closed to the player until the
// advert has closed, then the bot thinks and makes its move.
TEST(TicTacToeAdvert, UnderTheInterstitialAfterOKTheBotOpensOnlyOnceTheAdvertClosed) {
  GlavniEkran::izIgrica = false;
  testkit::HeadlessGame g({"--seed", "3"}, testkit::WholeGame);  // adverts fill
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  g.TapObject("0iksOks");
  g.RunSeconds(1);  // the interstitials have loaded
  Manager& m = *g.engine().FindIncludingInactive("Manager")->GetComponent<Manager>();
  m.Resetuj(1);
  m.Stanje = tictactoetest::T("XX.OO....");
  m.Unesi(2, tictactoe::kX);  // the player wins
  g.RunFrames(2);
  ASSERT_TRUE(Active(g, "Poruka"));
  m.BotPobedio = true;  // the bot opens the next game
  g.TapObject("OKDugme");
  g.RunFrames(3);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr) << "OK showed no interstitial";
  g.RunSeconds(2);
  EXPECT_EQ(tictactoetest::S(m.Stanje), ".........") << "the bot moved under the advert";
  EXPECT_TRUE(m.BotPrvi);
  EXPECT_FALSE(m.mozeDaIgra) << "the board is the bot's until it has moved";

  g.TapObject("AdCloseDugme");
  g.RunUntil([&] { return g.Find("HouseAdvert") == nullptr; }, 1);
  g.RunFrames(3);
  EXPECT_EQ(tictactoetest::S(m.Stanje), ".........") << "the bot thinks a moment first";
  g.RunSeconds(tictactoe::kRazmisljanje + 0.2);
  int o = 0;
  for (int c : m.Stanje) o += c == tictactoe::kO ? 1 : 0;
  EXPECT_EQ(o, 1) << tictactoetest::S(m.Stanje);
  EXPECT_TRUE(m.mozeDaIgra);
}

}  // namespace
}  // namespace vurble
