// The presentation demo scene, drawn headless: layered sprites, the pressed button, six scripts
// and the animator going through its states. Screenshots go to out/test-shots/ for people.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderDemo.h"
#include "platform/render/RenderSystem.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

TEST(RenderDemo, DrawsEverythingAndTheAnimatorSwitchesStates) {
  testkit::HeadlessGame g({"--headless"}, [](Engine& e) { RegisterRenderDemo(e, 0); });
  g.Start();
  std::set<std::string> states;
  for (int i = 0; i < 6 * 60; ++i) {
    g.RunFrames(1);
    if (auto* blob = g.Find("Blob")) states.insert(blob->GetComponent<Animator>()->currentState());
    if (i == 80) g.Screenshot("render_demo");
    if (i == 80) g.engine().Screenshot(g.Screenshot("render_demo_x2"), 2);
    if (i == 160) g.Screenshot("render_demo_spin");
  }
  EXPECT_TRUE(states.count("Stoji"));
  EXPECT_TRUE(states.count("Skace"));
  EXPECT_TRUE(states.count("Vrti"));
  EXPECT_TRUE(states.count("Prica"));
  auto* rs = g.engine().GetSystem<RenderSystem>();
  ASSERT_NE(rs, nullptr);
  EXPECT_GE(rs->drawnCount(), 15);
  EXPECT_TRUE(g.engine().Screenshot(g.dataDir() + "/double.png", 2));
}

}  // namespace
}  // namespace vurble
