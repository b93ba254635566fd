// KreciSeLevo, the self-moving obstacle: scrolls left by 0.04 a frame, scores once when it passes
// x = -2, wraps from -40 to 40 with a new height, and holds still while the game is paused.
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

TEST(FlappyObstacle, ScrollsScoresOnceAndWraps) {
  testkit::HeadlessGame g({"--seed", "4"}, [](Engine& e) {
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
  g.RunFrames(10);
  EXPECT_NEAR(p->position().x, x0 - 0.4f, 1e-4);
  EXPECT_EQ(p->position().y, y);

  g.engine().timeScale = 0;
  g.RunFrames(10);
  EXPECT_NEAR(p->position().x, x0 - 0.4f, 1e-4);
  g.engine().timeScale = 1;

  g.RunUntil([&] { return brojac->poeni > 0; }, 5);
  EXPECT_EQ(brojac->poeni, 1);
  EXPECT_LT(p->position().x, -2);
  EXPECT_GT(p->position().x, -2.05f);
  g.RunFrames(30);
  EXPECT_EQ(brojac->poeni, 1) << "passed once, counted once";

  p->SetPosition({-39.98f, y, 0});
  g.RunFrames(1);
  EXPECT_EQ(p->position().x, 40);
  EXPECT_FALSE(p->GetComponent<KreciSeLevo>()->prosao);
  EXPECT_GE(p->position().y, -3.f);
  EXPECT_LE(p->position().y, 3.f);
  g.RunUntil([&] { return brojac->poeni > 1; }, 25);
  EXPECT_EQ(brojac->poeni, 2);
}

}  // namespace
}  // namespace vurble
