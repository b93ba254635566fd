// The pet's voice on spoken recordings of a few voices (espeak-ng): the replay's pitch rises by
// the pet's shift and its spectrum with it (a smaller speaker), short of a chipmunk's doubling,
// and the voice stays as clear (periodic) as the speaker's. The pet's versions are written to
// out/test-sounds/ to be listened to.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "room/listen/Slushanje.h"
#include "tests/room/listen_util.h"

using namespace vurble;
using namespace vurble::listentest;

namespace {

struct Voicing {
  double f0 = 0;       // median pitch of the voiced frames, Hz
  double clarity = 0;  // mean normalised autocorrelation peak of the voiced frames (1: periodic)
};

// Autocorrelation pitch over 40 ms frames every 10 ms, 70 Hz .. 1 kHz.
Voicing Measure(const std::vector<float>& s, int rate = 44100) {
  const int n = rate / 25, hop = rate / 100;
  const int minLag = rate / 1000, maxLag = rate / 70;
  std::vector<double> f0s, peaks;
  for (size_t at = 0; at + size_t(n + maxLag) <= s.size(); at += size_t(hop)) {
    if (MeanAbs(s, at, at + size_t(n)) < 0.03) continue;
    const float* x = s.data() + at;
    double e0 = 0;
    for (int i = 0; i < n; ++i) e0 += double(x[i]) * x[i];
    double best = 0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
      double c = 0, e1 = 0;
      for (int i = 0; i < n; ++i) {
        c += double(x[i]) * x[i + lag];
        e1 += double(x[i + lag]) * x[i + lag];
      }
      const double r = c / std::sqrt(e0 * e1 + 1e-12);
      if (r > best) best = r, bestLag = lag;
    }
    if (best < 0.5) continue;  // unvoiced
    f0s.push_back(double(rate) / bestLag);
    peaks.push_back(best);
  }
  Voicing v;
  if (f0s.empty()) return v;
  std::nth_element(f0s.begin(), f0s.begin() + long(f0s.size() / 2), f0s.end());
  v.f0 = f0s[f0s.size() / 2];
  for (double p : peaks) v.clarity += p;
  v.clarity /= double(peaks.size());
  return v;
}

// A scene with one sound source playing into a pitch group of the given shift.
testkit::HeadlessGame::Registration OneVoice() {
  return [](Engine& e) {
    e.RegisterScene(0, "Glas",
                    [](Engine& e) { e.CreateObject("Glas")->AddComponent<AudioSource>(); });
  };
}

// The clip as the pet says it: played through the pet's voice group, everything heard.
std::vector<float> AsThePet(const std::string& wav, float semitones) {
  testkit::HeadlessGame g({"--seed", "1"}, OneVoice());
  g.Start();
  auto mixer = AudioMixer::Create("Proba");
  auto group = mixer->AddGroup("Pricanje",
                               {.volumeParameter = "pricanjeAtten", .pitchSemitones = semitones});
  auto* src = g.Find("Glas")->GetComponent<AudioSource>();
  auto clip = AudioClip::LoadWav(wav);
  src->SetClip(clip);
  src->SetOutputAudioMixerGroup(group);
  src->Play();
  std::vector<float> out;
  const int rate = AudioSystem::Get()->outputRate();
  long long before = std::llround(g.engine().realtimeSinceStartup * rate);
  std::vector<float> frame;
  while (out.size() < size_t(clip->samples())) {
    g.RunFrames(1);
    const long long now = std::llround(g.engine().realtimeSinceStartup * rate);
    frame.assign(size_t(now - before), 0.f);
    AudioListener::GetOutputData(frame, 0);
    out.insert(out.end(), frame.begin(), frame.end());
    before = now;
  }
  return out;
}

}  // namespace

class PetVoice : public ::testing::TestWithParam<const char*> {};

TEST_P(PetVoice, ReplayIsASmallCreatureNotAChipmunk) {
  LISTEN_NEEDS_ESPEAK();
  const std::string voice = GetParam();
  std::string name = "listen_voice_" + voice;
  std::replace(name.begin(), name.end(), '+', '_');
  const std::string wav =
      Speak(TempDir(), name, "Hello there! Would you like to play a game with me today?", voice);
  const Voicing person = Measure(Samples(wav));
  const std::vector<float> pet = AsThePet(wav, kGlasMacke);
  AudioClip::FromSamples(name, pet, 1, 44100)->SaveWav(SoundDir() + "/" + name + "_pet.wav");
  const Voicing creature = Measure(pet);
  ASSERT_GT(person.f0, 0);
  const double formants = Centroid(pet, 11000) / Centroid(Samples(wav), 11000);
  std::printf("%s: %.0f Hz -> %.0f Hz, spectrum x%.2f, clarity %.3f -> %.3f\n", voice.c_str(),
              person.f0, creature.f0, formants, person.clarity, creature.clarity);
  // The pitch follows the shift, and the spectrum moves with it (a smaller speaker)...
  EXPECT_NEAR(creature.f0 / person.f0, std::pow(2.0, kGlasMacke / 12.0), 0.05);
  EXPECT_GT(formants, 1.2);
  // ...but well short of the doubling of a cartoon chipmunk, and as clear as the speaker.
  EXPECT_LT(formants, 1.75);
  EXPECT_GT(creature.clarity, 0.95 * person.clarity);
}

INSTANTIATE_TEST_SUITE_P(Voices, PetVoice, ::testing::Values("en-us", "en-us+f3", "en-gb+m3", "sr"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// The table the shift was chosen from (run with --gtest_also_run_disabled_tests).
TEST(PetVoiceTuning, DISABLED_Sweep) {
  LISTEN_NEEDS_ESPEAK();
  for (const char* voice : {"en-us", "en-us+f3", "en-gb+m3", "sr"}) {
    std::string name = std::string("listen_sweep_") + voice;
    std::replace(name.begin(), name.end(), '+', '_');
    const std::string wav =
        Speak(TempDir(), name, "Hello there! Would you like to play a game with me today?", voice);
    const Voicing person = Measure(Samples(wav));
    std::printf("%-10s person %4.0f Hz clarity %.3f\n", voice, person.f0, person.clarity);
    for (float st : {3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 10.f, 12.f}) {
      auto pet = AsThePet(wav, st);
      const Voicing c = Measure(pet);
      const double formants = Centroid(pet, 11000) / Centroid(Samples(wav), 11000);
      std::printf("   %+5.1f st: %4.0f Hz (x%.3f) spectrum x%.2f clarity %.0f%%\n", st, c.f0,
                  c.f0 / person.f0, formants, 100 * c.clarity / person.clarity);
    }
  }
}
