// Watch out's rules: taps and jumps per turn, points, speed and colours, the end of the run
// and the best score, the explanation, pausing on going to the background.
#include <ostream>

#include "platform/audio/AudioSource.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/watchout_util.h"

namespace vurble {
namespace {

using watchouttest::Igra;

bool Skace(Igra& t, int i) {
  return t.k().Delovi[static_cast<size_t>(i)]->GetComponent<Animation>()->IsPlaying("Skok");
}
// The visible figure of a side this turn.
int Vidljiv(Igra& t, bool levo) {
  const bool lv = t.k().LevoVeliki;
  return levo ? (lv ? 0 : 1) : (lv ? 3 : 2);
}

TEST(WatchOutRules, TheExplanationShowsFourPanelsTheFirstTimeThenOnlyTheTapPrompt) {
  {
    Igra t({"--seed", "2"}, false);
    const char* koraci[] = {"PanelSredina", "PanelDesno", "PanelLevo", "PanelTap"};
    for (const char* panel : koraci) {
      for (const char* p : koraci) EXPECT_EQ(t.Prikazan(p), p == panel) << panel << " " << p;
      EXPECT_FALSE(t.Prikazan("Kontrola"));
      t.g.Tap(360, 700);
      t.g.RunFrames(2);
    }
    EXPECT_TRUE(t.Prikazan("Kontrola"));
    EXPECT_FALSE(t.Prikazan("ObjasnjenjeWatch"));
    EXPECT_EQ(Store::GetString(keys::TutWatch), "aa");
    EXPECT_EQ(t.k().broj, 0) << "the tap that starts the game is not a jump";
    EXPECT_EQ(t.k().BrojKlikaLevo + t.k().BrojKlikaDesno, 0);
  }
  Igra t({"--seed", "2"}, true);
  EXPECT_TRUE(t.Prikazan("PanelTap"));
  EXPECT_FALSE(t.Prikazan("PanelSredina"));
  t.g.Tap(360, 700);
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("Kontrola"));
}

TEST(WatchOutRules, TwoTapsOnOneSideJumpOnceAThirdTapAfterBothSidesIsIgnored) {
  Igra t;
  t.Pocni();
  const bool lv = t.k().LevoVeliki;
  t.TapLevo();
  t.g.RunFrames(2);
  EXPECT_EQ(t.k().BrojKlikaLevo, 1);
  EXPECT_TRUE(Skace(t, Vidljiv(t, true)));
  t.g.RunFrames(10);
  t.TapLevo();
  t.g.RunFrames(2);
  EXPECT_EQ(t.k().BrojKlikaLevo, 1) << "one accepted tap per side and turn";
  const float visina =
      t.k().Delovi[static_cast<size_t>(Vidljiv(t, true))]->Find("Skakac")->localPosition.y;
  EXPECT_GT(visina, 1.f) << "the first jump goes on, it does not start again";
  t.TapDesno();
  t.g.RunFrames(2);
  EXPECT_EQ(t.k().BrojKlikaDesno, 1);
  EXPECT_TRUE(Skace(t, Vidljiv(t, false)));
  t.TapDesno();
  t.TapLevo();
  t.g.RunFrames(2);
  EXPECT_EQ(t.k().BrojKlikaLevo + t.k().BrojKlikaDesno, 2);
  EXPECT_EQ(t.k().LevoVeliki, lv) << "still the same turn";
}

TEST(WatchOutRules, BothSidesInATurnGiveOnePointASecondAfterTheFirstTap) {
  Igra t;
  t.Pocni();
  // The small one jumps as they are about to meet, the big one once they have passed.
  t.g.RunUntil([&] { return t.DoSusreta() <= watchouttest::kPolaSkoka; }, 2);
  const bool lv = t.k().LevoVeliki;
  if (lv)
    t.TapDesno();
  else
    t.TapLevo();
  const double prvi = t.g.engine().time;
  t.g.RunSeconds(0.5);
  if (lv)
    t.TapLevo();
  else
    t.TapDesno();
  t.g.RunUntil([&] { return t.k().broj > 0; }, 2);
  EXPECT_NEAR(t.g.engine().time - prvi, 1, 0.05);
  EXPECT_EQ(t.k().broj, 1);
  EXPECT_EQ(t.Obj("Brojka")->GetComponent<TextRenderer>()->text, "1");
  t.g.RunSeconds(0.6);  // past a point of the second tap, before the next turn's meeting
  EXPECT_EQ(t.k().broj, 1) << "one point, not two";
  EXPECT_FALSE(t.k().Kraj);
}

// Seconds between the small one's jump and the big one's in the same turn.
class WatchOutBothJump : public ::testing::TestWithParam<double> {};

TEST_P(WatchOutBothJump, TwoJumpsInATurnEndItOnceAndTheNextTurnRunsWhole) {
  Igra t;
  t.Pocni();
  t.g.RunUntil([&] { return t.DoSusreta() <= watchouttest::kPolaSkoka; }, 2);
  const bool lv = t.k().LevoVeliki;
  if (lv)
    t.TapDesno();
  else
    t.TapLevo();
  t.g.RunSeconds(GetParam());
  if (lv)
    t.TapLevo();
  else
    t.TapDesno();
  // The next turn: the groups go back to the middle once, and then run until they meet.
  float bilo = t.k().Levo->position().x;
  for (int f = 0; f < 120 && t.k().Levo->position().x >= bilo - 0.01f; ++f) {
    bilo = t.k().Levo->position().x;
    t.g.RunFrames(1);
  }
  ASSERT_FALSE(t.k().Kraj);
  bilo = t.k().Levo->position().x;
  ASSERT_NEAR(t.k().Levo->position().x, 0, 0.07f) << "a new turn";
  const bool strana = t.k().LevoVeliki;
  for (const Ref<GameObject>& d : t.k().Delovi)
    EXPECT_EQ(d->Find("Skakac")->localPosition.y, 0) << d->name << " stands at the start";
  for (int f = 0; f < 30; ++f) {  // 0.5 s: short of the meeting
    t.g.RunFrames(1);
    ASSERT_GT(t.k().Levo->position().x, bilo)
        << "the turn was set up again after " << f << " frames";
    bilo = t.k().Levo->position().x;
    EXPECT_EQ(t.k().LevoVeliki, strana);
  }
  EXPECT_FALSE(t.k().Kraj);
  EXPECT_EQ(t.k().broj, 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, WatchOutBothJump, ::testing::Values(0.4, 0.5, 0.6));

TEST(WatchOutRules, AHitWithinASecondOfTheFirstTapLosesThePoint) {
  Igra t;
  t.Pocni();
  // The big one jumps at once and lands before they meet: it runs into the small one.
  if (t.k().LevoVeliki)
    t.TapLevo();
  else
    t.TapDesno();
  const double tap = t.g.engine().time;
  t.g.RunUntil([&] { return t.k().Kraj; }, 2);
  ASSERT_TRUE(t.k().Kraj);
  EXPECT_LT(t.g.engine().time - tap, 1);
  t.g.RunSeconds(1.5);
  EXPECT_EQ(t.k().broj, 0);
  EXPECT_TRUE(t.Prikazan("Udarac")) << "the hit effect is placed where the small one was hit";
  EXPECT_TRUE(t.Prikazan("KrajIgrice"));
  EXPECT_EQ(t.Obj("KrajSkor")->GetComponent<TextRenderer>()->text, "0");
  // After the end only the big one's group runs on.
  GameObject* veliki = t.k().LevoVeliki ? t.k().Levo.get() : t.k().Desno.get();
  GameObject* mali = t.k().LevoVeliki ? t.k().Desno.get() : t.k().Levo.get();
  const float v = veliki->position().x, m = mali->position().x;
  t.g.RunFrames(10);
  EXPECT_NE(veliki->position().x, v);
  EXPECT_EQ(mali->position().x, m);
}

TEST(WatchOutRules, TheNextTurnWaitsHalfASecondThenLessAndFromTenOn003Seconds) {
  const std::pair<int, float> table[] = {{0, 0.5f}, {4, 0.5f},   {5, 0.4f},
                                         {9, 0.4f}, {10, 0.03f}, {57, 0.03f}};
  for (auto [broj, cekaj] : table) EXPECT_FLOAT_EQ(watchout::Pauza(broj), cekaj) << broj;

  Igra t;
  t.Pocni();
  t.k().broj = 10;
  t.TapLevo();
  t.g.RunFrames(1);
  t.g.engine().SendMessage("Kontrola", "KrajJedne");
  t.g.RunFrames(1);
  EXPECT_EQ(t.k().BrojKlikaLevo, 1);
  t.g.RunFrames(2);  // 0.033 s
  EXPECT_EQ(t.k().BrojKlikaLevo, 0) << "a new turn 0.03 s after the end of the last";
  EXPECT_NEAR(t.k().Levo->position().x, 0, 0.061f) << "back in the middle";
}

// Stored best (-1: none) -> score of the run -> stored and published.
struct Najbolji {
  int stored, score;
  bool published;
};
void PrintTo(const Najbolji& c, std::ostream* os) {
  *os << "best " << (c.stored < 0 ? std::string("nothing") : std::to_string(c.stored)) << ", score "
      << c.score << (c.published ? ": published" : ": not published");
}
class WatchOutBest : public ::testing::TestWithParam<Najbolji> {};

TEST_P(WatchOutBest, AFirstScoreEvenZeroIsStoredAnEqualOneIsNot) {
  const Najbolji c = GetParam();
  Igra t({"--seed", "6"}, true, [&](Engine&) {
    if (c.stored >= 0) Store::SetInt(keys::HighScoreWatch, c.stored);
  });
  t.Pocni();
  t.k().broj = c.score;  // as if the run had scored so far; no tap now, the two meet
  t.g.ClearLogs();
  t.g.RunUntil([&] { return t.k().Kraj; }, 3);
  ASSERT_TRUE(t.k().Kraj);
  EXPECT_EQ(Store::HasKey(keys::HighScoreWatch), c.stored >= 0 || c.published);
  EXPECT_EQ(Store::GetInt(keys::HighScoreWatch, -1), c.published ? c.score : c.stored);
  EXPECT_EQ(t.g.LogContains("GP Publish Score id:5 Score:" + std::to_string(c.score)), c.published);
  t.g.RunSeconds(1.1);
  EXPECT_EQ(t.Obj("KrajNajbolji")->GetComponent<TextRenderer>()->text,
            std::to_string(std::max(c.stored, c.score)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchOutBest,
                         ::testing::Values(Najbolji{-1, 0, true}, Najbolji{3, 3, false},
                                           Najbolji{2, 3, true}, Najbolji{7, 3, false}));

TEST(WatchOutRules, GoingToTheBackgroundPausesALiveRunNotAFinishedOne) {
  Igra t;
  t.Pocni();
  t.g.RunFrames(5);
  t.g.engine().SetAppPaused(true);
  t.g.engine().SetAppPaused(false);
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_TRUE(t.k().Pauza);
  EXPECT_EQ(t.g.engine().timeScale, 0);
  const float x = t.k().Levo->position().x;
  t.g.RunFrames(10);
  EXPECT_EQ(t.k().Levo->position().x, x) << "nothing moves while paused";
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  ASSERT_FALSE(t.Prikazan("PauzaMeni"));
  t.g.RunUntil([&] { return t.k().Kraj; }, 3);  // no taps: the big one gets the small one
  ASSERT_TRUE(t.k().Kraj);
  t.g.engine().SetAppPaused(true);
  t.g.engine().SetAppPaused(false);
  t.g.RunFrames(2);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  EXPECT_EQ(t.g.engine().timeScale, 1);
}

// The pause button pauses a live run at any moment, also once both sides have jumped this turn,
// and Resume goes on where it stood.
TEST(WatchOutPause, ThePauseButtonPausesALiveRunAtAnyMoment) {
  Igra t;
  t.Pocni();
  for (int krug = 0; krug < 2; ++krug) {
    SCOPED_TRACE(krug == 0 ? "before any jump" : "after both sides jumped");
    if (krug == 1) {
      t.TapLevo();
      t.g.RunFrames(2);
      t.TapDesno();
      t.g.RunFrames(2);
      ASSERT_EQ(t.k().BrojKlikaLevo + t.k().BrojKlikaDesno, 2);
    }
    t.g.TapObject("PauzaDugme");
    t.g.RunFrames(2);
    EXPECT_TRUE(t.Prikazan("PauzaMeni"));
    EXPECT_EQ(t.g.engine().timeScale, 0);
    const float x = t.k().Levo->position().x;
    t.g.RunFrames(10);
    EXPECT_EQ(t.k().Levo->position().x, x);
    t.g.TapObject("Resume");
    t.g.RunFrames(2);
    EXPECT_FALSE(t.Prikazan("PauzaMeni"));
    EXPECT_EQ(t.g.engine().timeScale, 1);
  }
  EXPECT_FALSE(t.k().Kraj);
}

// Before the run: on the tap prompt the pause button pauses and does not start the run (the
// figures stay put), and Resume comes back to the prompt; the back key closes the explanation's
// panels one by one, as taps do, and on the prompt pauses too.
TEST(WatchOutPause, OnTheTapPromptThePauseButtonAndTheBackKeyPauseAndStartNothing) {
  {
    Igra t;
    ASSERT_TRUE(t.Prikazan("PanelTap"));
    t.g.TapObject("PauzaDugme");
    t.g.RunFrames(2);
    EXPECT_TRUE(t.Prikazan("PauzaMeni"));
    EXPECT_FALSE(t.Prikazan("Kontrola")) << "the pause button started the run";
    EXPECT_FALSE(t.Prikazan("PanelTap")) << "the prompt shows through the pause screen";
    t.g.ExpectDrawn(t.g.Screenshot("watch_pause_on_the_tap_prompt"), {"PauzaMeni", "Resume"});
    t.g.TapObject("Resume");
    t.g.RunFrames(3);
    EXPECT_FALSE(t.Prikazan("PauzaMeni"));
    EXPECT_TRUE(t.Prikazan("PanelTap")) << "Resume started the run";
    EXPECT_FALSE(t.Prikazan("Kontrola"));
    t.g.Tap(360, 700);
    t.g.RunFrames(2);
    EXPECT_TRUE(t.Prikazan("Kontrola")) << "a tap on the prompt starts the run";
  }
  Igra t({"--seed", "3"}, false);
  for (const char* sledeci : {"PanelDesno", "PanelLevo", "PanelTap"}) {
    t.g.Key("back");
    t.g.RunFrames(2);
    EXPECT_TRUE(t.Prikazan(sledeci)) << "the back key did not close the panel before " << sledeci;
  }
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_FALSE(t.Prikazan("Kontrola"));
  t.g.Key("back");  // the pause screen's back key resumes, and no more
  t.g.RunFrames(2);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  EXPECT_TRUE(t.Prikazan("PanelTap"));
  EXPECT_FALSE(t.Prikazan("Kontrola"));
}

TEST(WatchOutRules, EveryFifthPointRunsFasterAndTakesTheNextColourTheFortiethWrapsToTheFirst) {
  Igra t({"--seed", "12"});
  t.Pocni();
  KontrolaWatchOut& k = t.k();
  const Color prva = k.Boje[0];
  EXPECT_EQ(k.Belo->color.r, prva.r);
  int bilo = 0;
  t.Igraj(75, [&] {
    if (k.broj == bilo) return;
    bilo = k.broj;
    const int boja = (bilo / 5) % 8;
    EXPECT_EQ(k.BojaPoRedu, boja) << bilo;
    EXPECT_NEAR(k.Brzina, 0.06f + 0.003f * static_cast<float>(bilo / 5), 1e-5f) << bilo;
    for (SpriteRenderer* s : {k.Belo.get(), k.Sivo.get(), k.Belo2.get(), k.Sivo2.get()}) {
      EXPECT_EQ(s->color.r, k.Boje[static_cast<size_t>(boja)].r) << bilo;
      EXPECT_EQ(s->color.g, k.Boje[static_cast<size_t>(boja)].g) << bilo;
    }
    const bool druga = (bilo / 40) % 2 == 1;  // each wrap of the colours swaps the skies
    EXPECT_EQ(t.Prikazan("DrugaPozadina"), druga) << bilo;
    EXPECT_EQ(t.Prikazan("PrvaPozadina"), !druga) << bilo;
  });
  ASSERT_GE(k.broj, 40) << "the scripted player lasts 40 points";
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

class WatchOutRefreshRate : public ::testing::TestWithParam<int> {};

TEST_P(WatchOutRefreshRate, TheFiguresRunThePerFrameDistanceOfA60HzFrameAtAnyRate) {
  const int fps = GetParam();
  watchouttest::Igra t({"--seed", "7", "--fps", std::to_string(fps)});
  t.Pocni();
  t.g.RunFrames(1);
  const float x = t.k().Levo->position().x, d = t.k().Desno->position().x;
  t.g.RunFrames(fps / 2);  // half a second: 30 frames of 0.06 at 60 Hz
  EXPECT_NEAR(t.k().Levo->position().x - x, 1.8f, 1e-3f);
  EXPECT_NEAR(d - t.k().Desno->position().x, 1.8f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rates, WatchOutRefreshRate, ::testing::Values(30, 60, 120));

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// The pause button's corner is free of the sun (the day's sky) and of the moon (the night's):
// under the button, hidden for the picture, there is no yellow of either.
TEST(WatchOutPause, ThePauseButtonIsClearOfTheSunAndTheMoon) {
  watchouttest::Igra t;
  t.Pocni();
  const testkit::ScreenBox dugme = t.g.DrawnBox("PauzaDugme");
  ASSERT_TRUE(dugme.drawn);
  const int m = 8;
  t.Obj("HUD")->SetActive(false);
  t.g.RunFrames(1);
  const testkit::Picture dan = t.g.Screenshot("watch_under_the_pause_button_day");
  EXPECT_LT(dan.ShareIn(dugme.x - m, dugme.y - m, dugme.w + 2 * m, dugme.h + 2 * m, 0xFFD23F, 30),
            0.001)
      << "the sun is under the pause button";
  t.Obj("PrvaPozadina")->SetActive(false);
  t.Obj("DrugaPozadina")->SetActive(true);
  t.g.RunFrames(1);
  const testkit::Picture noc = t.g.Screenshot("watch_under_the_pause_button_night");
  EXPECT_LT(noc.ShareIn(dugme.x - m, dugme.y - m, dugme.w + 2 * m, dugme.h + 2 * m, 0xFFE066, 30),
            0.001)
      << "the moon is under the pause button";
}

}  // namespace
}  // namespace vurble
