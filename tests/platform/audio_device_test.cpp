// The audio system with a sound device (SDL's dummy driver, mixing on SDL's thread in real
// time), without one (a log line, then the lockstep clock), and the runner's voice demo.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/Microphone.h"
#include "tests/platform/audio_util.h"

using namespace vurble;
using namespace vurble::audiotest;
using testkit::HeadlessGame;

namespace {
struct LogLines {
  std::vector<std::string> lines;
  int id = Log::AddSink(
      [this](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  ~LogLines() { Log::RemoveSink(id); }
  bool Contains(const std::string& s) const {
    for (auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST(AudioDevice, SourcesPlayThroughTheDeviceCallback) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogLines log;
  {
    Engine e;
    AudioSystem* audio = InstallAudioSystem(e, false);
    ASSERT_TRUE(audio->deviceOpen());
    EXPECT_TRUE(log.Contains("audio: output at"));
    auto* src = e.CreateObject("Izvor")->AddComponent<AudioSource>();
    std::vector<float> square(44100);
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? -0.3f : 0.3f;
    src->SetClip(AudioClip::FromSamples("square", square, 1, audio->outputRate()));
    src->SetLoop(true);
    src->Play();
    // The device pulls sound on its own thread: wait (real time) until some has been mixed.
    std::vector<float> last(256);
    for (int i = 0; i < 200 && MeanAbs(last) < 0.29f; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      src->GetOutputData(last, 0);
    }
    EXPECT_NEAR(MeanAbs(last), 0.3f, 1e-3f);
    src->Stop();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(AudioDevice, MicrophoneCapturesThroughTheCaptureCallback) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Engine e;
    InstallAudioSystem(e, false);
    auto devs = Microphone::devices();
    ASSERT_FALSE(devs.empty());
    auto* src = e.CreateObject("Izvor")->AddComponent<AudioSource>();
    auto clip = Microphone::Start(devs[0], true, 1, 16000);
    ASSERT_TRUE(clip);
    src->SetClip(clip);  // played while it is captured
    src->SetLoop(true);
    src->Play();
    for (int i = 0; i < 300 && Microphone::GetPosition(devs[0]) < 1; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(Microphone::GetPosition(devs[0]), 1);
    EXPECT_TRUE(Microphone::IsRecording(devs[0]));
    Microphone::End(devs[0]);  // closes the device while its callback may be running
    EXPECT_FALSE(Microphone::IsRecording(devs[0]));
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(AudioDevice, NoSoundDeviceRunsSilentlyOnTheClock) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogLines log;
  {
    Engine e;
    AudioSystem* audio = InstallAudioSystem(e, false);
    EXPECT_FALSE(audio->deviceOpen());
    EXPECT_TRUE(log.Contains("audio: no sound device"));
    auto* src = e.CreateObject("Izvor")->AddComponent<AudioSource>();
    src->SetClip(AudioClip::FromSamples("dc", std::vector<float>(44100, 0.2f), 1, 44100));
    src->Play();
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
    std::vector<float> last(256);
    src->GetOutputData(last, 0);
    EXPECT_NEAR(MeanAbs(last), 0.2f, 1e-4f);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(VoiceDemo, HearsSpeechAndPlaysItBack) {
  std::string dir = testkit::MakeTempDir();
  // Silence, a 1 s "word", silence.
  std::vector<float> voice(size_t(44100 * 3), 0.f);
  auto word = Sine(300, 0.4f, 1.f);
  std::copy(word.begin(), word.end(), voice.begin() + 44100);
  std::string wav = dir + "/word.wav";
  AudioClip::FromSamples("word", voice, 1, 44100)->SaveWav(wav);
  HeadlessGame g({"--mic-file", wav, "--voice-demo"}, OneSource());
  g.Start();
  std::vector<float> heard = Record(g, 4.5);
  EXPECT_TRUE(g.LogContains("voice demo: recording"));
  EXPECT_TRUE(g.LogContains("voice demo: replaying"));
  // The replay (after the word and a second of silence) carries the word, pitched.
  std::vector<float> replay(heard.begin() + 44100 * 3, heard.end());
  EXPECT_GT(MaxAbs(replay), 0.2f);
  EXPECT_EQ(MaxAbs({heard.begin(), heard.begin() + 44100 * 2}),
            0.f);  // nothing heard while listening
  std::filesystem::remove_all(dir);
}
