// Recorded sessions and the microphone: the recording keeps the name and the length of a file the
// microphone heard, never its sound; a replay whose file has another length says so and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "tests/platform/audio_util.h"

namespace vurble {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Logs each press and release with the moment it happened and the frame that saw it.
class Presses : public Behaviour {
 public:
  VURBLE_COMPONENT(Presses)
  void Update() override {
    if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0)) return;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s at %.3f seen at %.3f",
                  Input::GetMouseButtonDown(0) ? "press" : "release", Input::pointerTime(),
                  E().realtimeSinceStartup);
    Log::Info(buf);
  }
};

// Frames of a fifth of a second; a press and a release 0.05 s apart within one of them. The
// game sees them in two frames, each with its own moment, and a replay sees the same. Every
// press and release is seen, in order, also when taps come faster than the frames.
TEST(RunnerReplay, APressAndAReleaseKeepTheirOwnMomentsInSlowFrames) {
  const std::string dir = testkit::MakeTempDir("vurble-replay-moments");
  const std::string file = dir + "/session.replay";
  auto scene = [](Engine& e) {
    e.RegisterScene(0, "Prsti",
                    [](Engine& e) { e.CreateObject("Prsti")->AddComponent<Presses>(); });
  };
  const std::vector<std::string> seen = {
      "press at 0.410 seen at 0.800", "release at 0.460 seen at 1.000",
      "press at 1.000 seen at 1.200",  // a scripted tap
      "release at 1.000 seen at 1.400",
      // two taps a frame apart: the second's press waits
      // for the frame after the first's release
      "press at 1.500 seen at 1.800", "release at 1.500 seen at 2.000",
      "press at 1.700 seen at 2.200", "release at 1.700 seen at 2.400"};
  {
    testkit::HeadlessGame g({"--fps", "5", "--data-dir", dir + "/rec", "--record", file}, scene);
    g.Start();
    g.RunScript(
        "0.41 down 10 10\n0.46 up 10 10\n1.0 tap 20 20\n1.5 tap 30 30\n1.7 tap 30 30\n"
        "3.0 quit\n");
    for (const std::string& l : seen) EXPECT_TRUE(g.LogContains(l)) << l;
    g.runner().Finish();
  }
  EXPECT_NE(ReadAll(file).find(" down 10 10 t=0.41"), std::string::npos) << ReadAll(file);
  testkit::HeadlessGame g({"--data-dir", dir + "/play", "--replay", file}, scene);
  g.Start();
  while (!g.runner().finished()) g.RunFrames(5);
  EXPECT_FALSE(g.LogContains("replay diverged"));
  for (const std::string& l : seen) EXPECT_TRUE(g.LogContains(l)) << "replayed: " << l;
  std::filesystem::remove_all(dir);
}

TEST(RunnerReplay, TheMicrophoneFileIsKeptByNameAndLengthOnly) {
  const std::string dir = testkit::MakeTempDir("vurble-replay-mic");
  const std::string wav = dir + "/voice.wav", file = dir + "/session.replay";
  ASSERT_TRUE(audiotest::SineClip(440, 0.5f, 1.0f)->SaveWav(wav));
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/rec", "--record", file}, audiotest::OneSource());
    g.Start();
    g.RunScript("0.5 mic " + wav + "\n1.0 quit\n");
    g.runner().Finish();
  }
  const std::string text = ReadAll(file);
  EXPECT_NE(text.find("f30 mic " + wav + " 1.000\n"), std::string::npos) << text;
  EXPECT_LT(text.size(), 1000u) << "no sound in the recording";
  {
    testkit::HeadlessGame g({"--data-dir", dir + "/same", "--replay", file},
                            audiotest::OneSource());
    g.Start();
    g.RunFrames(100);
    EXPECT_FALSE(g.LogContains("replay diverged"));
    EXPECT_TRUE(g.runner().finished());
  }
  ASSERT_TRUE(audiotest::SineClip(440, 0.5f, 0.5f)->SaveWav(wav));  // another file, shorter
  testkit::HeadlessGame g({"--data-dir", dir + "/other", "--replay", file}, audiotest::OneSource());
  g.Start();
  g.RunFrames(100);
  EXPECT_TRUE(g.LogContains("replay diverged at frame 30: the microphone file " + wav +
                            " was heard for 1.000 s, now 0.500 s"));
  EXPECT_TRUE(g.runner().finished()) << "the replay went on to its end";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vurble
