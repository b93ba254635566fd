#pragma once
// A small synthesiser for the game's sound effects: layers of oscillators (sine, triangle,
// square, saw, noise) with pitch sweeps, vibrato, FM, an ADSR envelope and a swept resonant
// filter, summed into a buffer and turned into a clip.
//
//   Synth s(0.4f);
//   s.Add({.wave = Wave::Sine, .freq = 300, .freqEnd = 90, .length = 0.35f,
//          .env = {.attack = 0.005f, .decay = 0.3f}});
//   s.Add({.wave = Wave::Noise, .length = 0.05f, .amp = 0.4f,
//          .filter = {.type = FilterType::BandPass, .cutoff = 2500, .q = 1.5f}});
//   AudioClipPtr clip = s.ToClip("thud");   // normalised to a peak of 0.9
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vurble {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.1f;     // seconds from full level down to sustain
  float sustain = 0.f;    // level held until the release (0..1)
  float release = 0.05f;  // seconds from sustain to silence at the end of the layer
};

struct Filter {
  FilterType type = FilterType::None;
  float cutoff = 1000;   // Hz at the start
  float cutoffEnd = -1;  // Hz at the end (-1: no sweep); swept exponentially
  float q = 0.707f;      // resonance
};

struct Layer {
  Wave wave = Wave::Sine;
  float start = 0;       // seconds into the sound
  float length = 0.2f;   // seconds, envelope included
  float freq = 440;      // Hz at the start
  float freqEnd = -1;    // Hz at the end (-1: steady); swept exponentially
  float sweepCurve = 1;  // >1 sweeps late, <1 sweeps early
  float amp = 0.5f;
  float pan = 0;        // -1 left .. 1 right (stereo sounds)
  float vibratoHz = 0;  // pitch vibrato
  float vibratoSemitones = 0;
  float tremoloHz = 0;  // amplitude tremolo (depth 0..1)
  float tremoloDepth = 0;
  float fmRatio = 0;      // modulator frequency / carrier (0: no FM)
  float fmIndex = 0;      // modulation index at the start
  float fmIndexEnd = -1;  // at the end (-1: steady)
  float duty = 0.5f;      // square wave duty
  Envelope env;
  Filter filter;
};

class Synth {
 public:
  explicit Synth(float seconds, int rate = 44100, int channels = 1);
  Synth& Add(const Layer& layer);
  // Adds a short echo / room (delay seconds, feedback 0..0.9, mix).
  Synth& Echo(float delay, float feedback, float mix);
  // Fades the last seconds to silence.
  Synth& FadeOut(float seconds);
  // Scales so the loudest sample is `peak` (no change for silence).
  Synth& Normalize(float peak = 0.9f);
  AudioClipPtr ToClip(const std::string& name, bool normalize = true);

  std::vector<float>& buffer() { return buf_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  int frames() const { return int(buf_.size()) / channels_; }

 private:
  std::vector<float> buf_;
  int rate_;
  int channels_;
  unsigned noise_ = 0x9E3779B9u;  // the same sound every time
};

}  // namespace vurble
