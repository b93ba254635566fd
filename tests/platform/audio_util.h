#pragma once
// Helpers of the audio tests: signals, a scene with one sound source, and the output heard.
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::audiotest {

inline std::vector<float> Sine(float freq, float amp, float seconds, int rate = 44100) {
  std::vector<float> v(size_t(seconds * float(rate)));
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = amp * float(std::sin(6.283185307179586 * freq * double(i) / rate));
  return v;
}

inline AudioClipPtr SineClip(float freq, float amp, float seconds, int rate = 44100) {
  return AudioClip::FromSamples("sine", Sine(freq, amp, seconds, rate), 1, rate);
}

inline float MeanAbs(const std::vector<float>& v) {
  double s = 0;
  for (float x : v) s += std::abs(x);
  return v.empty() ? 0.f : float(s / double(v.size()));
}

inline float MaxAbs(const std::vector<float>& v) {
  float m = 0;
  for (float x : v) m = std::max(m, std::abs(x));
  return m;
}

// A game whose one scene holds an object "Izvor" with a sound source.
inline testkit::HeadlessGame::Registration OneSource() {
  return [](Engine& e) {
    e.RegisterScene(0, "Zvuk",
                    [](Engine& e) { e.CreateObject("Izvor")->AddComponent<AudioSource>(); });
  };
}

inline AudioSource* Source(testkit::HeadlessGame& g) {
  return g.Find("Izvor")->GetComponent<AudioSource>();
}

// Runs frame by frame and returns everything heard on channel 0 meanwhile.
inline std::vector<float> Record(testkit::HeadlessGame& g, double seconds) {
  std::vector<float> out;
  const int rate = AudioSystem::Get()->outputRate();
  long long before = std::llround(g.engine().realtimeSinceStartup * rate);
  std::vector<float> frame;
  for (long f = 0; f < std::lround(seconds * 60); ++f) {
    g.RunFrames(1);
    long long now = std::llround(g.engine().realtimeSinceStartup * rate);
    frame.assign(size_t(now - before), 0.f);
    AudioListener::GetOutputData(frame, 0);
    out.insert(out.end(), frame.begin(), frame.end());
    before = now;
  }
  return out;
}

inline std::string OutDir() {
  const char* root = std::getenv("VURBLE_ROOT");
  return std::string(root ? root : ".") + "/out/test-sounds";
}

}  // namespace vurble::audiotest
