// The boards through taps: moves and what is refused, the end of a game, promotion, the
// difficulty buttons, two-player turns, and the statistics screen's resets.
#include "games/tictactoe/TicTacToeKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "shell/Keys.h"
#include "tests/games/tictactoe/tictactoe_util.h"

namespace vurble {
namespace {

using tictactoetest::Igra;
using tictactoetest::S;
using tictactoetest::T;

// Messages to "Komunikacija", recorded (the record outlives the scene).
using Poruke = std::shared_ptr<std::vector<std::string>>;
// Records the messages sent to the object it sits on. One handler per operation joins the
// operation and its argument into a text such as "Reklame KrajMiniIgrice6", so a test can compare
// whole messages in the order they came.
class Hub : public Behaviour {
 public:
  VURBLE_COMPONENT(Hub)
  Hub() {
    // op is captured as a pointer by value; it points at a string literal, so it stays valid for
    // as long as the handler lives.
    for (const char* op : {"Reklame", "LogujDogadjaj"})
      OnArg(op, [this, op](const MessageArg& a) {
        poruke->push_back(std::string(op) + " " + a.Str());
      });
  }
  Poruke poruke = std::make_shared<std::vector<std::string>>();
};

// Call it once the Igra exists, so that the object is created with scene 7 already loaded. It
// hands back the shared record and not the component, so a test can still read the messages after
// it has left the scene.
Poruke DodajHub(Igra& t) {
  return t.g.engine().CreateObject("Komunikacija")->AddComponent<Hub>()->poruke;
}

// Sets a single-player board, with as many moves made as it has marks.
void Postavi(Igra& t, const char* tabla) {
  t.m().Stanje = T(tabla);
  // The marks bypass the normal moves, so the count is derived from them: "XOXXOOOX." has eight
  // marks, brojPoteza becomes 8 and the next tap is the ninth move.
  int n = 0;
  for (int c : t.m().Stanje) n += c != -1;
  t.m().brojPoteza = n;
  t.m().PromeniPolja();
}

// The player wins the current single-player game (top row) and taps OK.
void Pobedi(Igra& t) {
  // PraznaTabla resets with the current difficulty, which keeps that difficulty and its win
  // counter; repeated calls therefore add up towards a promotion.
  t.PraznaTabla();
  Postavi(t, "XX.OO....");
  t.Polje(2);
  // A failed ASSERT leaves this helper but not the calling test; it keeps OK from being tapped
  // when there is no result.
  ASSERT_TRUE(t.m().KrajIgre);
  t.Tap("OKDugme");
}

// Looks at a reference the board itself holds, where Prikazan searches by name. An unset reference
// counts as not shown.
bool Vidi(const Ref<GameObject>& o) {
  return o && o->activeInHierarchy();
}

TEST(TicTacToeBoard, TheBotAnswersAfterItsThinkingTimeAndRefusedTapsChangeNothing) {
  Igra t;
  t.PraznaTabla();
  t.Polje(4);
  EXPECT_EQ(S(t.m().Stanje), "....X....");
  EXPECT_FALSE(t.m().mozeDaIgra);
  t.Polje(0);  // during the bot's delay
  EXPECT_EQ(S(t.m().Stanje), "....X....");
  t.Cekaj();
  EXPECT_TRUE(t.m().mozeDaIgra);
  EXPECT_EQ(t.m().brojPoteza, 2);
  const std::string posle = S(t.m().Stanje);
  // S writes one character per cell, so the position of 'O' is the cell number. If there is no
  // 'O', npos becomes -1 in the cast and the next check stops the test.
  int bot = static_cast<int>(posle.find('O'));
  ASSERT_GE(bot, 0);
  EXPECT_TRUE(t.Prikazan("O" + std::to_string(bot)));
  EXPECT_TRUE(t.Prikazan("X4"));
  t.Polje(4);  // occupied cells
  t.Polje(bot);
  EXPECT_EQ(S(t.m().Stanje), posle);
  EXPECT_EQ(t.m().brojPoteza, 2);
}

// The single-player board shows whose turn it is: the ring behind the player's X on its score
// plate while the player is to move, behind the bot's O while the bot thinks, neither once the
// game is over; it is drawn, and it goes with the board to the two-player mode.
TEST(TicTacToeBoard, TheSinglePlayerBoardShowsWhoseTurnItIs) {
  Igra t;
  t.PraznaTabla();
  t.g.RunFrames(1);
  EXPECT_TRUE(t.Prikazan("NaPotezuX"));
  EXPECT_FALSE(t.Prikazan("NaPotezuO"));
  t.g.ExpectDrawn(t.g.Screenshot("tictactoe_turn_player"), {"NaPotezuX", "SingleZnak0"});
  t.Polje(4);
  EXPECT_FALSE(t.Prikazan("NaPotezuX"));
  EXPECT_TRUE(t.Prikazan("NaPotezuO")) << "the bot thinks";
  t.g.ExpectDrawn(t.g.Screenshot("tictactoe_turn_bot"), {"NaPotezuO", "SingleZnak1"});
  t.Cekaj();
  EXPECT_TRUE(t.Prikazan("NaPotezuX"));
  EXPECT_FALSE(t.Prikazan("NaPotezuO"));
  // X holds 0 and 3, so cell 6 completes column 0. The bot's 4 and 5 are left open and do not
  // matter, because the player moves first.
  Postavi(t, "X..XOO...");
  t.Polje(6);  // a win
  ASSERT_TRUE(t.Prikazan("Poruka"));
  EXPECT_FALSE(t.Prikazan("NaPotezuX"));
  EXPECT_FALSE(t.Prikazan("NaPotezuO"));
  t.Tap("OKDugme");
  t.g.RunFrames(1);
  // Who opens the next game is left open here; the two rings only have to disagree, which rules
  // out both none and two.
  EXPECT_NE(t.Prikazan("NaPotezuX"), t.Prikazan("NaPotezuO")) << "one side is to move";
  t.Tap("2PL");
  EXPECT_FALSE(t.Prikazan("NaPotezuX"));
  EXPECT_FALSE(t.Prikazan("NaPotezuO"));
}

TEST(TicTacToeBoard, AWinShowsItsLineAndRefusesTapsUntilOk) {
  Igra t;
  auto hub = DodajHub(t);
  // Read after the scene has loaded, because its start already counts a play. The resets inside
  // PraznaTabla must not add to it, so the win alone makes the difference of one.
  const int odigrano = Store::GetInt(keys::BrojTicTac);
  t.PraznaTabla();
  Postavi(t, "X..XOO...");
  t.Polje(6);  // column 0
  EXPECT_TRUE(t.m().KrajIgre);
  EXPECT_TRUE(t.Prikazan("Poruka"));
  EXPECT_TRUE(t.Prikazan("PorukaX"));
  EXPECT_FALSE(t.Prikazan("PorukaY"));
  EXPECT_TRUE(t.Prikazan("PobedioText"));
  EXPECT_FALSE(t.Prikazan("NereshenoText"));
  // Linija3 is the stroke through column 0; a stroke for another line would mean that the wrong
  // winner's cells were found.
  EXPECT_TRUE(t.Prikazan("Linija3"));
  EXPECT_FALSE(t.Prikazan("Linija0"));
  // One win raises two keys, the total and that of the difficulty played, here Easy, on which a
  // new game starts.
  EXPECT_EQ(Store::GetInt("brojPobedaX"), 1);
  EXPECT_EQ(Store::GetInt("brojPobedaXEasy"), 1);
  EXPECT_EQ(Store::GetInt(keys::BrojTicTac), odigrano + 1) << "one game played";
  EXPECT_EQ(t.m().Rezultati[0]->text, "1");
  // Opens the board by force, so that the refusal below must come from the finished game and not
  // from the closed turn.
  t.m().mozeDaIgra = true;  // even then a won board takes no move
  // Setting the tapped name by hand and sending just the release brings the move to the board
  // without a real tap on the cell, which the result could intercept.
  t.m().tap.rez = "Polje8";
  t.g.Up(0, 0);
  t.g.RunFrames(1);
  EXPECT_EQ(S(t.m().Stanje), "X..XOOX..");
  t.Tap("OKDugme");
  EXPECT_FALSE(t.Prikazan("Poruka"));
  EXPECT_FALSE(t.Prikazan("Linija3"));
  EXPECT_FALSE(t.Prikazan("X0"));
  // One message for the whole round: OK asks for the advert, and no event is logged. ASSERT,
  // because the next line reads the first entry.
  ASSERT_EQ(hub->size(), 1u);
  EXPECT_EQ((*hub)[0], "Reklame KrajMiniIgrice6");
}

// Pairs a draw with a win on the ninth move, for two different last cells. In "OOXOOXXX." cell 8
// completes both row 2 and column 2, and the win is still counted once; in "XOXXOOOX." the same
// cell completes nothing.
TEST(TicTacToeBoard, TheDrawComesOnlyAfterANinthMoveWithoutALine) {
  struct Slucaj {
    const char* tabla;
    int potez;
    bool pobeda;
  };
  // The player (first to move) makes the ninth move.
  for (const Slucaj& c : {Slucaj{"XOXXOOOX.", 8, false}, Slucaj{"OOXOOXXX.", 8, true},
                          Slucaj{"OO.XXOOXX", 2, false}, Slucaj{"OO.OXXXOX", 2, true}}) {
    SCOPED_TRACE(c.tabla);
    // A new game per case: the expected counts of 0 and 1 hold only if nothing is left in the
    // store from the case before.
    Igra t;
    t.PraznaTabla();
    Postavi(t, c.tabla);
    t.Polje(c.potez);
    // KrajIgre is set by a line, not by a full board: after a draw the result shows while KrajIgre
    // stays false. Code that waits for the end of a game must therefore look at the result or the
    // move count too.
    EXPECT_EQ(t.m().KrajIgre, c.pobeda);
    EXPECT_TRUE(t.Prikazan("Poruka"));
    EXPECT_EQ(t.Prikazan("NereshenoText"), !c.pobeda);
    EXPECT_EQ(Store::GetInt("brojNereseno"), c.pobeda ? 0 : 1);
    EXPECT_EQ(Store::GetInt("brojPobedaX"), c.pobeda ? 1 : 0);
    EXPECT_EQ(Store::GetInt("brojNeresenoEasy"), c.pobeda ? 0 : 1);
  }
}

TEST(TicTacToeBoard, TheBotWinsAndMovesFirstInTheNextGame) {
  Igra t;
  t.PraznaTabla();
  Postavi(t, "OO.XX....");
  t.m().Stanje[6] = tictactoe::kX;  // X elsewhere, no line
  // Five marks stand, X at 3, 4 and 6 against O at 0 and 1, so the bot makes the sixth move.
  t.m().brojPoteza = 5;
  t.m().Stanje = T("OO.XX.X..");
  // On Expert the attack has no skip roll, so the bot is certain to complete row 0 at cell 2. On a
  // lower difficulty this test would depend on the seed.
  t.m().Tezina = 4;
  t.m().BotIgra();
  EXPECT_TRUE(t.m().BotPobedio);
  EXPECT_TRUE(t.Prikazan("PorukaY"));
  EXPECT_EQ(Store::GetInt("brojPobedaO"), 1);
  EXPECT_EQ(Store::GetInt("brojPobedaOExpert"), 1);
  t.Tap("OKDugme");
  // A win gives the bot the opening of the next game, and its mark is on the board within the two
  // frames that Tap runs.
  EXPECT_TRUE(t.m().BotPrvi);
  EXPECT_EQ(t.m().brojPoteza, 1) << "the bot has made the first move";
}

TEST(TicTacToeBoard, FiveWinsAtEasyMoveToMediumAndExpertKeepsCounting) {
  Igra t;
  for (int i = 0; i < 4; ++i) Pobedi(t);
  EXPECT_EQ(t.m().Tezina, 1);
  EXPECT_EQ(t.m().brojPobedaNaTezini, 4);
  // The fifth win moves the game up and clears the counter for the new difficulty, yet it is
  // itself booked under Easy, as the 5 below shows.
  Pobedi(t);
  EXPECT_EQ(t.m().Tezina, 2);
  EXPECT_EQ(t.m().brojPobedaNaTezini, 0);
  EXPECT_FLOAT_EQ(t.m().Obelezi->position().x, t.g.Find("Medium")->position().x);
  EXPECT_EQ(Store::GetInt("brojPobedaXEasy"), 5);

  t.Tap("Expert");
  ASSERT_EQ(t.m().Tezina, 4);
  // Six wins go past the five that promote elsewhere: there is no higher difficulty, so the
  // counter neither clears nor stops. The total is then 5 + 6 = 11.
  for (int i = 0; i < 6; ++i) Pobedi(t);
  EXPECT_EQ(t.m().Tezina, 4);
  EXPECT_EQ(t.m().brojPobedaNaTezini, 6);
  EXPECT_EQ(Store::GetInt("brojPobedaXExpert"), 6);
  EXPECT_EQ(Store::GetInt("brojPobedaX"), 11);
}

TEST(TicTacToeBoard, DifficultyButtonsTheirSoundsAndTheCurrentOneDoingNothing) {
  Igra t;
  t.PraznaTabla();
  t.Polje(4);
  t.Cekaj();
  const std::string tabla = S(t.m().Stanje);
  // Which chimes play, as three digits in the order Easy, Medium, Hard: "010" is Medium alone.
  auto zvuci = [&] {
    std::string s;
    for (auto* z : {t.m().ZvukEasy.get(), t.m().ZvukMedium.get(), t.m().ZvukHard.get()})
      s += z->isPlaying() ? "1" : "0";
    return s;
  };
  t.Tap("Easy");
  EXPECT_EQ(S(t.m().Stanje), tabla) << "the current difficulty: no new game";
  EXPECT_EQ(zvuci(), "000");
  struct Slucaj {
    const char* dugme;
    int tezina;
    const char* zvuk;
  };
  // Hard is silent and Expert plays ZvukHard. Easy comes last because the game starts on it, and a
  // tap on the current difficulty would do nothing.
  for (const Slucaj& c : {Slucaj{"Medium", 2, "010"}, Slucaj{"Hard", 3, "000"},
                          Slucaj{"Expert", 4, "001"}, Slucaj{"Easy", 1, "100"}}) {
    SCOPED_TRACE(c.dugme);
    t.g.RunSeconds(1);  // the last chime is over
    // A counter other than zero, so that the check below proves that changing the difficulty
    // clears it.
    t.m().brojPobedaNaTezini = 3;
    t.g.TapObject(c.dugme);
    t.g.RunFrames(2);
    EXPECT_EQ(zvuci(), c.zvuk);
    EXPECT_EQ(t.m().Tezina, c.tezina);
    EXPECT_EQ(t.m().brojPobedaNaTezini, 0);
    EXPECT_LE(t.m().brojPoteza, 1) << "a new game";
    EXPECT_FLOAT_EQ(t.m().Obelezi->position().x, t.g.Find(c.dugme)->position().x);
  }
}

TEST(TicTacToeBoard, ANewGameDuringTheBotsDelayTakesNoStrayMove) {
  Igra t;
  t.PraznaTabla();
  t.Polje(0);
  ASSERT_TRUE(t.m().BotRazmislja());
  t.Tap("Hard");
  // Taken right after the reset. If the move still pending from the old game were not cancelled,
  // it would land during the wait and raise the count by one.
  const int posle = t.m().brojPoteza;  // 0, or 1 when the bot moves first
  t.Cekaj();
  EXPECT_EQ(t.m().brojPoteza, posle);
  EXPECT_TRUE(t.m().mozeDaIgra);
}

TEST(TicTacToeBoard, TwoPlayersTakeTurnsAndTheNextGameStartsWithTheOther) {
  Igra t;
  auto hub = DodajHub(t);
  t.Tap("2PL");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("Multiplayer"));
  EXPECT_FALSE(t.Prikazan("Manager"));
  EXPECT_TRUE(t.Prikazan("GornjiMulti"));
  EXPECT_FALSE(t.Prikazan("GornjiSingle"));
  Manager2P& m = t.m2();
  // Set before Resetuj, which keeps the side to move; otherwise the starting side would depend on
  // what happened earlier.
  m.Igrac1 = true;  // X to move
  m.Resetuj(1);
  EXPECT_TRUE(t.Prikazan("TurnZnakX"));
  // X takes 0 and 1, O takes 3 and 4, so X is to move again with row 0 open at cell 2.
  for (int c : {0, 3, 1, 4}) t.Polje(c);
  EXPECT_EQ(S(m.Stanje), "XX.OO....");
  EXPECT_TRUE(t.Prikazan("TurnZnakX"));
  t.Polje(3);  // occupied
  EXPECT_EQ(S(m.Stanje), "XX.OO....");
  t.Polje(2);
  EXPECT_EQ(S(m.Stanje), "XXXOO....");
  EXPECT_TRUE(Vidi(m.Poruka));
  EXPECT_TRUE(Vidi(m.PorukaX));
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 1);
  m.tap.rez = "Polje5";  // a cell tap while the result shows (the cover takes real taps)
  t.g.Up(0, 0);
  t.g.RunFrames(1);
  EXPECT_EQ(S(m.Stanje), "XXXOO....");
  t.Tap("OKDugme");
  EXPECT_EQ(S(m.Stanje), ".........");
  EXPECT_FALSE(m.Igrac1) << "X made the last move: O starts";
  EXPECT_TRUE(t.Prikazan("TurnZnakY"));
  t.Polje(4);
  EXPECT_EQ(S(m.Stanje), "....O....");

  // X is tested before O: a board where both hold a line counts for X.
  m.Stanje = T("XX.OOOX..");
  // The board is written directly, so the turn and the count of six marks are set to match it;
  // cell 2 then gives X row 0 beside O's finished row 1.
  m.Igrac1 = true;
  m.brojPoteza = 6;
  t.Polje(2);
  EXPECT_TRUE(Vidi(m.PorukaX));
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 2);
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaOMulti), 0);
  t.Tap("OKDugme");

  // Back to one player: a fresh game there.
  t.Tap("1PL");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("Manager"));
  EXPECT_FALSE(t.Prikazan("Multiplayer"));
  EXPECT_TRUE(t.Prikazan("GornjiSingle"));
  EXPECT_EQ(t.m().Tezina, 1);
  // Results and mode changes of the two-player board send nothing, unlike OK after a single-player
  // game, which asks for an advert.
  EXPECT_TRUE(hub->empty());
}

TEST(TicTacToeBoard, TwoPlayerDrawAndLeavingLogsTheEvent) {
  Igra t;
  auto hub = DodajHub(t);
  t.Tap("2PL");
  t.g.RunFrames(2);
  Manager2P& m = t.m2();
  m.Igrac1 = true;
  m.Resetuj(1);
  // X gets 0, 2, 3, 7 and O gets 1, 4, 5, 6; cell 8 goes to X and completes no line.
  for (int c : {0, 1, 2, 4, 3, 5, 7, 6}) t.Polje(c);
  EXPECT_FALSE(Vidi(m.Poruka)) << "eight moves, no line";
  t.Polje(8);
  EXPECT_TRUE(Vidi(m.NereshenoText));
  EXPECT_EQ(Store::GetInt(keys::BrojNeresenoMulti), 1);
  t.Tap("OKDugme");
  t.Tap("ExitDugme");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().currentScene(), 2);
  // Scene 7 has been left by now; the record is still there because the test shares its ownership.
  ASSERT_FALSE(hub->empty());
  EXPECT_EQ(hub->back(), "LogujDogadjaj KrajIgrice:7");
}

TEST(TicTacToeBoard, ResetsOfOneModeKeepTheOtherAndSurviveTheNextGame) {
  Igra t;
  Pobedi(t);
  Pobedi(t);
  t.Tap("2PL");
  t.g.RunFrames(2);
  t.m2().Igrac1 = true;
  t.m2().Resetuj(1);
  for (int c : {0, 3, 1, 4, 2}) t.Polje(c);
  t.Tap("OKDugme");
  ASSERT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 1);

  t.Tap("Stats");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("StatistikaEkran"));
  EXPECT_FALSE(t.Prikazan("IgraEkran"));
  // RedBroj is followed by the row and the column: row 0 is the total, row 1 Easy, row 5 two
  // players, and column 0 holds the wins of X.
  EXPECT_EQ(t.g.Find("RedBroj00")->GetComponent<TextRenderer>()->text, "2");
  EXPECT_EQ(t.g.Find("RedBroj10")->GetComponent<TextRenderer>()->text, "2");
  EXPECT_EQ(t.g.Find("RedBroj50")->GetComponent<TextRenderer>()->text, "1");
  t.Tap("DugmeReset1Play");
  EXPECT_EQ(Store::GetInt("brojPobedaX"), 0);
  EXPECT_EQ(Store::GetInt("brojPobedaXEasy"), 0);
  EXPECT_EQ(t.g.Find("RedBroj00")->GetComponent<TextRenderer>()->text, "0");
  EXPECT_EQ(t.g.Find("RedBroj50")->GetComponent<TextRenderer>()->text, "1");
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 1);
  t.Tap("CloseStats");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("IgraEkran"));
  EXPECT_EQ(t.m2().Rezultati[0]->text, "1");

  // The two-player board counts on from 1; its reset then leaves the single-player keys.
  t.m2().Igrac1 = true;
  t.m2().Resetuj(1);
  for (int c : {0, 3, 1, 4, 2}) t.Polje(c);
  t.Tap("OKDugme");
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 2);
  t.Tap("1PL");
  t.g.RunFrames(2);
  EXPECT_EQ(t.m().Rezultati[0]->text, "0") << "the single-player board shows the reset";
  // The board must count on from the reset 0. If it still held the old 2, this win would make it 3
  // and undo the reset.
  Pobedi(t);
  EXPECT_EQ(Store::GetInt("brojPobedaX"), 1) << "the reset survives the next game";
  EXPECT_EQ(Store::GetInt("brojPobedaXEasy"), 1);

  t.Tap("Stats");
  t.g.RunFrames(2);
  t.Tap("DugmeReset2Play");
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 0);
  EXPECT_EQ(t.g.Find("RedBroj50")->GetComponent<TextRenderer>()->text, "0");
  EXPECT_EQ(Store::GetInt("brojPobedaX"), 1);
  t.g.Key("back");
  t.g.RunFrames(3);
  EXPECT_EQ(t.g.engine().currentScene(), 7) << "the back key closes the statistics only";
  EXPECT_TRUE(t.Prikazan("IgraEkran"));
  t.Tap("2PL");
  t.g.RunFrames(2);
  EXPECT_EQ(t.m2().Rezultati[0]->text, "0");
  t.m2().Igrac1 = true;
  t.m2().Resetuj(1);
  for (int c : {0, 3, 1, 4, 2}) t.Polje(c);
  EXPECT_EQ(Store::GetInt(keys::BrojPobedaXMulti), 1);
}

TEST(TicTacToeBoard, TheScoreBoardShowsAResetAsSoonAsTheBoardIsBack) {
  Igra t;
  Pobedi(t);
  ASSERT_EQ(t.m().Rezultati[0]->text, "1");
  t.Tap("Stats");
  t.g.RunFrames(2);
  t.Tap("DugmeReset1Play");
  t.Tap("CloseStats");
  t.g.RunFrames(2);
  // No new game is started in between: the texts and the counters in memory must follow the store
  // as soon as the screen closes.
  EXPECT_EQ(t.m().Rezultati[0]->text, "0");
  EXPECT_EQ(t.m().brojPobedaX, 0);
  EXPECT_EQ(t.m().brojPobedaXEasy, 0);
}

TEST(TicTacToeBoard, ThemesGiveBothBoardsTheirLookAndClose) {
  Igra t;
  t.Tap("Themes");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("TemeEkran"));
  t.Tap("Tema1");
  EXPECT_TRUE(t.Prikazan("Tema1Oznaka"));
  EXPECT_FALSE(t.Prikazan("Tema0Oznaka"));
  t.Tap("ZatvoriTemeDugme");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("IgraEkran"));
  EXPECT_FALSE(t.Prikazan("TemeEkran"));
  t.Tap("Themes");
  t.g.RunFrames(2);
  t.g.Key("back");
  t.g.RunFrames(3);
  EXPECT_EQ(t.g.engine().currentScene(), 7) << "the back key closes the themes only";
  EXPECT_TRUE(t.Prikazan("IgraEkran"));
  EXPECT_FALSE(t.Prikazan("TemeEkran"));
  // One of the two boards is hidden at this point, so the search includes inactive objects. The
  // theme has also outlived both ways of closing the screen.
  for (const char* tabla : {"ManagerSlika", "MultiplayerSlika"})
    EXPECT_EQ(t.g.engine().FindIncludingInactive(tabla)->GetComponent<SpriteRenderer>()->sprite,
              "games/tictactoe/board_chalk.svg");
}

}  // namespace
}  // namespace vurble
