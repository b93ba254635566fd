// Sources, mixer groups and the spectrum, run in lockstep with the headless clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/platform/audio_util.h"

using namespace vurble;
using namespace vurble::audiotest;
using testkit::HeadlessGame;

// Follows sound from clips through sources and mixer groups to the listener, and measures it at
// both ends. The tests that play sound build a headless game with one source, start it, set up the
// sound and then run the clock, since output is mixed only as game time passes. A source's own
// output is read before its group's volume, while the listener hears the finished mix after the
// limiter. Signals are constant, square or sine, so the expected levels can be worked out by hand.
TEST(AudioSource, LevelOfAKnownSignalIsTheMeanOfItsLastSamples) {
  struct Case {
    const char* what;
    bool square;
    float amp, volume, expected;
  };
  // The mean of absolute values is the amplitude itself for a square wave and 2/pi of it for a
  // sine. Source volume counts in this reading, so the sine gives 0.5 * 0.8 * 0.637 = 0.255.
  const Case cases[] = {
      {"square at full volume", true, 0.5f, 1.f, 0.5f},
      {"square at 80 %", true, 0.5f, 0.8f, 0.4f},
      {"sine at 80 %", false, 0.5f, 0.8f, 0.5f * 0.8f * 2.f / 3.14159265f},
      {"silent source", true, 0.5f, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    HeadlessGame g({}, OneSource());
    g.Start();
    std::vector<float> s(44100);
    // Both signals repeat after 100 samples, so the 44100-sample clip loops without a jump. The
    // 256 samples read later hold five half waves of 50 and 6 samples more, which moves the sine's
    // mean by about 0.006 at most, inside the tolerance of 0.01.
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = c.square ? ((i / 50) % 2 ? -c.amp : c.amp)
                      : c.amp * float(std::sin(6.2831853 * 441.0 * i / 44100.0));
    AudioSource* src = Source(g);
    src->SetClip(AudioClip::FromSamples("signal", s, 1, 44100));
    src->SetLoop(true);
    src->SetVolume(c.volume);
    src->Play();
    g.RunSeconds(0.5);
    std::vector<float> last(256);
    src->GetOutputData(last, 0);
    EXPECT_NEAR(MeanAbs(last), c.expected, 0.01f) << c.what;
    EXPECT_TRUE(src->isPlaying()) << c.what;
  }
}

TEST(AudioSource, PlaysOnceThenStopsAndTellsItsPosition) {
  HeadlessGame g({}, OneSource());
  g.Start();
  AudioSource* src = Source(g);
  src->SetClip(SineClip(440, 0.5f, 0.5f));
  src->Play();
  g.RunSeconds(0.25);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 0.02f);
  // A quarter of a second is 11025 samples. The allowance of 800 is a little over one game frame,
  // 44100 / 60 = 735 samples.
  EXPECT_NEAR(src->timeSamples(), 11025, 800);
  std::string dump;
  src->DumpInfo(dump);
  EXPECT_EQ(dump, " sound: sine");
  // This brings the run to 0.75 s, past the end of the 0.5 s clip, so the source must have stopped
  // by itself.
  g.RunSeconds(0.5);
  EXPECT_FALSE(src->isPlaying());
  // Cleared so that the text from the playing source cannot be taken for the answer of the stopped
  // one.
  dump.clear();
  src->DumpInfo(dump);
  EXPECT_EQ(dump, "");
  std::vector<float> last(256);
  src->GetOutputData(last, 0);
  EXPECT_EQ(MaxAbs(last), 0.f);
  // Switching the object off stops a looping source.
  src->SetLoop(true);
  src->Play();
  g.RunFrames(2);
  // No frame is run between this call and the check, so the source has to stop within SetActive,
  // not at the next update.
  g.Find("Izvor")->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSource, OneShotsMixOverTheClip) {
  HeadlessGame g({}, OneSource());
  g.Start();
  AudioSource* src = Source(g);
  std::vector<float> dc(22050, 0.25f);
  auto clip = AudioClip::FromSamples("dc", dc, 1, 44100);
  src->PlayOneShot(clip, 1.f);
  src->PlayOneShot(clip, 0.5f);
  g.RunSeconds(0.2);
  std::vector<float> last(256);
  src->GetOutputData(last, 1);
  // The clip is constant, so the shots simply add: 0.25 * 1 + 0.25 * 0.5 = 0.375. At 0.2 s both
  // are still inside their 0.5 s. Reading channel 1 also shows that a mono clip reaches the second
  // channel.
  EXPECT_NEAR(MeanAbs(last), 0.375f, 1e-4f);
  EXPECT_FALSE(src->isPlaying());  // one-shots are not the source's own clip
}

TEST(AudioSource, ClipsPlayAtAPointWithoutASourceOfTheirOwn) {
  HeadlessGame g({}, OneSource());
  g.Start();
  AudioSource::PlayClipAtPoint(
      AudioClip::FromSamples("dc", std::vector<float>(4410, 0.3f), 1, 44100), 0.5f);
  std::vector<float> heard = Record(g, 0.2);
  EXPECT_NEAR(MaxAbs(heard), 0.15f, 1e-4f);
  // The clip lasts 4410 samples, and 0.2 s of recording is 12 frames or 8820 samples. The second
  // half must be exactly silent, so the sound has to start with the first recorded sample and not
  // linger.
  EXPECT_EQ(MaxAbs({heard.begin() + 4410, heard.end()}), 0.f);
}

TEST(AudioMixer, SilentGroupStillShowsTheSourceLevel) {
  HeadlessGame g({}, OneSource());
  g.Start();
  auto mixer = AudioMixer::Create("Pet");
  // The group's volume is reached only by the parameter name given here, which SetFloat and
  // GetFloat look up on the mixer.
  auto group = mixer->AddGroup(
      "Pricanje", {.volumeParameter = "pricanjeAtten", .pitchSemitones = kCreatureVoiceSemitones});
  ASSERT_TRUE(mixer->SetFloat("pricanjeAtten", -80.f));
  // Starts at a value other than the expected one, so a GetFloat that leaves it alone would fail
  // the check.
  float db = 1;
  ASSERT_TRUE(mixer->GetFloat("pricanjeAtten", db));
  EXPECT_EQ(db, -80.f);
  AudioSource* src = Source(g);
  src->SetOutputAudioMixerGroup(group);
  src->SetClip(SineClip(440, 0.5f, 1.f));
  src->SetLoop(true);
  src->Play();
  std::vector<float> heard = Record(g, 0.5);
  // Exact zero is right here because -80 dB maps to a gain of 0, not to a very small one.
  EXPECT_EQ(MaxAbs(heard), 0.f);
  std::vector<float> last(256);
  src->GetOutputData(last, 0);
  EXPECT_NEAR(MeanAbs(last), 0.5f * 2.f / 3.14159265f, 0.01f);

  mixer->SetFloat("pricanjeAtten", 0.f);
  heard = Record(g, 0.5);
  // Only the last 0.1 s is measured, which keeps the moments just after the group opens out of the
  // mean. The limit is about half the source's level of 0.318, as the pitch shift need not keep it
  // exactly.
  EXPECT_GT(MeanAbs({heard.end() - 4410, heard.end()}), 0.15f);

  g.ClearLogs();
  EXPECT_FALSE(mixer->SetFloat("noSuchParameter", 0.f));
  EXPECT_TRUE(g.LogContains("mixer Pet exposes no parameter noSuchParameter"));
  EXPECT_FALSE(mixer->GetFloat("noSuchParameter", db));
}

TEST(AudioMixer, DecibelsMapToGain) {
  EXPECT_EQ(DbToGain(0.f), 1.f);
  // The scale has a floor at -80 dB: there and below the gain is exactly 0 instead of 0.0001. The
  // way back returns -80 for a gain of 0, where the logarithm would be minus infinity.
  EXPECT_EQ(DbToGain(-80.f), 0.f);
  EXPECT_EQ(DbToGain(-200.f), 0.f);
  EXPECT_NEAR(DbToGain(-6.0206f), 0.5f, 1e-4f);
  EXPECT_NEAR(GainToDb(0.5f), -6.0206f, 1e-3f);
  EXPECT_EQ(GainToDb(0.f), -80.f);
}

// Index of the strongest bin.
static int PeakBin(const std::vector<float>& s) {
  // Among equal values the first wins, so an all-zero spectrum gives bin 0.
  return int(std::max_element(s.begin(), s.end()) - s.begin());
}

TEST(AudioSpectrum, PureTonePeaksInItsBin) {
  const float binHz = 44100.f / 2048.f;
  struct Case {
    float freq;
    int bin;
  };
  // A tone belongs to the bin at its frequency divided by 21.53 Hz: 1000 gives 46.4, 440 gives
  // 20.4 and 5000 gives 232.2. The first tone sits exactly on bin 100.
  const Case cases[] = {{100 * binHz, 100}, {1000.f, 46}, {440.f, 20}, {5000.f, 232}};
  for (const Case& c : cases) {
    HeadlessGame g({}, OneSource());
    g.Start();
    AudioSource* src = Source(g);
    src->SetClip(SineClip(c.freq, 0.8f, 1.f));
    src->SetLoop(true);
    src->Play();
    g.RunSeconds(0.2);
    std::vector<float> spectrum(1024);
    AudioListener::GetSpectrumData(spectrum, 0);
    EXPECT_EQ(PeakBin(spectrum), c.bin) << c.freq << " Hz";
    // Height is checked only for the tone centred on its bin, where 0.8 shows as 0.4. The others
    // lie between bins and share their energy with the neighbours.
    if (c.bin == 100) {
      EXPECT_NEAR(spectrum[100], 0.4f, 0.01f);  // half the amplitude
    }
  }
}

TEST(AudioSpectrum, SilenceAndBadSizes) {
  HeadlessGame g({}, OneSource());
  g.Start();
  g.RunSeconds(0.1);
  // Filled with ones so that zeros afterwards prove the call wrote the whole buffer.
  std::vector<float> spectrum(1024, 1.f);
  AudioListener::GetSpectrumData(spectrum, 0);
  EXPECT_EQ(MaxAbs(spectrum), 0.f);
  std::vector<float> odd(1000, 1.f);
  AudioListener::GetSpectrumData(odd, 0);
  EXPECT_EQ(MaxAbs(odd), 0.f);
  EXPECT_TRUE(g.LogContains("spectrum: 1000 bins asked"));
}

// Overlapping sounds never clip: the output limiter holds their sum under the ceiling and lets a
// single sound below it through untouched, before and after the loud part.
TEST(AudioMixer, OverlapsNeverReachFullScale) {
  HeadlessGame g({}, OneSource());
  g.Start();
  auto dc = [](float v, int n) {
    return AudioClip::FromSamples("dc", std::vector<float>(size_t(n), v), 1, 44100);
  };
  ASSERT_EQ(MaxAbs(Record(g, 0.1)), 0.f) << "nothing plays before the test's sounds";
  AudioSource::PlayClipAtPoint(dc(0.5f, 2205), 1.f);
  // 0.04 s is 2.4 frames, which Record rounds to 2, or 1470 samples. The 2205-sample sound
  // therefore still has one frame left when the loud ones start.
  std::vector<float> quiet = Record(g, 0.04);
  EXPECT_NEAR(MaxAbs(quiet), 0.5f, 1e-4f) << "a sound under the ceiling passes unchanged";
  // Three sounds of 0.6 add up to 1.8, and to 2.3 while the first sound is still ending, so the
  // sum is far above the 0.89 ceiling.
  for (int i = 0; i < 3; ++i) AudioSource::PlayClipAtPoint(dc(0.6f, 8820), 1.f);
  std::vector<float> loud = Record(g, 0.15);
  EXPECT_LE(MaxAbs(loud), 0.89f + 1e-6f);
  EXPECT_GT(MaxAbs(loud), 0.85f) << "the limiter lowers the peaks, not the whole mix";
  // The loud clips last 0.2 s and 0.15 s of them has been recorded, so about 0.45 s of this wait
  // is silence in which the limiter's gain can return to 1.
  g.RunSeconds(0.5);
  AudioSource::PlayClipAtPoint(dc(0.5f, 2205), 1.f);
  std::vector<float> after = Record(g, 0.04);
  EXPECT_NEAR(MaxAbs(after), 0.5f, 1e-3f) << "the gain recovers after the peak";
}
