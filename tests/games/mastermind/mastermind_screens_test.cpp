// The Mastermind screens: the start menu (the tutorial on the first visit, straight into the
// game on a reload from inside), the tutorial's pages and back key, and the end panels' buttons
// and two-step back key.
#include "platform/audio/AudioSource.h"
#include "shell/GlavniEkran.h"
#include "tests/games/mastermind/mastermind_util.h"

namespace vurble {
namespace {

using mastermindtest::Igra;
using mastermindtest::Opcije;

TEST(MastermindScreens, FirstVisitOpensTheTutorialLaterVisitsTheMenu) {
  Igra t({.prvaPoseta = true});
  EXPECT_TRUE(t.Prikazan("Tutorijal"));
  EXPECT_TRUE(t.Prikazan("Tutorial1"));
  EXPECT_FALSE(t.Prikazan("HolderPrviMeni"));
  EXPECT_FALSE(t.Prikazan("Master"));
  // The key is stored while page 1 still shows, so opening the tutorial is what counts as the
  // first visit, not reading it to the end.
  EXPECT_EQ(Store::GetString(keys::MasterPrvi), "aa");
  // Forward on page 3 shows the menu again.
  for (int i = 0; i < 3; ++i) t.Tap("TutorialNextDugme");
  EXPECT_FALSE(t.Prikazan("Tutorijal"));
  EXPECT_TRUE(t.Prikazan("HolderPrviMeni"));

  // The next visit, from the games list: the menu.
  PocetniMastermind::IzMastermind() = false;
  // Loading scene 5 directly skips the games list, which is why the flag it would clear is cleared
  // by hand first.
  t.g.engine().LoadScene(5);
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("HolderPrviMeni"));
  EXPECT_FALSE(t.Prikazan("Tutorijal"));
  // A reload from inside (the pause screen's restart): straight into the game.
  t.UIgru();
  t.Tap("DugmePauza");
  t.Tap("Restart");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().currentScene(), 5);
  EXPECT_TRUE(t.Prikazan("Master"));
  EXPECT_FALSE(t.Prikazan("HolderPrviMeni"));
  // The pause set the time scale to 0, and the scale belongs to the engine rather than to the
  // scene, so the restart has to bring it back to 1 or the new game would stand still.
  EXPECT_EQ(t.g.engine().timeScale, 1);
}

TEST(MastermindScreens, APressOnOneButtonAndAReleaseOnAnotherDoNothing) {
  Igra t;
  ASSERT_TRUE(t.Prikazan("HolderPrviMeni"));
  Vec2 play, howTo;
  // Both points are read while both buttons show. The raw Down, Move and Up are needed because a
  // tap on an object presses and releases in one place.
  ASSERT_TRUE(t.g.runner().ObjectScreenPoint("PlayDugme", play));
  ASSERT_TRUE(t.g.runner().ObjectScreenPoint("HowToDugme", howTo));
  t.g.Down(play.x, play.y);
  t.g.RunFrames(2);
  t.g.Move(howTo.x, howTo.y);
  t.g.RunFrames(1);
  t.g.Up(howTo.x, howTo.y);
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("HolderPrviMeni"));
  EXPECT_FALSE(t.Prikazan("Master"));
  EXPECT_FALSE(t.Prikazan("Tutorijal"));
  // The same on the board: a press on one colour and a release on another places nothing.
  t.UIgru();
  Vec2 a, b;
  ASSERT_TRUE(t.g.runner().ObjectScreenPoint("BojaDugme0", a));
  ASSERT_TRUE(t.g.runner().ObjectScreenPoint("BojaDugme3", b));
  t.g.Down(a.x, a.y);
  t.g.RunFrames(1);
  // No frame runs between the move and the release here, unlike on the menu above, so the board
  // gets both at once.
  t.g.Move(b.x, b.y);
  t.g.Up(b.x, b.y);
  t.g.RunFrames(2);
  EXPECT_FALSE(t.gal().postavljeno[0]);
}

TEST(MastermindScreens, MenuButtons) {
  {
    Igra t;
    t.Tap("HowToDugme");
    EXPECT_TRUE(t.Prikazan("Tutorial1"));
    EXPECT_FALSE(t.Prikazan("HolderPrviMeni"));
  }
  {
    Igra t;
    t.Tap("LeaderboardDugme");
    EXPECT_TRUE(t.g.LogContains("GP Show LeaderBoard id:4"));
    // The leaderboard may take some frames to appear. The wait can also run out, so the ASSERT
    // after it decides.
    t.g.RunUntil([&] { return t.Prikazan("LeaderboardEkran"); }, 3);
    ASSERT_TRUE(t.Prikazan("LeaderboardEkran"));
    t.g.Key("back");  // closes the leaderboard, not the menu
    // Three frames after a single key press: a menu that also took that press would have left for
    // scene 2 by then.
    t.g.RunFrames(3);
    EXPECT_FALSE(t.Prikazan("LeaderboardEkran"));
    EXPECT_EQ(t.g.engine().currentScene(), 5);
    EXPECT_TRUE(t.Prikazan("HolderPrviMeni"));
  }
  {
    Igra t;
    // izIgrica is static and outlives each Igra, so it is cleared first; a true left by an earlier
    // block would let the check below pass without the button doing anything.
    GlavniEkran::izIgrica = false;
    t.Tap("ExitDugme");
    EXPECT_EQ(t.g.engine().currentScene(), 2);
    EXPECT_TRUE(GlavniEkran::izIgrica);
  }
  {
    Igra t;
    GlavniEkran::izIgrica = false;
    t.g.Key("back");
    t.g.RunFrames(2);
    EXPECT_EQ(t.g.engine().currentScene(), 2);
    EXPECT_TRUE(GlavniEkran::izIgrica);
  }
}

// The way back mixes both controls: page 3 to 2 by key, 2 to 1 by button, and page 1 to the menu
// by key.
TEST(MastermindScreens, TutorialBackKeyOnPagesThreeAndOne) {
  Igra t;
  t.Tap("HowToDugme");
  t.Tap("TutorialNextDugme");
  t.Tap("TutorialNextDugme");
  ASSERT_TRUE(t.Prikazan("Tutorial3"));
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("Tutorial2"));
  EXPECT_FALSE(t.Prikazan("Tutorial3"));
  t.Tap("TutorialBackDugme");
  EXPECT_TRUE(t.Prikazan("Tutorial1"));
  t.g.Key("back");  // page 1: back to the menu, which stays
  t.g.RunFrames(3);
  EXPECT_FALSE(t.Prikazan("Tutorijal"));
  EXPECT_TRUE(t.Prikazan("HolderPrviMeni"));
  EXPECT_EQ(t.g.engine().currentScene(), 5) << "the same back key does not also leave the menu";
}

// Ends a game with a win (true) or a loss, and waits for its panel.
void Zavrsi(Igra& t, bool pobeda) {
  t.UIgru();
  mastermindtest::Linija l = t.gal().kombinacija;
  if (pobeda) {
    t.Igraj(l);
  } else {
    // Only position 0 changes, and the modulo keeps it a valid colour (5 becomes 0). Each of the
    // eight lines thus gets three black pegs, never the four that win.
    l[0] = (l[0] + 1) % 6;
    for (int i = 0; i < 8; ++i) t.Igraj(l);
  }
  ASSERT_TRUE(t.CekajKraj());
  t.g.RunFrames(2);
}

TEST(MastermindScreens, EndPanelBackKeyFirstDoesNothingThenLeavesWithTheStreakReset) {
  for (bool pobeda : {true, false}) {
    SCOPED_TRACE(pobeda ? "won panel" : "lost panel");
    Igra t({.pre = [] { Store::SetInt(keys::Skor, 50); }});
    Zavrsi(t, pobeda);
    const std::string panel = pobeda ? "YouWon" : "YouLost";
    // A failed ASSERT inside Zavrsi returns only from Zavrsi, so the panel is asserted again
    // before it is dereferenced below.
    ASSERT_TRUE(t.Prikazan(panel));
    EXPECT_FLOAT_EQ(t.Obj(panel)->Find("Score")->localPosition.y, 8.37f);
    // Counted, not just searched for, so that a panel making the call again on a later frame
    // fails.
    EXPECT_EQ(t.g.LogCount("native layer <- reklame2()"), 1);
    t.g.Key("back");
    t.g.RunFrames(2);
    EXPECT_EQ(t.g.engine().currentScene(), 5);
    EXPECT_TRUE(t.Prikazan(panel));
    // During play the back key opens the pause screen; under an end panel it must not.
    EXPECT_FALSE(t.Prikazan("PauzaMeni"));
    t.g.Key("back");
    t.g.RunFrames(2);
    EXPECT_EQ(t.g.engine().currentScene(), 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store::GetInt(keys::Skor, -1), 0);
  }
}

TEST(MastermindScreens, EndPanelButtons) {
  {
    SCOPED_TRACE("won, continue: the room, the streak kept");
    Igra t;
    Zavrsi(t, true);
    const int skor = Store::GetInt(keys::Skor);
    EXPECT_GT(skor, 0);
    t.Tap("YouWonContinueDugme");
    EXPECT_EQ(t.g.engine().currentScene(), 2);
    EXPECT_EQ(Store::GetInt(keys::Skor), skor);
  }
  {
    SCOPED_TRACE("won, close: the start scene, the streak reset");
    Igra t;
    Zavrsi(t, true);
    const int skor = Store::GetInt(keys::Skor);
    t.Tap("YouWonZatvoriDugme");
    EXPECT_EQ(t.g.engine().currentScene(), 0);
    EXPECT_EQ(Store::GetInt(keys::Skor), 0);
    // The streak's total was sent as the best: it stays the best, though no loss ended it.
    EXPECT_EQ(Store::GetInt(keys::High), skor);
  }
  {
    SCOPED_TRACE("lost, new game: the start scene, the streak reset");
    Igra t({.pre = [] { Store::SetInt(keys::Skor, 70); }});
    Zavrsi(t, false);
    t.Tap("YouLostContinueDugme");
    EXPECT_EQ(t.g.engine().currentScene(), 0);
    EXPECT_EQ(Store::GetInt(keys::Skor), 0);
  }
}

TEST(MastermindScreens, TheHintGoesWithAnyTapAndTheTapPlacesNothing) {
  Igra t;
  // UIgru is not used because it closes the hint itself.
  t.Tap("PlayDugme");
  ASSERT_TRUE(t.Prikazan("Objashnjenje"));
  // The same button is tapped twice: the second tap places a ball, which shows that the first one
  // did reach the button's place and was used up by the hint.
  t.Tap("BojaDugme2");
  EXPECT_FALSE(t.Prikazan("Objashnjenje"));
  EXPECT_FALSE(t.gal().postavljeno[0]);
  t.Tap("BojaDugme2");
  EXPECT_TRUE(t.gal().postavljeno[0]);
}

TEST(MastermindScreens, SoundBankPlaysBySoundNumber) {
  Igra t;
  auto* banka = t.Obj("ZvuciMaster")->GetComponent<ZvuciMaster>();
  // The sound number is the index into Zvuci, so the loop starts at 1 and leaves slot 0 alone.
  for (int z = 1; z <= 5; ++z) {
    ASSERT_TRUE(banka->Zvuci[static_cast<size_t>(z)]) << z;
    t.g.engine().SendMessage("ZvuciMaster", "PustiZvuk", z);
    // No frame runs after the message, so the handler has to start the source within the call
    // itself.
    EXPECT_TRUE(banka->Zvuci[static_cast<size_t>(z)]->isPlaying()) << z;
  }
  t.g.engine().SendMessage("ZvuciMaster", "PustiZvuk", 9);
  EXPECT_TRUE(t.g.LogContains("ZvuciMaster, no sound number 9"));
}

}  // namespace
}  // namespace vurble
