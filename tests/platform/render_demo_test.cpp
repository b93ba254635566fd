// The presentation demo scene, drawn headless: layered sprites, the pressed button, six scripts
// and the animator going through its states. Screenshots go to out/test-shots/ for people.
#include <gtest/gtest.h>

#include <filesystem>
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
    if (i == 80) {
      const testkit::Picture shot = g.Screenshot("render_demo");
      g.ExpectDrawn(shot, {"Nebo", "Brda", "Blob", "Panel", "IgrajDugme", "Zvezda"});
      EXPECT_GE(shot.Colours(), 64);  // gradients, shading and text, not a few flat fills
      const std::string x2 = shot.path.substr(0, shot.path.size() - 4) + "_x2.png";
      std::filesystem::remove(x2);
      ASSERT_TRUE(g.engine().Screenshot(x2, 2));
      const testkit::Picture big = testkit::ReadPicture(x2);
      EXPECT_EQ(big.width, 2 * shot.width);
      EXPECT_EQ(big.height, 2 * shot.height);
      EXPECT_GE(big.Colours(), 64);
    }
    if (i == 160) g.ExpectDrawn(g.Screenshot("render_demo_spin"), {"Blob"});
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
