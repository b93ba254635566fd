// Recorded sessions and the microphone: the recording keeps the name and the length of a file the
// microphone heard, never its sound; a replay whose file has another length says so and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/audio_util.h"

namespace vurble {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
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
