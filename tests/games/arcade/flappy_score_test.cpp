// Flappy's score: the clock, the poles moved ahead, death once, the best score and its
// publishing, pause and the back key.
#include <ostream>

#include "platform/audio/AudioSource.h"
#include "platform/core/Collider.h"
#include "platform/core/Input.h"
#include "platform/core/Store.h"
#include "platform/render/Animator.h"
#include "platform/render/Text.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "tests/games/arcade/flappy_util.h"

namespace vurble {
namespace {

using flappytest::Igra;

// Real-time seconds since the first tap at which each of the first `n` points came.
std::vector<double> Poeni(Igra& t, int n, const std::function<void(double)>& posle = {}) {
  // Times are taken from unscaledTime, which keeps running while timeScale is 0, so a pause shows
  // up in the results. A t0 of -1 means the first tap has not been seen yet. Leti only stops by
  // itself after 60 s worth of frames, so the engine is told to quit once n points are in; the
  // callers check for exactly n entries.
  std::vector<double> out;
  double t0 = -1;
  int poslednji = 0;
  t.Leti(60, [&] {
    if (t0 < 0 && t.k().PoceoIgru) t0 = t.g.engine().unscaledTime;
    // Runs before the score is compared, so the callback sees a frame's time before that frame's
    // point is recorded.
    if (posle && t0 >= 0) posle(t.g.engine().unscaledTime - t0);
    if (t.k().Predjeni != poslednji) {
      poslednji = t.k().Predjeni;
      out.push_back(t.g.engine().unscaledTime - t0);
    }
    if (static_cast<int>(out.size()) >= n) t.g.engine().Quit();
  });
  return out;
}

TEST(FlappyScore, FirstPointAfter475ThenEvery175) {
  Igra t;
  auto poeni = Poeni(t, 5);
  ASSERT_EQ(poeni.size(), 5u);
  // Expected at 4.75, 6.5, 8.25, 10 and 11.75 s. A point can only be noticed at the end of a
  // frame, hence the tolerance of one and a half frames at 60 Hz.
  for (size_t i = 0; i < poeni.size(); ++i)
    EXPECT_NEAR(poeni[i], 4.75 + 1.75 * static_cast<double>(i), 1.5 / 60) << "point " << i + 1;
}

TEST(FlappyScore, PauseStretchesTheClockByItsLength) {
  Igra t;
  bool pauzirao = false, nastavio = false;
  double kraj = 0;
  auto poeni = Poeni(t, 3, [&](double s) {
    if (!pauzirao && s >= 5.5) {  // between the first and the second point
      pauzirao = true;
      t.g.TapObject("PauzaDugme");
    } else if (pauzirao && !nastavio && s >= 7.5) {
      nastavio = true;
      EXPECT_EQ(t.g.engine().timeScale, 0);
      EXPECT_TRUE(t.Prikazan("PauzaMeni"));
      EXPECT_FALSE(t.Prikazan("HUD"));
      t.g.TapObject("Resume");
    } else if (nastavio && kraj == 0 && t.g.engine().timeScale == 1) {
      kraj = s;
    }
  });
  ASSERT_EQ(poeni.size(), 3u);
  const double pauza = kraj - 5.5;  // from the pause tap to the frame the game ran again
  EXPECT_NEAR(pauza, 2.0 + flappy::kKoracaNastavka * flappy::kKorakNastavka, 0.1)
      << "the pause, then the countdown after Resume";
  EXPECT_NEAR(poeni[0], 4.75, 1.5 / 60);
  EXPECT_NEAR(poeni[1], 4.75 + 1.75 + pauza, 3.0 / 60);
  EXPECT_NEAR(poeni[2], 4.75 + 3.5 + pauza, 3.0 / 60);
  EXPECT_TRUE(t.Prikazan("HUD"));
}

// Points are sent as messages without a tap or a frame in between, so neither the clock nor
// physics can move anything; each message has to take effect before SendMessage returns.
TEST(FlappyScore, PolesMoveAheadFromTheFourthPointInTurn) {
  Igra t;
  std::vector<Vec3> pocetak;
  for (int i = 0; i < flappy::kBrojBandera; ++i) pocetak.push_back(t.bandera(i).position());
  // point -> the pole it moves (-1: none); pole 0 moves at points 4 and 14.
  const std::vector<std::pair<int, int>> tabela = {{1, -1}, {2, -1}, {3, -1}, {4, 0}, {5, 1},
                                                   {12, 8}, {13, 9}, {14, 0}, {15, 1}};
  int poen = 0;
  std::vector<int> pomeraji(flappy::kBrojBandera, 0);
  for (auto [doPoena, bandera] : tabela) {
    // Rows of the table need not be consecutive. Going from 5 to 12, this loop sends points 6 to
    // 11, which move poles 2 to 7, and leaves point 12 to be checked on its own below.
    while (poen < doPoena - 1) {  // the points in between, moving their poles
      t.g.engine().SendMessage("Kontrola", "PovecajBroj");
      ++poen;
      if (poen >= 4) ++pomeraji[static_cast<size_t>((poen - 4) % 10)];
    }
    std::vector<Vec3> pre;
    for (int i = 0; i < flappy::kBrojBandera; ++i) pre.push_back(t.bandera(i).position());
    t.g.engine().SendMessage("Kontrola", "PovecajBroj");
    ++poen;
    for (int i = 0; i < flappy::kBrojBandera; ++i) {
      const Vec3 p = t.bandera(i).position();
      if (i == bandera) {
        // A moved pole jumps 35, which is ten spacings of 3.5, so it lands one spacing beyond the
        // last pole of the row. Its height is drawn anew, so only the range can be checked.
        EXPECT_FLOAT_EQ(p.x, pre[static_cast<size_t>(i)].x + 35) << "point " << poen;
        EXPECT_GE(p.y, -0.6f);
        EXPECT_LE(p.y, 3.f);
        EXPECT_EQ(p.z, 0);
        ++pomeraji[static_cast<size_t>(i)];
      } else {
        EXPECT_EQ(p.x, pre[static_cast<size_t>(i)].x) << "pole " << i << " at point " << poen;
        EXPECT_EQ(p.y, pre[static_cast<size_t>(i)].y) << "pole " << i << " at point " << poen;
      }
    }
    EXPECT_EQ(t.k().Predjeni, poen);
    EXPECT_EQ(t.k().Broj->text, std::to_string(poen));
  }
  // Point 15 moved pole 1, so pole 2 is next in turn.
  EXPECT_EQ(t.k().KojaBandera, 2);
  // Over 15 points poles 0 and 1 moved twice, 70 in all, and the others once, 35. This catches a
  // wrong move during the points the table skips.
  for (int i = 0; i < flappy::kBrojBandera; ++i)
    EXPECT_FLOAT_EQ(t.bandera(i).position().x,
                    pocetak[static_cast<size_t>(i)].x + 35.f * pomeraji[static_cast<size_t>(i)]);
}

TEST(FlappyScore, PolesAreLaidOutWithGapsInRangeWhenTheSceneStarts) {
  Igra t;
  for (int i = 0; i < flappy::kBrojBandera; ++i) {
    const Vec3 p = t.bandera(i).position();
    EXPECT_FLOAT_EQ(p.x, 9.5f + 3.5f * static_cast<float>(i));
    EXPECT_GE(p.y, -0.6f);
    EXPECT_LE(p.y, 3.f);
  }
}

TEST(FlappyScore, DeathOnAPoleOrTheGroundIsHandledOnce) {
  Igra t;
  t.Tap();
  t.g.RunUntil([&] { return t.k().Umro; }, 5);  // no more taps: down to the ground
  Kontrola& k = t.k();
  ASSERT_TRUE(k.Umro);
  EXPECT_TRUE(k.Kraj);
  EXPECT_TRUE(k.GameOverZvuk->isPlaying());
  EXPECT_FALSE(t.Prikazan("KubinSlika"));
  EXPECT_FALSE(k.KubinCol->enabled());
  EXPECT_FALSE(t.Prikazan("HUD"));
  EXPECT_TRUE(t.Prikazan("KrajIgrice"));
  EXPECT_EQ(k.Broj->text, "");
  EXPECT_EQ(k.ScoreText->text, "0");
  EXPECT_EQ(k.HighScoreText->text, "0");

  // A second deadly contact changes nothing.
  k.Predjeni = 9;
  // The score of 9 planted just before makes a repeated ending visible: it would show 9, raise
  // High, write the store key and publish.
  t.g.engine().SendMessage("Kontrola", "KrajIgre");
  t.g.RunFrames(1);
  EXPECT_EQ(k.ScoreText->text, "0");
  EXPECT_EQ(k.High, 0);
  EXPECT_FALSE(Store::HasKey("HighScoreFlappy"));
  EXPECT_EQ(t.g.LogCount("GP Publish Score"), 0);

  // Taps no longer kick; a second later the flyer and the backgrounds stop.
  const float pre = t.vy();
  t.Tap();
  t.g.RunFrames(1);
  // Gravity can only lower the speed, so a higher value here would mean the tap still kicked.
  EXPECT_LE(t.vy(), pre);
  t.g.RunSeconds(1.1);
  EXPECT_EQ(t.telo().velocity().x, 0);
  EXPECT_EQ(k.Pozadina->speed, 0);
  EXPECT_EQ(k.Pozadina2->speed, 0);
}

struct Najbolji {
  int stari;  // stored before the run, -1: no key
  int skor;
  int posle;  // stored after the run, -1: no key
  bool objavljen;
};
void PrintTo(const Najbolji& c, std::ostream* os) {
  *os << "best " << (c.stari < 0 ? std::string("nothing") : std::to_string(c.stari)) << ", score "
      << c.skor << ": best " << (c.posle < 0 ? std::string("nothing") : std::to_string(c.posle))
      << (c.objavljen ? ", published" : ", not published");
}

class FlappyBest : public ::testing::TestWithParam<Najbolji> {};

TEST_P(FlappyBest, StoredAndPublishedOnlyWhenBeaten) {
  const Najbolji c = GetParam();
  // The old best has to be stored before scene 3 loads; the check of High right after shows it was
  // picked up on loading.
  Igra t({"--seed", "3"}, [&](Engine&) {
    if (c.stari >= 0) Store::SetInt("HighScoreFlappy", c.stari);
  });
  EXPECT_EQ(t.k().High, std::max(c.stari, 0));
  t.Tap();
  t.g.RunFrames(1);
  for (int i = 0; i < c.skor; ++i) t.g.engine().SendMessage("Kontrola", "PovecajBroj");
  t.g.engine().SendMessage("Kontrola", "KrajIgre");
  t.g.RunFrames(1);
  if (c.posle < 0) {
    EXPECT_FALSE(Store::HasKey("HighScoreFlappy"));
  } else {
    EXPECT_EQ(Store::GetInt("HighScoreFlappy"), c.posle);
  }
  EXPECT_EQ(t.g.LogCount("GP Publish Score"), c.objavljen ? 1 : 0);
  if (c.objavljen) {
    EXPECT_TRUE(t.g.LogContains("GP Publish Score id:0 Score:" + std::to_string(c.skor)));
  }
  EXPECT_EQ(t.k().ScoreText->text, std::to_string(c.skor));
  // The end screen shows the larger of the old best and this score, with 0 standing in for a
  // missing key: 5 and 3 give 5, 5 and 6 give 6, -1 and 0 give 0.
  EXPECT_EQ(t.k().HighScoreText->text, std::to_string(std::max({c.stari, c.skor, 0})));
}

// Equalling the best is not beating it: 5 against 5 publishes nothing, while 6 against 5 stores 6
// and publishes once.
INSTANTIATE_TEST_SUITE_P(Cases, FlappyBest,
                         ::testing::Values(Najbolji{-1, 0, -1, false}, Najbolji{-1, 2, 2, true},
                                           Najbolji{5, 5, 5, false}, Najbolji{5, 3, 5, false},
                                           Najbolji{5, 6, 6, true}));

TEST(FlappyPause, BackKeyPausesAndResumesAndWaitsForAdverts) {
  Igra t;
  t.Tap();
  t.g.RunFrames(5);
  t.g.Key("back");
  t.g.RunFrames(1);
  EXPECT_EQ(t.g.engine().timeScale, 0);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_FALSE(t.Prikazan("HUD"));
  const Vec3 stoji = t.ptica().position();
  t.g.RunSeconds(1);
  EXPECT_EQ(t.ptica().position().x, stoji.x) << "physics stands still while paused";

  // The back key on the pause menu resumes, after the countdown, and only that.
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  EXPECT_TRUE(t.Prikazan("HUD"));
  EXPECT_TRUE(t.Prikazan("OdbrojavanjeNastavka"));
  t.g.RunUntil([&] { return t.g.engine().timeScale == 1; }, 2);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));

  // While a native advert covers the game the back key does nothing.
  GPlaySkripta::ReklamaNaEkranu = true;
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().timeScale, 1);
  EXPECT_FALSE(t.Prikazan("PauzaMeni"));
  GPlaySkripta::ReklamaNaEkranu = false;

  // A tap while paused neither kicks nor starts anything.
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(2);
  ASSERT_EQ(t.g.engine().timeScale, 0);
  const float vy = t.vy();
  t.Tap();
  t.g.RunFrames(2);
  EXPECT_EQ(t.vy(), vy);
  EXPECT_EQ(t.g.engine().timeScale, 0);
}

// The button press is also a tap on the screen, and so is Resume; neither may be taken for the tap
// that starts the run and logs a play.
TEST(FlappyPause, PauseButtonBeforeTheStartDoesNotStartTheRun) {
  Igra t;
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().timeScale, 0);
  EXPECT_FALSE(t.k().PoceoIgru);
  EXPECT_FALSE(t.g.LogContains("brojPaljenjaflappy"));
  t.g.TapObject("Resume");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().timeScale, 1);
  EXPECT_FALSE(t.k().PoceoIgru);
}

// Resume gives a live run back after a short countdown over the still game: the flyer hangs
// where it was (a tap does not kick it, nor start anything), the numbers count down 3, 2, 1, and
// then the game goes on with the speed it had. A pause during the countdown pauses again.
TEST(FlappyPause, ResumeGoesOnAfterAShortCountdown) {
  Igra t;
  t.Tap();
  t.g.RunFrames(20);
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  const Vec3 stoji = t.ptica().position();
  const float vy = t.vy();
  t.g.TapObject("Resume");
  t.g.RunFrames(2);
  ASSERT_FALSE(t.Prikazan("PauzaMeni"));
  ASSERT_TRUE(t.Prikazan("OdbrojavanjeNastavka"));
  auto broj = [&] {
    return t.g.engine()
        .FindIncludingInactive("OdbrojavanjeBroj")
        ->GetComponent<TextRenderer>()
        ->text;
  };
  EXPECT_EQ(t.g.engine().timeScale, 0);
  t.g.ExpectDrawn(t.g.Screenshot("flappy_resume_countdown"), {"OdbrojavanjeBroj", "Ptica", "HUD"});
  t.Tap();  // no kick, no start of anything
  // The numbers shown frame by frame until the game goes on.
  const double od = t.g.now();
  std::vector<std::string> brojevi;
  while (t.g.engine().timeScale == 0 && t.g.now() < od + 3) {
    if (t.Prikazan("OdbrojavanjeNastavka") && (brojevi.empty() || brojevi.back() != broj()))
      brojevi.push_back(broj());
    EXPECT_EQ(t.ptica().position(), stoji) << "the flyer moved during the countdown";
    t.g.RunFrames(1);
  }
  EXPECT_EQ(brojevi, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(t.g.now() - od, flappy::kKoracaNastavka * flappy::kKorakNastavka, 3.0 / 60);
  EXPECT_EQ(t.vy(), vy);
  EXPECT_FALSE(t.Prikazan("OdbrojavanjeNastavka"));
  t.g.RunFrames(2);
  EXPECT_GT(t.ptica().position().x, stoji.x) << "the game went on";
  EXPECT_FALSE(t.k().Umro);

  // Paused again in the middle of a countdown: the pause screen, and the game still.
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(2);
  t.g.TapObject("Resume");
  t.g.RunSeconds(flappy::kKorakNastavka);
  ASSERT_TRUE(t.Prikazan("OdbrojavanjeNastavka"));
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_FALSE(t.Prikazan("OdbrojavanjeNastavka"));
  t.g.RunSeconds(2);
  EXPECT_EQ(t.g.engine().timeScale, 0) << "the cancelled countdown set the game going";
}

TEST(FlappyEnd, BackKeyOnTheEndScreenLeavesWithoutPausing) {
  Igra t;
  t.Tap();
  t.g.RunUntil([&] { return t.k().Umro; }, 5);
  ASSERT_TRUE(t.Prikazan("KrajIgrice"));
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_EQ(t.g.engine().currentScene(), 2);
  // Leaving must not carry a stopped clock into the room.
  EXPECT_EQ(t.g.engine().timeScale, 1);
}

TEST(FlappyEnd, RestartQuitAndLeaderboard) {
  Igra t;
  t.Tap();
  t.g.RunUntil([&] { return t.k().Umro; }, 5);
  t.g.RunFrames(2);
  t.g.TapObject("LeaderBoardSve");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.g.LogContains("GP Show LeaderBoard id:0"));
  t.g.RunUntil([&] { return t.Prikazan("LeaderboardZatvoriDugme"); }, 3);
  t.g.TapObject("LeaderboardZatvoriDugme");
  t.g.RunFrames(3);
  // Restart loads scene 3 again, so the scene number alone cannot show that anything happened; the
  // load count can.
  const int loads = t.g.engine().sceneLoadCount();
  t.g.TapObject("Restart");
  t.g.RunFrames(3);
  EXPECT_EQ(t.g.engine().sceneLoadCount(), loads + 1);
  EXPECT_EQ(t.g.engine().currentScene(), 3);
  // k() looks the object up on each call, so this reads the newly loaded scene and not the
  // finished run.
  EXPECT_FALSE(t.k().PoceoIgru);
  t.Tap();
  t.g.RunUntil([&] { return t.k().Umro; }, 5);
  t.g.RunFrames(2);
  t.g.TapObject("Quit");
  t.g.RunFrames(3);
  EXPECT_EQ(t.g.engine().currentScene(), 2);
}

}  // namespace
}  // namespace vurble
