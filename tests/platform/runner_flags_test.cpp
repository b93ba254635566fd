// Flags a layer registers from its own code: the runner takes them like its own (parsed into the
// engine's flags, listed by --help, kept by a recording and taken back by its replay, or left
// out when the flag is the run's own), and a name that is known already stays the first
// owner's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runner/Flags.h"
#include "platform/runner/Runner.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

// A layer's flags, registered as the layers do: when the program starts.
[[maybe_unused]] const bool kRegistered = RegisterFlags({
    {"--layer-value", true, "a value a layer of this test reads"},
    {"--layer-switch", false, "a switch a layer of this test reads"},
    {"--layer-own", true, "where this test's layer keeps things (not recorded)", false},
});

// An empty start scene: the runner needs one to start.
void EmptyScene(Engine& e) {
  e.RegisterScene(0, "Prazna", [](Engine&) {});
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(RunnerFlags, ALayersFlagsAreTakenLikeTheRunnersOwn) {
  ASSERT_TRUE(kRegistered);
  testkit::HeadlessGame g({"--layer-value", "v 1", "--layer-switch"}, EmptyScene);
  g.Start();
  EXPECT_EQ(g.engine().Flag("--layer-value"), "v 1");
  EXPECT_TRUE(g.engine().HasFlag("--layer-switch"));
  EXPECT_FALSE(g.engine().HasFlag("--layer-own"));

  // A value is still required, and an unknown flag still refused.
  Runner noValue({"--headless", "--layer-value"}, nullptr);
  EXPECT_EQ(noValue.Init(), 2);
  EXPECT_EQ(noValue.error(), "option --layer-value needs a value");
  Runner unknown({"--headless", "--layer-valu", "x"}, nullptr);
  EXPECT_EQ(unknown.Init(), 2);
  EXPECT_EQ(unknown.error(), "unknown option '--layer-valu' (see --help)");
}

TEST(RunnerFlags, HelpListsTheRunnersFlagsThenTheLayers) {
  testing::internal::CaptureStdout();
  Runner r({"--help"}, nullptr);
  EXPECT_EQ(r.Init(), 1);
  const std::string help = testing::internal::GetCapturedStdout();
  const size_t own = help.find("  --headless\n      no window;");
  const size_t layer =
      help.find("  --layer-value VALUE\n      a value a layer of this test reads\n");
  ASSERT_NE(own, std::string::npos) << help;
  ASSERT_NE(layer, std::string::npos) << help;
  EXPECT_LT(own, layer);
  EXPECT_NE(help.find("  --layer-switch\n      a switch a layer of this test reads\n"),
            std::string::npos);
}

TEST(RunnerFlags, AKnownNameStaysTheFirstOwners) {
  const FlagInfo before = *FindFlag("--headless");
  EXPECT_FALSE(RegisterFlags({{"--headless", true, "another layer's idea"},
                              {"--layer-late", true, "registered beside a refused one"}}));
  const FlagInfo* after = FindFlag("--headless");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(std::string(after->help), before.help);
  EXPECT_FALSE(after->takesValue);
  ASSERT_NE(FindFlag("--layer-late"), nullptr) << "the other flags of the call are added";
  int named = 0;
  for (const FlagInfo& f : AllFlags()) named += std::string(f.name) == "--headless";
  EXPECT_EQ(named, 1);
}

TEST(RunnerFlags, ARecordingKeepsALayersFlagsUnlessTheyAreTheRunsOwn) {
  const std::string dir = testkit::MakeTempDir("vurble-layer-flags");
  const std::string file = dir + "/session.replay";
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/rec", "--record", file, "--layer-value", "7",
                             "--layer-switch", "--layer-own", dir},
                            EmptyScene);
    g.Start();
    g.RunFrames(3);
    g.runner().Finish();
  }
  const std::string text = ReadAll(file);
  EXPECT_NE(text.find("\nflag --layer-value 7\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nflag --layer-switch\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("--layer-own"), std::string::npos) << text;
  testkit::HeadlessGame g({"--data-dir", dir + "/play", "--replay", file}, EmptyScene);
  g.Start();
  EXPECT_EQ(g.engine().Flag("--layer-value"), "7");
  EXPECT_TRUE(g.engine().HasFlag("--layer-switch"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vurble
