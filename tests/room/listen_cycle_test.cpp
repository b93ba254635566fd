// One listening cycle of the pet room with a file-fed microphone: the bored reaction when
// nobody speaks, a short word replayed in the pet's voice, long talk cut at 7 s, and the
// cycle's ends when there is no microphone or it sends nothing.
#include <gtest/gtest.h>

#include "platform/audio/Microphone.h"
#include "room/RoomBehaviours.h"
#include "room/listen/Slushanje.h"
#include "tests/room/listen_util.h"

using namespace vurble;
using namespace vurble::listentest;

TEST(ListenCycle, SilenceGivesTheBoredReactionAndNoReplay) {
  Room r({"--screen", "720x1280"});
  AudioSource* zevanje = r.g.engine().Find("ZvuciSve")->GetComponent<ZvuciSve>()->Zvuci[13].get();
  const double on = r.SwitchOn();
  double spava = -1, zevne = -1;
  bool slusha = false;
  r.Hear(
      [&] {
        const std::string& st = r.anim()->currentState();
        if (spava < 0 && st == "Spava") spava = r.g.engine().time - on;
        if (zevne < 0 && zevanje->isPlaying()) zevne = r.g.engine().time - on;
        if (spava > 0 && r.g.engine().time - on > spava + 0.8 && r.listening() &&
            r.g.engine().time - on < spava + 0.82)
          r.g.ExpectDrawn(r.g.Screenshot("listen_bored"), {"Macka", "Spavanje"});
        slusha = slusha || st == "Slusa" || st == "Prica";
        return !r.listening();
      },
      8);
  EXPECT_FALSE(r.listening());
  // 0.5 s to start the microphone, 3 s of listening, then the trigger.
  EXPECT_NEAR(spava, 3.5, 0.1);
  EXPECT_NEAR(r.g.engine().time - on, 3.5 + 1.7, 0.1);
  // The yawn (sound 13 of the bank) 0.3 s into the reaction.
  EXPECT_NEAR(zevne - spava, 0.3, 0.05);
  EXPECT_FALSE(slusha);
  EXPECT_FALSE(r.g.LogContains("MicControlC, replay"));
  EXPECT_LE(r.atten(), kSilentDb);
  EXPECT_EQ(r.anim()->currentState(), "Spava");
}

namespace {
// Runs a cycle in which the microphone hears `wav` from `afterWindow` seconds into the
// listening window; returns what was heard during the replay and when the replay began.
struct Replay {
  std::vector<float> heard;      // master output from the replay's start to the object's end
  double start = -1;             // game seconds from switching on to the replay's start
  double length = -1;            // game seconds the replay lasted
  double speechEndToStart = -1;  // seconds from the end of the speech to the replay's start
};

Replay RunCycle(Room& r, const std::string& wav, double afterWindow) {
  Replay out;
  const double on = r.SwitchOn();
  const double realOn = r.g.now();
  // The window opens 0.5 s after switching on, one frame later (the first captured sample).
  const double hearAt = realOn + 0.5 + 1.0 / 60 + afterWindow;
  r.HearAt(hearAt, wav);
  r.Hear([&] { return r.replaying() || !r.listening(); }, 15);
  if (!r.replaying()) return out;
  out.start = r.g.engine().time - on;
  const auto span = LoudSpan(Samples(wav));
  out.speechEndToStart = r.g.now() - (hearAt + double(span.second) / 44100.0);
  const double s = r.g.engine().time;
  out.heard = r.Hear([&] { return !r.listening(); }, 15);
  out.length = r.g.engine().time - s;
  return out;
}
}  // namespace

TEST(ListenCycle, ShortWordIsRepeatedWholeInThePetsVoice) {
  LISTEN_NEEDS_ESPEAK();
  const std::string wav = Speak(TempDir(), "listen_word", "hello");
  Room r;
  Replay p = RunCycle(r, wav, 2.0);
  ASSERT_GT(p.start, 0) << "no replay";
  AudioClip::FromSamples("replay", p.heard, 1, 44100)->SaveWav(SoundDir() + "/listen_word_pet.wav");
  std::printf("end of speech to replay: %.3f s; replay %.2f s\n", p.speechEndToStart, p.length);
  // The recording ends with the first whole second without a loud frame.
  EXPECT_GE(p.length, 1.0);
  EXPECT_LE(p.length, 2.1);
  EXPECT_TRUE(r.g.LogContains("MicControlC, replay of"));

  // The replay holds the whole word from its start: as loud as the word (at the source's 80 %),
  // beginning within the pre-roll, and ending well before the replay does.
  const std::vector<float> word = Samples(wav);
  const auto ws = LoudSpan(word), hs = LoudSpan(p.heard);
  ASSERT_GE(hs.first, 0) << "the replay is silent";
  EXPECT_LT(double(hs.first) / 44100, 0.25);
  const double wordEnergy =
      MeanAbs(word, size_t(ws.first), size_t(ws.second)) * double(ws.second - ws.first);
  const double heardEnergy = MeanAbs(p.heard) * double(p.heard.size());
  EXPECT_NEAR(heardEnergy / (0.8 * wordEnergy), 1.0, 0.25);
  // Pitched: its spectrum sits higher by the pet's shift.
  const double ratio = Centroid(p.heard) / Centroid(word);
  EXPECT_NEAR(ratio, std::pow(2.0, kGlasMacke / 12.0), 0.2) << "centroid ratio " << ratio;
}

TEST(ListenCycle, LongTalkIsCutAtSevenSecondsAndReplayedOnce) {
  LISTEN_NEEDS_ESPEAK();
  const std::string wav =
      Speak(TempDir(), "listen_talk",
            "Good morning my little friend, I have so many things to tell you today, first of "
            "all about the weather and the garden, then about the cat next door who keeps "
            "stealing our fish, and finally about the long trip to the sea we are planning",
            "en-us", 190);
  Room r;
  Replay p = RunCycle(r, wav, 0.3);
  ASSERT_GT(p.start, 0) << "no replay";
  EXPECT_NEAR(p.start, 0.5 + 0.3 + 7.0, 0.2);
  EXPECT_NEAR(p.length, 7.0, 0.05);
  // The silence window open at the cut ended meanwhile: still one replay.
  EXPECT_EQ(r.g.LogCount("MicControlC, replay of"), 1);
  EXPECT_GT(MeanAbs(p.heard, size_t(44100 * 6.0), size_t(44100 * 6.8)), 0.01);
}

TEST(ListenCycle, NoMicrophoneEndsTheCycleAsIfNothingWasHeard) {
  Room r({"--no-mic"});
  const double on = r.SwitchOn();
  double spava = -1;
  r.Hear(
      [&] {
        if (spava < 0 && r.anim()->currentState() == "Spava") spava = r.g.engine().time - on;
        return !r.listening();
      },
      5);
  EXPECT_NEAR(spava, 0, 0.05);
  EXPECT_NEAR(r.g.engine().time - on, 1.7, 0.05);
  EXPECT_TRUE(r.g.LogContains("MicControlC, no microphone"));
}

namespace {
// Takes the microphone away every frame before it can deliver a sample.
class Thief : public Behaviour {
 public:
  VURBLE_COMPONENT(Thief)
  void LateUpdate() override {
    if (Microphone::IsRecording("")) Microphone::End("");
  }
};
}  // namespace

TEST(ListenCycle, AMicrophoneThatSendsNothingEndsTheCycleAfterASecond) {
  Room r;
  r.g.engine().CreateObject("Lopov")->AddComponent<Thief>();
  const double on = r.SwitchOn();
  double spava = -1;
  r.Hear(
      [&] {
        if (spava < 0 && r.anim()->currentState() == "Spava") spava = r.g.engine().time - on;
        return !r.listening();
      },
      6);
  EXPECT_NEAR(spava, 1.5, 0.05);
  EXPECT_TRUE(r.g.LogContains("sent nothing in 1.00 s"));
  EXPECT_FALSE(r.g.LogContains("MicControlC, replay"));
}

// Going to the background, or coming back, switches listening off at once.
TEST(ListenCycle, PauseOrResumeSwitchesListeningOff) {
  for (bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "resumed");
    Room r;
    r.SwitchOn();
    r.g.RunSeconds(1.0);
    ASSERT_TRUE(r.mic()->slusha);
    r.g.engine().SetAppPaused(paused);
    EXPECT_FALSE(r.listening());
    EXPECT_FALSE(Microphone::IsRecording(r.mic()->selectedDevice));
  }
}

// A phrase begun while the pet yawns ends the bored reaction: the sleep letters go at once and
// the pet records and repeats it, the rest of the cycle as usual.
TEST(ListenCycle, APhraseDuringTheBoredReactionIsRecorded) {
  LISTEN_NEEDS_ESPEAK();
  const std::string wav = Speak(TempDir(), "listen_yawn_word", "hello there");
  Room r;
  GameObject* slova = r.g.engine().FindIncludingInactive("Spavanje");
  ASSERT_NE(slova, nullptr);
  const double on = r.SwitchOn();
  // 0.5 s to start, 3 s of listening, then 0.6 s into the bored reaction (letters shown).
  r.HearAt(r.g.now() + 0.5 + 1.0 / 60 + 3.0 + 0.6, wav);
  bool spava = false, slovaVidljiva = false, slovaUzSlusanje = false;
  r.Hear(
      [&] {
        const std::string& st = r.anim()->currentState();
        spava = spava || st == "Spava";
        slovaVidljiva = slovaVidljiva || slova->activeSelf();
        if ((st == "Slusa" || st == "Prica") && slova->activeSelf()) slovaUzSlusanje = true;
        return r.replaying() || !r.listening();
      },
      8);
  EXPECT_TRUE(spava);
  EXPECT_TRUE(slovaVidljiva);
  ASSERT_TRUE(r.replaying()) << "the phrase was lost";
  EXPECT_GT(r.g.engine().time - on, 3.5 + 0.6);
  EXPECT_TRUE(r.g.LogContains("heard something during the bored reaction"));
  r.Hear(
      [&] {
        if (slova->activeSelf()) slovaUzSlusanje = true;
        return !r.listening();
      },
      10);
  EXPECT_FALSE(slovaUzSlusanje) << "the sleep letters stayed while the pet listened or talked";
  EXPECT_EQ(r.g.LogCount("MicControlC, replay of"), 1);
}
