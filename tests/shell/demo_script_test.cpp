// The headless demo of scripts/run plays through as written: every object its lines tap is
// there when they come, and it reaches the scenes it means to show.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Paths.h"
#include "shell/Scenes.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

TEST(DemoScript, PlaysThroughEveryScreenItShows) {
  const std::string dir = testkit::MakeTempDir();
  std::ifstream in(Paths::Root() + "/scripts/demo.script");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  // The same lines, with the pictures written to the test's folder.
  std::string script = text.str();
  for (size_t at; (at = script.find("out/demo/")) != std::string::npos;)
    script.replace(at, 9, dir + "/");
  testkit::HeadlessGame g({"--data-dir", dir + "/data"}, [](Engine& e) { RegisterGameScenes(e); });
  g.Start();
  g.RunScript(script);
  EXPECT_EQ(g.LogCount(": no active object named"), 0)
      << "a line of the demo found nothing to act on";
  for (const char* scene : {"\"Tutorijal\" loaded", "\"Soba\" loaded", "\"Flappy\" loaded",
                            "\"TicTacToe\" loaded", "\"Mastermind\" loaded"})
    EXPECT_TRUE(g.LogContains(scene)) << scene;
  EXPECT_TRUE(std::ifstream(dir + "/14-mastermind-tutorial.png").good());
}

}  // namespace
}  // namespace vurble
