// Flappy at 60 and at 144 frames a second (a 144 Hz display with vsync): the same player, deciding
// and tapping on the same moments of game time, covers the same ground, passes the same poles and
// scores the same in the same game time.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/arcade/flappy_util.h"

namespace vurble {
namespace {
using flappytest::Igra;

struct Trenutak {
  double t;
  float x, y;
  int poeni;
  bool umro;
};

// Moments 1/12 s apart are frames at both rates (5 frames at 60 Hz, 12 at 144 Hz).
constexpr double kKorak = 1.0 / 12;

std::vector<Trenutak> Leti(int fps, double sekundi) {
  Igra igra({"--seed", "7", "--fps", std::to_string(fps)});
  auto& g = igra.g;
  // Start on a shared moment, so the physics steps fall the same way in both runs.
  g.RunFrames(fps / 2 - static_cast<int>(std::lround(g.now() * fps)));
  EXPECT_NEAR(g.now(), 0.5, 1e-6);
  const int frejmovaPoKoraku = static_cast<int>(std::lround(fps * kKorak));
  std::vector<Trenutak> out;
  int cekaj = 0;
  bool tapni = true;  // the first tap starts the run
  for (int korak = 0; korak < static_cast<int>(sekundi / kKorak); ++korak) {
    // A tap decided on one shared moment is pressed in the frame that ends on the next one, so
    // the game sees it at the same game time (and between the same physics steps) at both rates.
    g.RunFrames(frejmovaPoKoraku - 1);
    if (tapni) igra.Tap();
    g.RunFrames(1);
    out.push_back(
        {g.now() - 0.5, igra.ptica().position().x, igra.y(), igra.k().Predjeni, igra.k().Umro});
    tapni = false;
    if (!igra.k().PoceoIgru) {
      tapni = true;
    } else if (!igra.k().Umro && --cekaj <= 0) {
      const float x = igra.ptica().position().x;
      float cilj = 1e9f, ciljX = 1e9f;
      for (int i = 0; i < flappy::kBrojBandera; ++i) {
        const Vec3 b = igra.bandera(i).position();
        if (b.x + 0.98f > x && b.x < ciljX) {
          ciljX = b.x;
          cilj = b.y + 0.1f;
        }
      }
      // Where the flyer will be when a tap decided now lands, a moment later.
      const float kasnije =
          igra.y() + igra.vy() * kKorak - 0.5f * flappy::kGravitacija * kKorak * kKorak;
      if (kasnije < cilj && igra.vy() < 3.f) {
        tapni = true;
        cekaj = 2;
      }
    }
  }
  return out;
}

TEST(FlappyRefreshRate, SameGroundSamePolesSameScoreAt60And144) {
  const auto a = Leti(60, 10), b = Leti(144, 10);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("at " + std::to_string(a[i].t) + " s");
    EXPECT_NEAR(a[i].t, b[i].t, 1e-6);
    EXPECT_NEAR(a[i].x, b[i].x, 0.02f);
    EXPECT_NEAR(a[i].y, b[i].y, 0.02f);
    EXPECT_EQ(a[i].poeni, b[i].poeni);
    EXPECT_EQ(a[i].umro, b[i].umro);
  }
  // Real ground: the flyer went far and through poles (x grows 2 a second while it lives).
  EXPECT_GT(a.back().x, 15.f);
  EXPECT_GE(a.back().poeni, 3);
}

}  // namespace
}  // namespace vurble
