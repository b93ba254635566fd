// KreciSeLevo, the self-moving obstacle: scrolls left by 0.04 per 60 Hz frame (2.4 a second at
// any refresh rate), scores once when it passes x = -2, wraps from -40 to 40 with a new height,
// and holds still while the game is paused. Run at 60 and 144 frames a second.
#include <gtest/gtest.h>

#include "games/arcade/flappy/Flappy.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

class Brojac : public Behaviour {
 public:
  VURBLE_COMPONENT(Brojac)
  Brojac() {
    On("PovecajBroj", [this] { ++poeni; });
  }
  int poeni = 0;
};

class FlappyObstacle : public ::testing::TestWithParam<int> {};

TEST_P(FlappyObstacle, ScrollsScoresOnceAndWraps) {
  const int fps = GetParam();
  testkit::HeadlessGame g({"--seed", "4", "--fps", std::to_string(fps)}, [](Engine& e) {
    e.RegisterScene(0, "Prepreka", [](Engine& e) {
      e.CreateObject("Main Camera")->AddComponent<Camera>();
      e.CreateObject("Kontrola")->AddComponent<Brojac>();
      e.CreateObject("Prepreka")->AddComponent<KreciSeLevo>();
    });
  });
  g.Start();
  g.RunFrames(1);
  GameObject* p = g.Find("Prepreka");
  auto* brojac = g.Find("Kontrola")->GetComponent<Brojac>();
  const float y = p->position().y;
  EXPECT_GE(y, -3.f);
  EXPECT_LE(y, 3.f);
  const float x0 = p->position().x;
  g.RunFrames(fps / 6);  // a sixth of a second: 10 frames at 60 Hz
  EXPECT_NEAR(p->position().x, x0 - 0.4f, 1e-4);
  EXPECT_EQ(p->position().y, y);

  g.engine().timeScale = 0;
  g.RunFrames(fps / 6);
  EXPECT_NEAR(p->position().x, x0 - 0.4f, 1e-4);
  g.engine().timeScale = 1;

  g.RunUntil([&] { return brojac->poeni > 0; }, 5);
  EXPECT_EQ(brojac->poeni, 1);
  EXPECT_LT(p->position().x, -2);
  EXPECT_GT(p->position().x, -2.05f);
  g.RunFrames(fps / 2);
  EXPECT_EQ(brojac->poeni, 1) << "passed once, counted once";

  p->SetPosition({-39.99f, y, 0});
  g.RunFrames(1);
  EXPECT_EQ(p->position().x, 40);
  EXPECT_FALSE(p->GetComponent<KreciSeLevo>()->prosao);
  EXPECT_GE(p->position().y, -3.f);
  EXPECT_LE(p->position().y, 3.f);
  g.RunUntil([&] { return brojac->poeni > 1; }, 25);
  EXPECT_EQ(brojac->poeni, 2);
}

INSTANTIATE_TEST_SUITE_P(RefreshRates, FlappyObstacle, ::testing::Values(60, 144));

}  // namespace
}  // namespace vurble
