#pragma once
// Helpers of the listen-and-repeat tests: spoken recordings made with espeak-ng, the pet room
// of the whole game entered headless, the listening object and what is heard meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "room/RoomScenes.h"
#include "room/listen/MicControlC.h"
#include "room/listen/SlushanjeISmaranje.h"
#include "tests/testkit/HeadlessGame.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble::listentest {

inline bool HaveEspeak() {
  return std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
}

#define LISTEN_NEEDS_ESPEAK() \
  if (!::vurble::listentest::HaveEspeak()) GTEST_SKIP() << "espeak-ng is not installed"

// Where the pet's replays are written for people to listen to.
inline std::string SoundDir() {
  const char* root = std::getenv("VURBLE_ROOT");
  std::string d = std::string(root ? root : ".") + "/out/test-sounds";
  std::filesystem::create_directories(d);
  return d;
}

// A temporary folder of this test's recordings.
inline const std::string& TempDir() {
  static const std::string d = testkit::MakeTempDir("vurble-listen");
  return d;
}

// Speech as a 44.1 kHz mono WAVE in dir, peaks normalised to -1 dB (as a phone held close).
inline std::string Speak(const std::string& dir, const std::string& name, const std::string& text,
                         const std::string& voice = "en-us", int wordsPerMinute = 150) {
  const std::string raw = dir + "/" + name + "_raw.wav", out = dir + "/" + name + ".wav";
  const std::string cmd = "espeak-ng -m -v " + voice + " -s " + std::to_string(wordsPerMinute) +
                          " -w '" + raw + "' '" + text + "' && sox '" + raw + "' -r 44100 -c 1 '" +
                          out + "' norm -1";
  if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not make " << out;
  return out;
}

inline std::vector<float> Samples(const std::string& wav) {
  auto clip = AudioClip::LoadWav(wav);
  return clip ? clip->CopyData() : std::vector<float>{};
}

inline double MeanAbs(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, v.size());
  double s = 0;
  for (size_t i = from; i < to; ++i) s += std::fabs(v[i]);
  return to > from ? s / double(to - from) : 0;
}

// First and last sample index of a window of 256 samples whose mean level is over `level`.
inline std::pair<long, long> LoudSpan(const std::vector<float>& v, double level = 0.02) {
  long first = -1, last = -1;
  for (size_t at = 0; at + 256 <= v.size(); at += 64) {
    if (MeanAbs(v, at, at + 256) <= level) continue;
    if (first < 0) first = long(at);
    last = long(at + 256);
  }
  return {first, last};
}

// Magnitude-weighted mean frequency of the loud parts, 80 Hz .. maxHz.
inline double Centroid(const std::vector<float>& s, double maxHz = 6000, int rate = 44100) {
  std::vector<float> mags(1024);
  double num = 0, den = 0;
  for (size_t at = 0; at + 2048 <= s.size(); at += 1024) {
    if (MeanAbs(s, at, at + 2048) < 0.02) continue;
    ComputeSpectrum(s.data() + at, 2048, mags.data());
    for (int k = 0; k < 1024; ++k) {
      const double hz = double(k) * rate / 2048.0;
      if (hz < 80 || hz > maxHz) continue;
      num += hz * mags[size_t(k)];
      den += mags[size_t(k)];
    }
  }
  return den > 0 ? num / den : 0;
}

// The whole game, entered straight into the pet room (scene 2).
class Room {
 public:
  explicit Room(std::vector<std::string> args = {}) : g(Args(std::move(args)), testkit::WholeGame) {
    g.Start();
    // Through the start scene (its services answer the microphone permission) into the room.
    testkit::ToRoom(g);
    // The first visit explains the room; a tap on the empty wall closes it.
    TapEmptyWall();
    g.RunFrames(3);
    EXPECT_EQ(RaycastFunct(Camera::main(), EmptyWall(), 50), "");
  }

  // A point of the room's wall between the top buttons, where no touch zone is.
  Vec2 EmptyWall() {
    return {0.5f * float(g.engine().screenWidth), 0.88f * float(g.engine().screenHeight)};
  }
  void TapEmptyWall() {
    const Vec2 p = EmptyWall();
    g.Tap(p.x, float(g.engine().screenHeight) - p.y);
  }

  testkit::HeadlessGame g;

  GameObject* slushanje() { return g.engine().FindIncludingInactive(kSlushanje); }
  MicControlC* mic() { return slushanje()->GetComponent<MicControlC>(); }
  SlushanjeISmaranje* sis() { return slushanje()->GetComponent<SlushanjeISmaranje>(); }
  AudioSource* izvor() { return slushanje()->GetComponent<AudioSource>(); }
  Animator* anim() { return sis()->MackaAnimator.get(); }
  bool listening() { return slushanje()->activeSelf(); }
  float atten() {
    float v = 0;
    mic()->mixer->GetFloat("pricanjeAtten", v);
    return v;
  }
  bool replaying() { return listening() && sis()->Prica; }

  // Switches the listening object on, as the pet controller does after a reaction.
  double SwitchOn() {
    slushanje()->SetActive(true);
    return g.engine().time;
  }
  // The microphone hears the file from `at` seconds of real time on (a script line).
  void HearAt(double at, const std::string& wav) {
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", at);
    g.AddScript(std::string(t) + " mic " + wav + "\n");
  }
  // Runs frame by frame until done() or maxSeconds, and keeps everything heard meanwhile.
  std::vector<float> Hear(const std::function<bool()>& done, double maxSeconds) {
    std::vector<float> out;
    const int rate = AudioSystem::Get()->outputRate();
    long long before = std::llround(g.engine().realtimeSinceStartup * rate);
    const double end = g.engine().time + maxSeconds;
    std::vector<float> frame;
    while (!done() && g.engine().time < end) {
      g.RunFrames(1);
      const long long now = std::llround(g.engine().realtimeSinceStartup * rate);
      frame.assign(size_t(now - before), 0.f);
      AudioListener::GetOutputData(frame, 0);
      out.insert(out.end(), frame.begin(), frame.end());
      before = now;
    }
    return out;
  }

 private:
  static std::vector<std::string> Args(std::vector<std::string> a) {
    // A small screen: these runs are about sound, and drawing the room is most of their cost.
    bool screen = false;
    for (auto& x : a) screen = screen || x == "--screen";
    if (!screen) a.insert(a.end(), {"--screen", "180x320"});
    return testkit::Args(a);
  }
};

}  // namespace vurble::listentest
