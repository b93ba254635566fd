// The microphone in headless runs: a silent device, a file heard from a given moment, capture
// into a looping clip, and the listen-then-replay path through a muted pitch group.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Microphone.h"
#include "tests/platform/audio_util.h"

using namespace vurble;
using namespace vurble::audiotest;
using testkit::HeadlessGame;

namespace {
// 0.1 s steps of rising level: value k * 0.05 in the k-th step (k from 1).
std::vector<float> Steps(int steps, int rate = 44100) {
  std::vector<float> v(size_t(steps * rate / 10));
  for (size_t i = 0; i < v.size(); ++i) v[i] = 0.05f * float(i / size_t(rate / 10) + 1);
  return v;
}

std::string WriteWav(const std::string& dir, const std::string& name, const std::vector<float>& s,
                     int rate = 44100) {
  std::string path = dir + "/" + name;
  EXPECT_TRUE(AudioClip::FromSamples(name, s, 1, rate)->SaveWav(path));
  return path;
}

float At(const AudioClip& c, double seconds) {
  float v = 0;
  c.GetData(&v, 1, int(seconds * c.frequency()));
  return v;
}
}  // namespace

TEST(Microphone, HeadlessDeviceIsSilentWithoutAFile) {
  HeadlessGame g({}, OneSource());
  g.Start();
  auto devs = Microphone::devices();
  ASSERT_EQ(devs, std::vector<std::string>{"Headless microphone"});
  int lo = -1, hi = -1;
  Microphone::GetDeviceCaps(devs[0], lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_TRUE(Microphone::PermissionGranted());
  auto clip = Microphone::Start(devs[0], true, 10, 44100);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 441000);
  EXPECT_EQ(Microphone::GetPosition(devs[0]), 0);
  g.RunFrames(1);
  EXPECT_EQ(Microphone::GetPosition(devs[0]), 735);  // exactly one frame at 60 frames a second
  g.RunSeconds(1);
  EXPECT_TRUE(Microphone::IsRecording(devs[0]));
  EXPECT_EQ(MaxAbs(clip->CopyData()), 0.f);
  Microphone::End(devs[0]);
  EXPECT_FALSE(Microphone::IsRecording(devs[0]));
  EXPECT_EQ(Microphone::GetPosition(devs[0]), 0);
}

TEST(Microphone, NoMicMeansNoDeviceAndRefusedPermission) {
  HeadlessGame g({"--no-mic"}, OneSource());
  g.Start();
  EXPECT_TRUE(Microphone::devices().empty());
  EXPECT_FALSE(Microphone::PermissionGranted());
  EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);
  EXPECT_TRUE(g.LogContains("microphone: no device (the microphone permission is refused)"));
}

// A browser answers the microphone permission after start-up, at the first touch: a refusal
// ends a capture under way and plays as --no-mic from then on; a later yes gives it back.
TEST(Microphone, AnAnswerWhileRunningRefusesAsNoMicAndGivesBack) {
  HeadlessGame g({}, OneSource());
  g.Start();
  auto devs = Microphone::devices();
  ASSERT_EQ(devs.size(), 1u);
  ASSERT_TRUE(Microphone::Start(devs[0], true, 10, 44100));
  Microphone::SetPermission(false);
  EXPECT_FALSE(Microphone::IsRecording(devs[0]));
  EXPECT_TRUE(Microphone::devices().empty());
  EXPECT_FALSE(Microphone::PermissionGranted());
  EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);
  EXPECT_TRUE(g.LogContains("microphone: no device (the microphone permission is refused)"));
  Microphone::SetPermission(true);
  EXPECT_TRUE(Microphone::PermissionGranted());
  EXPECT_EQ(Microphone::devices(), devs);
  EXPECT_TRUE(Microphone::Start(devs[0], true, 10, 44100));
}

TEST(Microphone, FileFlagIsHeardFromStartUp) {
  std::string dir = testkit::MakeTempDir();
  std::string wav = WriteWav(dir, "steps.wav", Steps(10));
  HeadlessGame g({"--mic-file", wav}, OneSource());
  g.Start();
  auto clip = Microphone::Start("", true, 10, 44100);
  ASSERT_TRUE(clip);
  // Played at once, before anything is captured: playback waits for the capture, never
  // overtakes it, and hears what the microphone heard.
  AudioSource* src = Source(g);
  src->SetClip(clip);
  src->Play();
  for (int i = 0; i < 30; ++i) {
    g.RunFrames(1);
    ASSERT_LE(src->timeSamples(), Microphone::GetPosition(""));
  }
  std::vector<float> last(256);
  src->GetOutputData(last, 0);
  EXPECT_NEAR(MeanAbs(last), 0.25f, 1e-4f);  // 0.5 s - 1 frame into the file
  g.RunSeconds(1);
  // The capture began at start-up: the file's steps sit where they were played.
  EXPECT_NEAR(At(*clip, 0.05), 0.05f, 1e-4f);
  EXPECT_NEAR(At(*clip, 0.55), 0.30f, 1e-4f);
  EXPECT_NEAR(At(*clip, 0.95), 0.50f, 1e-4f);
  EXPECT_EQ(At(*clip, 1.2), 0.f);  // the file has ended: silence
  std::filesystem::remove_all(dir);
}

TEST(Microphone, ScriptCommandFeedsTheFileFromThatMoment) {
  std::string dir = testkit::MakeTempDir();
  std::string wav = WriteWav(dir, "steps.wav", Steps(5));
  HeadlessGame g({}, OneSource());
  g.Start();
  auto clip = Microphone::Start("", true, 10, 44100);
  g.AddScript("1 mic " + wav + "\n2 mic " + dir + "/missing.wav\n");
  g.RunSeconds(2.5);
  EXPECT_EQ(At(*clip, 0.9), 0.f);  // before the command: silence
  EXPECT_NEAR(At(*clip, 1.05), 0.05f, 1e-4f);
  EXPECT_NEAR(At(*clip, 1.45), 0.25f, 1e-4f);
  EXPECT_EQ(At(*clip, 1.6), 0.f);                  // after the file
  EXPECT_TRUE(g.LogContains("it hears silence"));  // the missing file is a log line, no more
  std::filesystem::remove_all(dir);
}

TEST(Microphone, CaptureWrapsAroundTheLoopingClip) {
  std::string dir = testkit::MakeTempDir();
  std::string wav = WriteWav(dir, "steps.wav", Steps(20));
  HeadlessGame g({"--mic-file", wav}, OneSource());
  g.Start();
  auto clip = Microphone::Start("", true, 1, 44100);
  ASSERT_EQ(clip->samples(), 44100);
  g.RunSeconds(1.5);
  EXPECT_EQ(Microphone::GetPosition(""), 1.5 * 44100 - 44100);
  EXPECT_NEAR(At(*clip, 0.25), 0.65f, 1e-4f);  // written again at 1.25 s
  EXPECT_NEAR(At(*clip, 0.75), 0.40f, 1e-4f);  // still from the first pass
  // A clip that does not loop ends the capture when it is full.
  auto once = Microphone::Start("", false, 1, 22050);
  g.RunSeconds(1.2);
  EXPECT_FALSE(Microphone::IsRecording(""));
  std::filesystem::remove_all(dir);
}

// The room's listen-and-repeat path: capture plays live into a muted pitch group, then the
// recording is replayed from its start with the group open.
TEST(Microphone, ReplayThroughThePitchGroupBeginsWithTheRecordingsStart) {
  std::string dir = testkit::MakeTempDir();
  // 0.6 s of silence, then a 0.5 s tone, then silence.
  std::vector<float> voice(size_t(44100 * 1.6), 0.f);
  auto tone = Sine(440, 0.5f, 0.5f);
  std::copy(tone.begin(), tone.end(), voice.begin() + 26460);
  std::string wav = WriteWav(dir, "voice.wav", voice);
  HeadlessGame g({"--mic-file", wav}, OneSource());
  g.Start();
  auto mixer = AudioMixer::Create("Pet");
  auto group = mixer->AddGroup(
      "Pricanje", {.volumeParameter = "pricanjeAtten", .pitchSemitones = kCreatureVoiceSemitones});
  mixer->SetFloat("pricanjeAtten", -80.f);
  AudioSource* src = Source(g);
  src->SetOutputAudioMixerGroup(group);
  src->SetLoop(true);
  src->SetClip(Microphone::Start("", true, 10, 44100));
  g.RunUntil([] { return Microphone::GetPosition("") >= 1; }, 1);
  src->Play();
  // Listening: the level shows on the source while nothing is heard.
  std::vector<float> heard = Record(g, 0.8);
  std::vector<float> last(256);
  src->GetOutputData(last, 0);
  EXPECT_GT(MeanAbs(last), 0.25f);
  EXPECT_EQ(MaxAbs(heard), 0.f);
  g.RunSeconds(0.6);
  // Stop and replay.
  src->Stop();
  Microphone::End("");
  mixer->SetFloat("pricanjeAtten", 0.f);
  src->Play();
  heard = Record(g, 1.4);
  // Capture and file both began at start-up: the tone starts 0.6 s into the clip.
  const size_t onset = 26460;
  auto first =
      std::find_if(heard.begin(), heard.end(), [](float x) { return std::abs(x) > 0.02f; });
  ASSERT_NE(first, heard.end());
  long delay = long(first - heard.begin()) - long(onset);
  EXPECT_LT(std::abs(delay), 441) << "the replay is " << delay << " frames late";
  // The tone comes out shifted up by the creature's pitch.
  std::vector<float> part(heard.begin() + long(onset) + 4410,
                          heard.begin() + long(onset) + 4410 + 2048);
  std::vector<float> mags(1024);
  ComputeSpectrum(part.data(), 2048, mags.data());
  float peakHz =
      float(std::max_element(mags.begin(), mags.end()) - mags.begin()) * 44100.f / 2048.f;
  EXPECT_NEAR(peakHz, 440.f * std::pow(2.f, kCreatureVoiceSemitones / 12.f), 25.f);
  std::filesystem::remove_all(dir);
}
