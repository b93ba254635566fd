// The test kit fails loudly: a wait that runs out, a tap on nothing, a screenshot that is not
// written or shows nothing each record a fatal failure at the calling line and end the test;
// a screenshot never passes on a file left by an earlier run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Camera.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderDemo.h"
#include "platform/render/Sprite.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// Runs `step`, catching the kit's stop, and returns the failures it recorded.
struct Outcome {
  bool stopped = false;
  std::vector<testing::TestPartResult> results;
};
template <class F>
Outcome Intercept(F step) {
  Outcome o;
  testing::TestPartResultArray recorded;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &recorded);
    try {
      step();
    } catch (const testkit::TestStopped&) {
      o.stopped = true;
    }
  }
  for (int i = 0; i < recorded.size(); ++i) o.results.push_back(recorded.GetTestPartResult(i));
  return o;
}

void ExpectOneFatal(const Outcome& o, const std::string& text, int line) {
  EXPECT_TRUE(o.stopped);
  ASSERT_EQ(o.results.size(), 1u);
  const testing::TestPartResult& r = o.results[0];
  EXPECT_TRUE(r.fatally_failed());
  EXPECT_NE(std::string(r.message()).find(text), std::string::npos) << r.message();
  EXPECT_EQ(r.line_number(), line) << "the failure names the calling line";
}

HeadlessGame::Registration Demo() {
  return [](Engine& e) { RegisterRenderDemo(e, 0); };
}

TEST(TestKit, ARunUntilThatRunsOutFailsAtItsLineAndEndsTheTest) {
  HeadlessGame g({}, Demo());
  g.Start();
  const double start = g.now();
  const int line = __LINE__ + 1;
  Outcome o = Intercept([&] { g.RunUntil([] { return false; }, 0.5); });
  ExpectOneFatal(o, "did not come true within 0.50 s", line);
  EXPECT_NEAR(g.now() - start, 0.5, 1.5 / 60);
  // A wait that may run out says so and fails nothing.
  Outcome quiet = Intercept([&] { EXPECT_FALSE(g.RunUntilOrTimeout([] { return false; }, 0.2)); });
  EXPECT_FALSE(quiet.stopped);
  EXPECT_EQ(quiet.results.size(), 0u);
  // One that comes true returns at once.
  int frames = 0;
  Outcome met = Intercept([&] { g.RunUntil([&] { return ++frames > 3; }, 5); });
  EXPECT_EQ(met.results.size(), 0u);
  EXPECT_FALSE(met.stopped);
}

TEST(TestKit, TappingAnObjectThatIsNotThereOrAnUnknownKeyEndsTheTest) {
  HeadlessGame g({}, Demo());
  g.Start();
  int line = __LINE__ + 1;
  ExpectOneFatal(Intercept([&] { g.TapObject("NoSuchButton"); }), "NoSuchButton", line);
  line = __LINE__ + 1;
  ExpectOneFatal(Intercept([&] { g.Key("no-such-key"); }), "no-such-key", line);
}

TEST(TestKit, AScreenshotIsWrittenNowOrTheTestEnds) {
  HeadlessGame g({}, Demo());
  g.Start();
  g.RunFrames(10);
  const std::string dir = Paths::Root() + "/out/test-shots";
  std::filesystem::create_directories(dir);
  // A picture of an earlier run under the same name is not taken for this one.
  const std::string stale = dir + "/kit_stale.png";
  std::ofstream(stale) << "an earlier run's bytes";
  const testkit::Picture shot = g.Screenshot("kit_stale");
  EXPECT_EQ(shot.width, g.engine().screenWidth);
  EXPECT_EQ(shot.height, g.engine().screenHeight);
  EXPECT_GE(shot.Colours(), 16);
  // A shot that cannot be written (its path is a folder that holds a file) ends the test.
  const std::string blocked = dir + "/kit_blocked.png";
  std::filesystem::create_directories(blocked);
  std::ofstream(blocked + "/keep") << "x";
  int line = __LINE__ + 1;
  ExpectOneFatal(Intercept([&] { g.Screenshot("kit_blocked"); }), "was not written", line);
  std::filesystem::remove_all(blocked);
}

TEST(TestKit, APictureOfOneFlatColourEndsTheTestAndAnUndrawnObjectFails) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Prazno", [](Engine& e) {
      e.CreateObject("Main Camera")->AddComponent<Camera>();
      GameObject* hidden = e.CreateObject("Skriven");
      hidden->localPosition = {100, 100, 0};  // far outside the camera's view
      hidden->AddComponent<SpriteRenderer>("ui/base_pill_blue");
    });
  });
  g.Start();
  g.RunFrames(2);
  int line = __LINE__ + 1;
  ExpectOneFatal(Intercept([&] { g.Screenshot("kit_flat"); }), "one flat colour", line);
  EXPECT_FALSE(g.DrawnBox("Skriven").drawn);
}

TEST(TestKit, ExpectDrawnNamesWhatIsMissing) {
  HeadlessGame g({}, Demo());
  g.Start();
  g.RunFrames(10);
  const testkit::Picture shot = g.Screenshot("kit_drawn");
  Outcome o = Intercept([&] { g.ExpectDrawn(shot, {"Blob", "NoSuchObject"}); });
  EXPECT_FALSE(o.stopped);
  ASSERT_EQ(o.results.size(), 1u);
  EXPECT_TRUE(o.results[0].nonfatally_failed());
  EXPECT_NE(std::string(o.results[0].message()).find("NoSuchObject"), std::string::npos);
}

// Drawn is not enough: an object under another does not show, and ExpectDrawn says so; the frame
// drawn again without nothing left out is the shot.
TEST(TestKit, ExpectDrawnFailsForAnObjectThatIsCoveredOrBlendsIn) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Pokriveno", [](Engine& e) {
      e.CreateObject("Main Camera")->AddComponent<Camera>();
      GameObject* vidljiv = e.CreateObject("Vidljiv");
      vidljiv->localPosition = {-1.5f, 2, 0};
      vidljiv->AddComponent<SpriteRenderer>("ui/base_pill_blue");
      GameObject* ispod = e.CreateObject("Ispod");
      ispod->localPosition = {1, -1, 0};
      ispod->AddComponent<SpriteRenderer>("ui/base_pill_blue")->sortingOrder = 1;
      GameObject* preko = e.CreateObject("Preko");
      preko->localPosition = {1, -1, 0};
      preko->AddComponent<SpriteRenderer>("ui/base_pill_green")->sortingOrder = 2;
    });
  });
  g.Start();
  g.RunFrames(2);
  const testkit::Picture shot = g.Screenshot("kit_covered");
  EXPECT_EQ(shot.Difference(g.ComposeWithout({})), 0) << "the frame drawn again is the shot";
  EXPECT_GT(shot.Difference(g.ComposeWithout({"Vidljiv"})), 0.001);
  Outcome shown = Intercept([&] { g.ExpectDrawn(shot, {"Vidljiv", "Preko"}); });
  EXPECT_EQ(shown.results.size(), 0u);
  ASSERT_TRUE(g.DrawnBox("Ispod").drawn) << "drawn, under the cover";
  Outcome covered = Intercept([&] { g.ExpectDrawn(shot, {"Ispod"}); });
  EXPECT_FALSE(covered.stopped);
  ASSERT_EQ(covered.results.size(), 1u);
  EXPECT_TRUE(covered.results[0].nonfatally_failed());
  EXPECT_NE(std::string(covered.results[0].message()).find("\"Ispod\" does not show"),
            std::string::npos)
      << covered.results[0].message();
}

}  // namespace
}  // namespace vurble
