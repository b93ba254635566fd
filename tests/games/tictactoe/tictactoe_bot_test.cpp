// The bot's strategies on boards that show them, their skip rolls per difficulty, and the bot's
// strength over many seeded games.
#include <random>

#include "platform/core/Random.h"
#include "tests/games/tictactoe/tictactoe_util.h"
#include "tests/testkit/players/TicTacToePlayer.h"

namespace vurble {
namespace {

using tictactoetest::Igra;
using tictactoetest::S;
using tictactoetest::T;

// One game serves the whole suite, so the board, difficulty and counters left by one test are
// still there in the next. A test must set Tezina and Stanje itself before it calls a strategy.
class TicTacToeBot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { igra = new Igra(); }
  static void TearDownTestSuite() {
    delete igra;
    igra = nullptr;
  }
  static inline Igra* igra = nullptr;
  Manager& m() { return igra->m(); }
};

enum class Strat { Attack, Defence, Center, Diagonal };

// Hands the roll to the strategy, so a case does not depend on the random sequence; the overloads
// without an argument draw their own. The result is whether the strategy made a move.
bool Igraj(Manager& m, Strat s, int r) {
  switch (s) {
    case Strat::Attack:
      return m.PlayAttack(r);
    case Strat::Defence:
      return m.PlayDefence(r);
    case Strat::Center:
      return m.PlayCenter(r);
    case Strat::Diagonal:
      return m.PlayDiagonal(r);
  }
  // Reached by no named value; it gives the function a result on the path after the switch.
  return false;
}

TEST_F(TicTacToeBot, EachStrategyOnABoardThatShowsIt) {
  struct Slucaj {
    const char* sta;
    Strat s;
    int tezina, r;
    const char* pre;
    const char* posle;  // nullptr: the strategy gives up and leaves the board as it was
  };
  // Most rolls are 50, above every skip limit, so the board alone decides. The diagonal cases
  // probe its own limit: with X on 0 and 8, a roll of 31 takes edge 1, while 30 goes to the corner
  // rule, which finds 8 taken and plays 2.
  const Slucaj slucajevi[] = {
      {"attack completes its own line", Strat::Attack, 4, 50, "OO.XX....", "OOOXX...."},
      {"attack takes the first line in scan order: column 0 before row 1", Strat::Attack, 4, 50,
       "OXXOO..X.", "OXXOO.OX."},
      {"attack scans row 1 before the diagonal", Strat::Attack, 4, 50, "OXX.OO.X.", "OXXOOO.X."},
      {"attack ignores a line the player shares", Strat::Attack, 4, 50, "OOX.X....", nullptr},
      {"defence blocks the player's line", Strat::Defence, 4, 50, "XX.O.....", "XXOO....."},
      {"defence blocks the anti-diagonal", Strat::Defence, 4, 50, "O.X.X....", "O.X.X.O.."},
      {"defence leaves a blocked line alone", Strat::Defence, 4, 50, "XXO.O....", nullptr},
      {"centre takes cell 4", Strat::Center, 4, 50, "X........", "X...O...."},
      {"centre gives up when it is taken", Strat::Center, 4, 50, "....X....", nullptr},
      {"both diagonal ends: an edge, from 1", Strat::Diagonal, 4, 31, "X...O...X", "XO..O...X"},
      {"both ends of the other diagonal, edge 1 taken: 3", Strat::Diagonal, 4, 80, "XOX.O.X..",
       "XOXOO.X.."},
      {"both ends but a roll under 31: the corner rule", Strat::Diagonal, 4, 30, "X...O...X",
       "X.O.O...X"},
      {"every edge taken: gives up", Strat::Diagonal, 4, 50, "XOXOOXXXX", nullptr},
      {"corner rule: 8 when 5 is not the player's", Strat::Diagonal, 4, 50, "....X....",
       "....X...O"},
      {"corner rule: 8 but 5 is the player's: 2", Strat::Diagonal, 4, 50, "....XX...", "..O.XX..."},
      {"corner rule: 8 taken: 2, then 6, then 0", Strat::Diagonal, 4, 50, "..X.O...X", "..X.O.O.X"},
      {"corner rule: no corner left", Strat::Diagonal, 4, 50, "O.X.X.O.X", nullptr},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.sta);
    m().Tezina = c.tezina;
    m().Stanje = T(c.pre);
    const bool igrao = Igraj(m(), c.s, c.r);
    EXPECT_EQ(igrao, c.posle != nullptr);
    // When a strategy gives up, the board is compared with the one it was given, so a mark placed
    // in spite of a false result is caught.
    EXPECT_EQ(S(m().Stanje), c.posle ? c.posle : c.pre);
  }
}

TEST_F(TicTacToeBot, SkipRollsOfEachDifficulty) {
  // The highest roll that skips, per strategy and difficulty (-1: never skips).
  struct Prag {
    Strat s;
    int tezina, prag;
    const char* tabla;
  };
  // A limit of 39 means that rolls 0 to 39 skip, 40 in 100. The centre keeps a limit of 9 even on
  // Expert, while attack, defence and diagonal have none there.
  const Prag pragovi[] = {
      {Strat::Attack, 1, 39, "OO.XX...."},   {Strat::Attack, 2, 19, "OO.XX...."},
      {Strat::Attack, 3, 9, "OO.XX...."},    {Strat::Attack, 4, -1, "OO.XX...."},
      {Strat::Defence, 1, 39, "XX.O....."},  {Strat::Defence, 2, 19, "XX.O....."},
      {Strat::Defence, 3, 9, "XX.O....."},   {Strat::Defence, 4, -1, "XX.O....."},
      {Strat::Center, 2, 29, "X........"},   {Strat::Center, 3, 9, "X........"},
      {Strat::Center, 4, 9, "X........"},    {Strat::Diagonal, 3, 9, "....X...."},
      {Strat::Diagonal, 4, -1, "....X...."},
  };
  for (const Prag& p : pragovi) {
    SCOPED_TRACE("strategy " + std::to_string(static_cast<int>(p.s)) + " difficulty " +
                 std::to_string(p.tezina));
    m().Tezina = p.tezina;
    // Both ends of the range and both sides of the limit: for 39 the rolls 0 and 39 must skip, 40
    // and 99 must play. With -1 the limit itself is no roll and is passed over, and 0 must already
    // play.
    for (int r : {0, p.prag, p.prag + 1, 99}) {
      if (r < 0) continue;
      m().Stanje = T(p.tabla);
      EXPECT_EQ(Igraj(m(), p.s, r), r > p.prag) << "roll " << r;
    }
  }
}

TEST_F(TicTacToeBot, RandomPicksOnlyEmptyCellsAndEveryOne) {
  Random::Seed(5);
  std::array<int, 9> puta{};
  for (int i = 0; i < 600; ++i) {
    m().Stanje = T("X.O.X.O..");
    ASSERT_TRUE(m().PlayRandom());
    // Stays -1 unless a cell that was empty now holds the bot's mark, so a move onto a taken cell
    // fails the check below.
    int novo = -1;
    for (int c = 0; c < 9; ++c)
      if (T("X.O.X.O..")[static_cast<size_t>(c)] == -1 && m().Stanje[static_cast<size_t>(c)] == 1)
        novo = c;
    ASSERT_GE(novo, 0) << S(m().Stanje);
    ++puta[static_cast<size_t>(novo)];
  }
  // Five cells share 600 picks, about 120 each; 80 leaves room for chance but catches a cell that
  // is rarely chosen.
  for (int c : {1, 3, 5, 7, 8}) EXPECT_GT(puta[static_cast<size_t>(c)], 80) << "cell " << c;
  // Cell 8 is the last one free, so the pick has to find it whatever the roll.
  m().Stanje = T("XOXOXOOX.");
  EXPECT_TRUE(m().PlayRandom());
  EXPECT_EQ(S(m().Stanje), "XOXOXOOXO");
  EXPECT_FALSE(m().PlayRandom()) << "a full board";
}

TEST_F(TicTacToeBot, SeededRatesOfTheRolls) {
  // Easy misses a win and a block 40% of the time each; the diagonal answers with an edge in
  // 69% of its tries on Hard and on Expert, and on Hard falls back to the corner rule 21%.
  Random::Seed(11);
  constexpr int kN = 2000;
  // The share of kN tries that end on the board posle. The board is set anew for each try; to
  // measure skips, posle is simply the starting board.
  auto stopa = [&](int tezina, const char* tabla, auto&& strat, const char* posle) {
    int n = 0;
    for (int i = 0; i < kN; ++i) {
      m().Tezina = tezina;
      m().Stanje = T(tabla);
      strat();
      n += S(m().Stanje) == posle;
    }
    return static_cast<double>(n) / kN;
  };
  EXPECT_NEAR(stopa(
                  1, "OO.XX....", [&] { m().PlayAttack(); }, "OO.XX...."),
              0.40, 0.04);
  EXPECT_NEAR(stopa(
                  1, "XX.O.....", [&] { m().PlayDefence(); }, "XX.O....."),
              0.40, 0.04);
  EXPECT_NEAR(stopa(
                  2, "OO.XX....", [&] { m().PlayAttack(); }, "OO.XX...."),
              0.20, 0.03);
  // On Hard, rolls 0 to 9 skip, 10 to 30 use the corner rule and 31 to 99 take an edge: 10, 21 and
  // 69 in 100.
  EXPECT_NEAR(stopa(
                  3, "X...O...X", [&] { m().PlayDiagonal(); }, "XO..O...X"),
              0.69, 0.04);
  EXPECT_NEAR(stopa(
                  3, "X...O...X", [&] { m().PlayDiagonal(); }, "X.O.O...X"),
              0.21, 0.04);
  EXPECT_NEAR(stopa(
                  4, "X...O...X", [&] { m().PlayDiagonal(); }, "XO..O...X"),
              0.69, 0.04);
  // Expert does not skip, so rolls 0 to 9 join the corner rule: 31 in 100, and the edge keeps its
  // 69.
  EXPECT_NEAR(stopa(
                  4, "X...O...X", [&] { m().PlayDiagonal(); }, "X.O.O...X"),
              0.31, 0.04);
}

// Whether mark `znak` can complete a line with one move, and where (-1: nowhere).
constexpr auto Pretnja = &players::TicTacToePlayer::Dopuni;

TEST_F(TicTacToeBot, ExpertNeverMissesAWinOrABlockAndEasyDoes) {
  // A random player against the bot through its real move (BotIgra), many seeded games.
  auto igraj = [&](int tezina, int partija, int& propusteno, int& prilika) {
    // The bot draws from Random and the player from a generator of its own, so the player's
    // choices do not shift the bot's rolls and a run can be repeated.
    Random::Seed(static_cast<uint64_t>(100 + tezina));
    std::mt19937 igrac(static_cast<unsigned>(tezina));
    for (int p = 0; p < partija; ++p) {
      m().Resetuj(tezina);
      m().BotPobedio = false;
      // The count is needed beside KrajIgre, which a draw leaves false; without it a full board
      // would never end the loop.
      while (!m().KrajIgre && m().brojPoteza < 9) {
        // The player has the even counts when it opens and the odd ones when the bot does.
        if (m().brojPoteza % 2 == (m().BotPrvi ? 1 : 0)) {
          std::vector<int> prazna;
          for (int c = 0; c < 9; ++c)
            if (m().Stanje[static_cast<size_t>(c)] == -1) prazna.push_back(c);
          const int c = prazna[igrac() % prazna.size()];
          // The player's mark is written straight to the board, so the count and the check for a
          // line have to be done here as well.
          m().Stanje[static_cast<size_t>(c)] = 0;
          ++m().brojPoteza;
          if (m().ProveriKrajIgre(0)) break;
          continue;
        }
        // A copy, because the chances have to be judged on the board before the bot changes it.
        const tictactoe::Tabla pre = m().Stanje;
        const int pobeda = Pretnja(pre, 1), blok = Pretnja(pre, 0);
        m().BotIgra();
        // A possible win comes before a block: with both open, only the win is expected. A missed
        // win shows as a game that goes on after the bot's move.
        if (pobeda >= 0) {
          ++prilika;
          propusteno += !m().KrajIgre;
        } else if (blok >= 0) {
          ++prilika;
          // With two threats at once, only the cell named by Dopuni counts as the block; a mark on
          // the other one would be booked as missed.
          propusteno += m().Stanje[static_cast<size_t>(blok)] != 1;
        }
      }
      // No OK is tapped between these games, so the result is hidden by hand.
      m().Poruka->SetActive(false);
    }
  };
  int propusteno = 0, prilika = 0;
  igraj(4, 300, propusteno, prilika);
  // Guards against an empty success: no misses would mean little if the games had offered hardly a
  // win or a block.
  EXPECT_GT(prilika, 200);
  EXPECT_EQ(propusteno, 0) << "Expert, of " << prilika;
  propusteno = prilika = 0;
  igraj(1, 300, propusteno, prilika);
  EXPECT_GT(prilika, 200);
  // Easy skips 40 in 100 rolls, but a later strategy can still hit the right cell by chance, so
  // the bound is a fifth.
  EXPECT_GT(propusteno, prilika / 5) << "Easy, of " << prilika;
}

}  // namespace
}  // namespace vurble
