// Clips and WAVE files, the synthesiser and the sound bank.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "tests/platform/audio_util.h"

using namespace vurble;
using namespace vurble::audiotest;

namespace {
// Checks clips, WAVE files, the synthesiser and the sound bank without an engine or a sound
// device, by calling them directly and measuring the samples they give back. The WAVE tests write
// small files into a temporary folder, load them and compare either the samples or the logged
// reason for a refusal. LogCapture gathers log messages for as long as it lives, so a test creates
// it before the call whose message it expects. The bank tests go through static calls, so a sound
// registered by one test is not tied to any object that the test destroys.
struct LogCapture {
  std::vector<std::string> lines;
  int id;
  LogCapture() {
    // The sink keeps a pointer to this object, so a LogCapture must stay where it was built and be
    // taken out of the log before its lines go away.
    id = Log::AddSink(
        [this](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { Log::RemoveSink(id); }
  bool Contains(const std::string& s) const {
    for (auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST(AudioClip, WavRoundTripKeepsSamplesChannelsAndRate) {
  std::string dir = testkit::MakeTempDir();
  std::vector<float> s;
  // Two values are pushed per turn, left then right, so the 2000 floats make 1000 frames, and
  // samples() counts frames rather than single values. The two channels carry different signals,
  // so swapped or merged channels would show.
  for (int i = 0; i < 1000; ++i) {
    s.push_back(float(std::sin(i * 0.05)) * 0.9f);
    s.push_back(float(i % 7) / 7.f - 0.5f);
  }
  auto clip = AudioClip::FromSamples("dva", s, 2, 22050);
  ASSERT_TRUE(clip->SaveWav(dir + "/dva.wav"));
  auto back = AudioClip::LoadWav(dir + "/dva.wav");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), "dva");
  EXPECT_EQ(back->channels(), 2);
  EXPECT_EQ(back->frequency(), 22050);
  EXPECT_EQ(back->samples(), 1000);
  auto d = back->CopyData();
  // The tolerance is slightly more than one step of a 16-bit sample (1/32768), which leaves room
  // for rounding on the way to the file and back.
  for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(d[i], s[i], 1.f / 32000.f) << i;
  std::filesystem::remove_all(dir);
}

TEST(AudioClip, MalformedWavFilesGiveALogLineAndNoClip) {
  std::string dir = testkit::MakeTempDir();
  struct Case {
    const char* file;
    std::string bytes;
    const char* why;
  };
  // The length is given because the literal holds zero bytes: without it the string would end at
  // the first one. The 20 bytes follow the four letters of the chunk name.
  std::string fmtPcm16 =
      std::string("fmt ") +
      std::string("\x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0", 20);
  std::string fmtAlaw =
      std::string("fmt ") +
      std::string("\x10\0\0\0\x06\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x08\0", 20);
  const Case cases[] = {
      {"empty.wav", "", "not a RIFF WAVE file"},
      {"text.wav", "hello, this is no sound at all", "not a RIFF WAVE file"},
      {"nodata.wav", std::string("RIFF\0\0\0\0WAVE", 12) + fmtPcm16, "no data chunk"},
      {"noformat.wav", std::string("RIFF\0\0\0\0WAVEdata\2\0\0\0\0\0", 20), "no format chunk"},
      {"alaw.wav",
       std::string("RIFF\0\0\0\0WAVE", 12) + fmtAlaw + std::string("data\2\0\0\0\0\0", 10),
       "unsupported encoding 6"},
      {"headeronly.wav",
       std::string("RIFF\0\0\0\0WAVE", 12) + fmtPcm16 + std::string("data\0\0\0\0", 8),
       "no samples in its data chunk"},
  };
  for (const Case& c : cases) {
    std::string path = dir + "/" + c.file;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadWav opens the same path.
    std::ofstream(path, std::ios::binary) << c.bytes;
    // A fresh capture for each case keeps a message from an earlier file from passing for this
    // one.
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav(path), nullptr) << c.file;
    EXPECT_TRUE(log.Contains(c.why)) << c.file;
  }
  // This capture serves the rest of the test. The checks that share it look for different texts,
  // so they cannot answer for one another.
  LogCapture log;
  EXPECT_EQ(AudioClip::LoadWav(dir + "/none.wav"), nullptr);
  EXPECT_TRUE(log.Contains("no such file"));
  // A folder given as a sound file.
  EXPECT_EQ(AudioClip::LoadWav(dir), nullptr);
  EXPECT_TRUE(log.Contains("not a file"));
  // A data chunk that claims more than the file holds keeps what is there, with a word.
  {
    std::string path = dir + "/huge.wav";
    std::ofstream(path, std::ios::binary)
        << std::string("RIFF\0\0\0\0WAVE", 12) + fmtPcm16 +
               std::string("data\xff\xff\xff\xff\0\x40\0\xc0", 12);
    auto clip = AudioClip::LoadWav(path);
    ASSERT_TRUE(clip);
    // Four bytes follow the chunk header, which is two 16-bit mono samples, whatever length the
    // header claims.
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_TRUE(log.Contains("the data chunk claims 4294967295 bytes, the file holds 4"));
  }
  // A truncated data chunk keeps the samples that are there.
  std::string path = dir + "/short.wav";
  // The header claims 16 bytes, but only 4 follow, so 2 of the 8 promised samples can be read.
  std::ofstream(path, std::ios::binary) << std::string("RIFF\0\0\0\0WAVE", 12) + fmtPcm16 +
                                               std::string("data\x10\0\0\0\0\x40\0\xc0", 12);
  auto clip = AudioClip::LoadWav(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 2);
  std::filesystem::remove_all(dir);
}

TEST(AudioClip, DataWrapsAroundTheEnd) {
  auto clip = AudioClip::Create("c", 4, 1, 8000);
  const float in[] = {1, 2, 3};
  // Writing starts at the last frame: 1 goes to index 3, then 2 and 3 wrap to indices 0 and 1.
  // Index 2 is not written and still reads 0, which gives 2, 3, 0, 1.
  clip->SetData(in, 3, 3);
  float out[4];
  clip->GetData(out, 4, 0);
  EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{2, 3, 0, 1}));
}

TEST(SoundBank, FirstSetIsMadeAndWrittenForListening) {
  // Every sound: audible, not clipped, of a sensible length, and written to out/ to be heard.
  const std::pair<const char*, std::pair<float, float>> expected[] = {
      {"slap", {0.1f, 0.5f}},   {"hiccup", {0.1f, 0.5f}}, {"trumpet", {0.8f, 2.f}},
      {"splash", {0.5f, 1.2f}}, {"boing", {0.4f, 1.f}},   {"giggle", {0.5f, 1.2f}},
      {"pop", {0.05f, 0.2f}},   {"click", {0.02f, 0.1f}}, {"whoosh", {0.3f, 0.8f}},
      {"yawn", {1.f, 2.5f}},
  };
  for (auto& [name, len] : expected) {
    auto c = SoundBank::Get(name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->name(), name);
    EXPECT_GE(c->length(), len.first) << name;
    EXPECT_LE(c->length(), len.second) << name;
    auto d = c->CopyData();
    // The peak has to sit at 0.9, so the sounds share one peak level and stay below full scale.
    // The mean check after it rules out a clip that is a lone spike in silence.
    EXPECT_NEAR(MaxAbs(d), 0.9f, 1e-3f) << name;
    EXPECT_GT(MeanAbs(d), 0.01f) << name;
    // This compares the pointers, not the samples: a second Get must hand back the very same clip.
    EXPECT_EQ(SoundBank::Get(name), c) << "made once and kept";
  }
  EXPECT_EQ(SoundBank::WriteAll(OutDir()), int(SoundBank::Names().size()));
}

TEST(SoundBank, ScenesAddTheirOwnAndUnknownNamesAreLogged) {
  // A scene gives a name and a function that builds the clip. The fields left out of the note keep
  // their defaults, and the band-pass cutoff is given a start of 600 and an end of 1800.
  SoundBank::Register("flap", [] {
    Synth s(0.15f);
    s.Add({.wave = Wave::Noise,
           .length = 0.15f,
           .filter = {.type = FilterType::BandPass, .cutoff = 600, .cutoffEnd = 1800}});
    return s.ToClip("flap");
  });
  ASSERT_TRUE(SoundBank::Has("flap"));
  auto c = SoundBank::Get("flap");
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->length(), 0.15f, 1e-3f);
  LogCapture log;
  EXPECT_EQ(SoundBank::Get("nope"), nullptr);
  EXPECT_TRUE(log.Contains("sound bank: no sound named 'nope'"));
}

TEST(Synth, SweepsAndFiltersShapeTheSpectrum) {
  // A steady sine lands on its frequency; a low-passed noise keeps its energy low.
  Synth tone(0.2f);
  // With no attack, decay or release and full sustain the level stays flat, so the envelope does
  // not blur the spectral peak.
  tone.Add({.wave = Wave::Sine,
            .length = 0.2f,
            .freq = 1000,
            .amp = 0.5f,
            .env = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}});
  std::vector<float> mags(1024);
  // The window starts 2000 samples in and ends at 4048, well inside the 8820 samples that 0.2 s
  // gives at 44100 Hz. A bin is then 44100 / 2048 = 21.5 Hz wide, so 1000 Hz falls at 46.4 and
  // peaks in bin 46.
  ComputeSpectrum(tone.buffer().data() + 2000, 2048, mags.data());
  EXPECT_EQ(std::max_element(mags.begin(), mags.end()) - mags.begin(), 46);

  Synth noise(0.2f);
  noise.Add({.wave = Wave::Noise,
             .length = 0.2f,
             .amp = 0.5f,
             .env = {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
             .filter = {.type = FilterType::LowPass, .cutoff = 500}});
  ComputeSpectrum(noise.buffer().data() + 2000, 2048, mags.data());
  double low = 0, high = 0;
  // Bin 0, the constant part, is left out. Bins 1 to 46 reach about 1 kHz, twice the cutoff, and
  // their 46 magnitudes must outweigh the 977 above them, which unfiltered noise would not manage.
  for (int k = 1; k < 1024; ++k) (k < 47 ? low : high) += mags[size_t(k)];
  EXPECT_GT(low, high);
}

namespace vurble {
namespace {

// Sounds made ahead on a thread of their own are the sounds made on first use; one asked for
// while the thread makes it is made there and then (never waited for), and one clip is kept.
TEST(SoundBank, SoundsMadeAheadAreMadeOnceOffTheCallersThreadAndTheSame) {
  struct Count {
    std::atomic<int> made{0};
    std::atomic<bool> elsewhere{false};
  };
  static Count counts[3];
  const auto caller = std::this_thread::get_id();
  auto tone = [caller](int i, float hz) {
    return [caller, i, hz] {
      counts[i].made++;
      if (std::this_thread::get_id() != caller) counts[i].elsewhere = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));  // takes a while
      Synth s(0.3f);
      s.Add({.wave = Wave::Saw, .length = 0.3f, .freq = hz, .freqEnd = hz / 2});
      return s.ToClip("ahead" + std::to_string(i));
    };
  };
  for (int i = 0; i < 3; ++i)
    SoundBank::Register("ahead" + std::to_string(i), tone(i, 200.f + 100 * i));
  SoundBank::Register("ahead_here", tone(2, 400.f));  // the third again, made here
  SoundBank::MakeAhead();
  auto c0 = SoundBank::Get("ahead0");  // possibly while the thread makes it
  auto c2 = SoundBank::Get("ahead2");
  // The second is left to the thread (it runs below the frames: give it time).
  for (int i = 0; i < 1000 && counts[1].made == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto c1 = SoundBank::Get("ahead1");
  ASSERT_TRUE(c0 && c1 && c2);
  EXPECT_EQ(counts[1].made.load(), 1);
  EXPECT_TRUE(counts[1].elsewhere) << "the thread did not make it";
  EXPECT_LE(counts[0].made.load(), 2);
  EXPECT_EQ(SoundBank::Get("ahead0"), c0) << "one clip kept";
  auto here = SoundBank::Get("ahead_here");
  EXPECT_EQ(here->CopyData(), c2->CopyData());
}

// The window keeps the sounds of the scene shown and of the scenes it leads to: those of a
// scene left behind are let go and made again, the same, when next asked for; the ones of the
// scene opening are made ahead; a sound no scene names stays.
TEST(SoundBank, ScenesKeepTheirOwnSoundsAndThoseOfWhereTheyLead) {
  auto tone = [](float hz) {
    return [hz] {
      Synth s(0.2f);
      s.Add({.wave = Wave::Noise, .length = 0.2f, .amp = 0.5f});
      s.Add({.wave = Wave::Sine, .length = 0.2f, .freq = hz});
      return s.ToClip("scene tone");
    };
  };
  SoundBank::Register("sobaT/a", tone(300));
  SoundBank::Register("sobaT_b", tone(350));  // named whole
  SoundBank::Register("igraT/a", tone(400));
  SoundBank::Register("drugaT/a", tone(500));
  SoundBank::Register("svudaT", tone(600));
  constexpr int kSoba = 90, kIgra = 91, kDruga = 92;
  SoundBank::ForScene(kSoba, {"sobaT/", "sobaT_b"});
  SoundBank::ForScene(kIgra, {"igraT/"}, {kSoba});
  SoundBank::ForScene(kDruga, {"drugaT/"}, {kSoba});
  auto madeSoon = [](const std::string& name) {
    for (int i = 0; i < 1000 && !SoundBank::Made(name); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return SoundBank::Made(name);
  };
  const auto free = SoundBank::Get("svudaT");
  SoundBank::OpenScene(kIgra);
  EXPECT_TRUE(madeSoon("igraT/a")) << "the opening scene's sound was not made ahead";
  EXPECT_TRUE(madeSoon("sobaT/a")) << "the sound of the scene it leads to was not made ahead";
  EXPECT_TRUE(madeSoon("sobaT_b"));
  const std::vector<float> first = SoundBank::Get("igraT/a")->CopyData();
  SoundBank::OpenScene(kSoba);
  EXPECT_TRUE(SoundBank::Made("sobaT/a"));
  EXPECT_FALSE(SoundBank::Made("igraT/a")) << "the game left behind kept its sound";
  EXPECT_FALSE(SoundBank::Made("drugaT/a"));
  EXPECT_EQ(SoundBank::Get("svudaT"), free) << "a sound no scene names was let go";
  // Asked for again: made anew, the very same samples.
  auto again = SoundBank::Get("igraT/a");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->CopyData(), first);
  SoundBank::OpenScene(kDruga);
  EXPECT_TRUE(madeSoon("drugaT/a"));
  EXPECT_FALSE(SoundBank::Made("igraT/a"));
  EXPECT_TRUE(SoundBank::Made("sobaT_b"));
  // The next engine keeps every sound again.
  StaticReset::RunAll();
}

}  // namespace
}  // namespace vurble
