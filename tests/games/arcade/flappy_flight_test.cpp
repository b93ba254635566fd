// Flappy's flight: the ready state, the start, kicks and their height limit, the speed cap, the
// leaning picture, and a scripted player through more than ten poles.
#include <cmath>
#include <ostream>

#include "platform/audio/AudioSource.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/flappy_util.h"

namespace vurble {
namespace {

using flappytest::Igra;

TEST(FlappyFlight, HangsStillUntilTheFirstTapThenFliesRightAndCountsAPlay) {
  Igra t;
  const Vec3 start = t.ptica().position();
  t.g.RunSeconds(2);
  EXPECT_EQ(t.ptica().position().x, start.x);
  EXPECT_EQ(t.ptica().position().y, start.y);
  EXPECT_TRUE(t.telo().isKinematic());
  EXPECT_TRUE(t.Prikazan("UputstvoTap"));

  t.Tap();
  t.g.RunFrames(1);
  EXPECT_TRUE(t.k().PoceoIgru);
  EXPECT_FALSE(t.telo().isKinematic());
  EXPECT_FLOAT_EQ(t.telo().velocity().x, 2);
  EXPECT_FLOAT_EQ(t.vy(), 7);  // the start impulse on a body of mass 1
  EXPECT_TRUE(t.k().KlikZvuk->isPlaying());
  EXPECT_TRUE(t.g.LogContains("brojPaljenjaflappy 1"));
  EXPECT_EQ(Store::GetInt("brojFlappy"), 1);

  t.g.RunSeconds(0.5);
  EXPECT_FALSE(t.Prikazan("UputstvoTap"));
  EXPECT_NEAR(t.ptica().position().x - start.x, 2 * 0.5, 0.05);
  EXPECT_FLOAT_EQ(t.telo().velocity().x, 2);
}

TEST(FlappyFlight, UpwardSpeedIsCappedBeforeEveryPhysicsStep) {
  // Before every physics step rather than once a frame, so a kick rises as high at any refresh
  // rate: no step ever runs above the cap.
  Igra t;
  t.Tap();
  t.g.RunFrames(3);
  t.Tap();  // a kick on top of the rising start
  t.g.RunFrames(1);
  EXPECT_GT(t.vy(), 6) << "the kick itself is not capped within its frame";
  Engine& e = t.g.engine();
  const double kick = e.fixedTime;
  t.g.RunUntil([&] { return e.fixedTime > kick; }, 0.1);
  EXPECT_NEAR(t.vy(), 6 - flappy::kGravitacija * e.fixedDeltaTime, 1e-4);
  float most = -1e9f;
  double kicked = 0;
  for (int i = 0; i < 40; ++i) {
    if (i % 4 == 0) t.Tap();
    t.g.RunFrames(1);
    if (i % 4 == 0)
      kicked = e.fixedTime;
    else if (e.fixedTime > kicked)  // a physics step since the kick
      most = std::max(most, t.vy());
  }
  EXPECT_LE(most, 6.0001f);
  EXPECT_GT(most, 0.f);
}

struct VisinaSlucaj {
  float y;
  bool udarac;
};
void PrintTo(const VisinaSlucaj& c, std::ostream* os) {
  *os << "at y " << c.y << (c.udarac ? ": a kick" : ": no kick");
}

class FlappyKickHeight : public ::testing::TestWithParam<VisinaSlucaj> {};

TEST_P(FlappyKickHeight, KicksOnlyBelowTheLimitButAlwaysPlaysTheTapSound) {
  Igra t;
  t.Tap();
  t.g.RunFrames(2);
  t.k().KlikZvuk->Stop();
  // Hold the flyer at the height (kinematic for a moment, so it stays exactly there).
  t.telo().SetKinematic(true);
  t.ptica().SetPosition({t.ptica().position().x, GetParam().y, 0});
  t.telo().SetKinematic(false);
  t.telo().SetVelocity({2, 0, 0});
  const float pre = t.vy();
  t.k().NaGore();
  EXPECT_EQ(t.vy() > pre + 12, GetParam().udarac) << "at y " << GetParam().y;

  // The same through a tap: the sound plays either way.
  t.telo().SetVelocity({2, 0, 0});
  t.telo().SetGravityScale(0);
  t.Tap();
  t.g.RunFrames(1);
  EXPECT_EQ(t.vy() > 12, GetParam().udarac) << "tap at y " << GetParam().y;
  EXPECT_TRUE(t.k().KlikZvuk->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Heights, FlappyKickHeight,
                         ::testing::Values(VisinaSlucaj{5.0f, true}, VisinaSlucaj{5.19f, true},
                                           VisinaSlucaj{5.2f, false}, VisinaSlucaj{5.4f, false}));

TEST(FlappyFlight, KeyAStartsAndKicksWithoutSound) {
  Igra t;
  t.g.Key("a");
  t.g.RunFrames(1);
  EXPECT_TRUE(t.k().PoceoIgru);
  EXPECT_FLOAT_EQ(t.vy(), 7);
  EXPECT_FALSE(t.k().KlikZvuk->isPlaying());
  EXPECT_TRUE(t.g.LogContains("brojPaljenjaflappy 1"));
  t.g.RunFrames(20);
  const float pre = t.vy();
  t.g.Key("a");
  t.g.RunFrames(1);
  EXPECT_GT(t.vy(), pre + 12);
  EXPECT_FALSE(t.k().KlikZvuk->isPlaying());
}

TEST(FlappyFlight, PictureLeansWithTheVerticalSpeed) {
  Igra t;
  t.Tap();
  t.g.RunFrames(2);
  GameObject* slika = t.ptica().Find("KubinSlika");
  auto* krivi = slika->GetComponent<KriviSe>();
  for (auto [vy, ugao] : {std::pair{5.f, 10.f}, {-4.f, -8.f}, {20.f, 30.f}, {-40.f, -30.f}}) {
    t.telo().SetVelocity({2, vy, 0});
    krivi->FixedUpdate();
    EXPECT_NEAR(slika->rotationZ(), ugao, 1e-4) << "vertical speed " << vy;
  }
}

TEST(FlappyFlight, ScriptedPlayerPassesMoreThanTenPolesOnTheClock) {
  Igra t;
  int poslednji = 0;
  std::vector<float> razlike;  // flyer x minus the counted pole's x, at each point
  t.Leti(4.75 + 1.75 * 13 + 0.5, [&] {
    Kontrola& k = t.k();
    ASSERT_FALSE(k.Umro) << "the scripted player died after " << k.Predjeni << " poles";
    if (k.Predjeni != poslednji) {
      poslednji = k.Predjeni;
      const GameObject& b = t.bandera((poslednji - 1) % flappy::kBrojBandera);
      razlike.push_back(t.ptica().position().x - b.position().x);
      EXPECT_EQ(k.Broj->text, std::to_string(poslednji));
    }
  });
  EXPECT_GE(t.k().Predjeni, 14);
  for (size_t i = 0; i < razlike.size(); ++i)
    EXPECT_NEAR(razlike[i], 0, 0.1) << "point " << i + 1 << " came away from its pole";
  // Every pole stays 3.5 from the next: the row moved ahead in order.
  std::vector<float> xs;
  for (int i = 0; i < flappy::kBrojBandera; ++i) xs.push_back(t.bandera(i).position().x);
  std::sort(xs.begin(), xs.end());
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 3.5, 1e-3);
  EXPECT_GT(xs.front(), t.ptica().position().x - 12);
}

}  // namespace
}  // namespace vurble
