// A spoken sentence (made with espeak-ng when it is installed) heard by the file microphone and
// replayed through the pet's voice group: the replay is as long as the recording and its
// spectrum sits higher by the creature's shift. Both files are written to out/test-sounds/ to
// be listened to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Microphone.h"
#include "tests/platform/audio_util.h"

using namespace vurble;
using namespace vurble::audiotest;
using testkit::HeadlessGame;

namespace {
// Magnitude-weighted mean frequency of the loud parts, 80 Hz .. 6 kHz.
float Centroid(const std::vector<float>& s, int rate) {
  std::vector<float> mags(1024);
  double num = 0, den = 0;
  for (size_t at = 0; at + 2048 <= s.size(); at += 1024) {
    std::vector<float> part(s.begin() + long(at), s.begin() + long(at) + 2048);
    if (MeanAbs(part) < 0.02f) continue;
    ComputeSpectrum(part.data(), 2048, mags.data());
    for (int k = 0; k < 1024; ++k) {
      double hz = double(k) * rate / 2048.0;
      if (hz < 80 || hz > 6000) continue;
      num += hz * mags[size_t(k)];
      den += mags[size_t(k)];
    }
  }
  return den > 0 ? float(num / den) : 0.f;
}
}  // namespace

TEST(PetVoice, SpokenSentenceComesBackHigher) {
  if (std::system("command -v espeak-ng >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "espeak-ng is not installed";
  std::string dir = OutDir();
  std::filesystem::create_directories(dir);
  std::string spoken = dir + "/voice_spoken.wav";
  std::string cmd = "espeak-ng -v en-us -s 150 -w '" + spoken +
                    "' 'Hello! I am your little pet. Talk to me, please.'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto original = AudioClip::LoadWav(spoken);
  ASSERT_TRUE(original);

  HeadlessGame g({"--mic-file", spoken}, OneSource());
  g.Start();
  auto mixer = AudioMixer::Create("Pet");
  auto group = mixer->AddGroup(
      "Pricanje", {.volumeParameter = "pricanjeAtten", .pitchSemitones = kCreatureVoiceSemitones});
  mixer->SetFloat("pricanjeAtten", -80.f);
  AudioSource* src = Source(g);
  src->SetOutputAudioMixerGroup(group);
  src->SetLoop(true);
  auto clip = Microphone::Start("", true, 10, 44100);
  src->SetClip(clip);
  g.RunFrames(1);
  src->Play();
  g.RunSeconds(original->length() + 0.3);
  src->Stop();
  Microphone::End("");
  mixer->SetFloat("pricanjeAtten", 0.f);
  src->Play();
  std::vector<float> heard = Record(g, original->length() + 0.3);
  AudioClip::FromSamples("pet", heard, 1, 44100)->SaveWav(dir + "/voice_pet.wav");

  std::vector<float> recorded = clip->CopyData();
  recorded.resize(heard.size());
  float before = Centroid(recorded, 44100), after = Centroid(heard, 44100);
  ASSERT_GT(before, 0.f);
  EXPECT_NEAR(after / before, std::pow(2.f, kCreatureVoiceSemitones / 12.f), 0.2f)
      << before << " Hz -> " << after << " Hz";
  // Nothing lost: the replay carries about the recording's loudness.
  EXPECT_NEAR(MeanAbs(heard) / MeanAbs(recorded), 1.f, 0.25f);
}
