/*
 * Renders layers sample by sample into one interleaved float buffer. For each sample Add works out
 * pitch, oscillator, filter and level in that order, then sums the result onto what is already
 * there. Echo, FadeOut and Normalize rework the buffer in place, so a layer added after them
 * misses their effect. The noise state runs on from layer to layer, so adding or moving a noise
 * layer changes the noise that follows it.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace vurble {

namespace {
constexpr double kTau = 6.283185307179586;

// A resonant biquad (the usual cookbook forms), coefficients refreshed as the cutoff sweeps.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  void Set(FilterType t, double f, double q, double rate) {
    // Keeps the cutoff below half the sample rate, where the formulas break down: at 44100 Hz the
    // ceiling is 19845 Hz. The floor on q below prevents a division by zero.
    f = std::clamp(f, 10.0, rate * 0.45);
    q = std::max(0.1, q);
    double w = kTau * f / rate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
    double a0 = 1 + alpha;
    switch (t) {
      case FilterType::LowPass:
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = (1 - c) / 2;
        break;
      case FilterType::HighPass:
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = (1 + c) / 2;
        break;
      case FilterType::BandPass:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
      case FilterType::None:
        b0 = a0;
        b1 = b2 = 0;
        break;
    }
    a1 = -2 * c;
    a2 = 1 - alpha;
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 /= a0;
    a2 /= a0;
  }
  // z1 and z2 carry the filter's memory between samples. Set leaves them alone, so a moving cutoff
  // does not restart the filter and click.
  double Run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

double Sweep(double from, double to, double p, double curve) {
  if (to <= 0 || from <= 0) return from;
  // Moves by equal ratios, not equal steps: 440 to 880 at p 0.5 and curve 1 gives about 622 Hz.
  return from * std::pow(to / from, std::pow(p, curve));
}

double EnvelopeAt(const Envelope& e, double u, double length) {
  double level;
  if (u < e.attack) {
    level = e.attack > 0 ? u / e.attack : 1;
  } else if (u < e.attack + e.decay) {
    double x = (u - e.attack) / std::max(1e-6, double(e.decay));
    // Squared, so the level drops fast and then eases in: halfway through a decay to sustain 0.2
    // it is 0.2 + 0.8 * 0.25 = 0.4.
    level = e.sustain + (1 - e.sustain) * (1 - x) * (1 - x);
  } else {
    level = e.sustain;
  }
  double left = length - u;
  // The release counts back from the layer's end and scales whichever stage is running. A 0.03 s
  // layer with a 0.05 s release is therefore scaled by 0.6 or less throughout.
  if (e.release > 0 && left < e.release) level *= std::max(0.0, left / e.release);
  return level;
}
}  // namespace

Synth::Synth(float seconds, int rate, int channels)
    : rate_(std::max(8000, rate)), channels_(std::clamp(channels, 1, 2)) {
  buf_.assign(size_t(std::max(0.f, seconds) * float(rate_)) * size_t(channels_), 0.f);
}

Synth& Synth::Add(const Layer& L) {
  const int total = frames();
  const int first = std::max(0, int(L.start * float(rate_)));
  const int count = std::min(total - first, int(L.length * float(rate_)));
  if (count <= 0 || L.length <= 0) return *this;
  Biquad bq;
  const bool filtered = L.filter.type != FilterType::None;
  double phase = 0, modPhase = 0;
  // Equal-power panning: the squares of both gains add up to 1, with about 0.707 each at the
  // centre. Pan must stay within -1..1 or a root goes negative.
  const float lGain = channels_ == 2 ? std::sqrt(0.5f * (1 - L.pan)) : 1.f;
  const float rGain = channels_ == 2 ? std::sqrt(0.5f * (1 + L.pan)) : 1.f;
  for (int i = 0; i < count; ++i) {
    // u is in seconds and drives envelope, vibrato and tremolo; p is the fraction of the samples
    // written and drives the sweeps and the FM index.
    const double u = double(i) / rate_;
    const double p = double(i) / count;
    double f = L.freqEnd > 0 ? Sweep(L.freq, L.freqEnd, p, L.sweepCurve) : L.freq;
    if (L.vibratoHz > 0)
      f *= std::pow(2.0, L.vibratoSemitones * std::sin(kTau * L.vibratoHz * u) / 12.0);
    double ph = phase;
    if (L.fmRatio > 0) {
      double index = L.fmIndexEnd >= 0 ? L.fmIndex + (L.fmIndexEnd - L.fmIndex) * p : L.fmIndex;
      // Phase is counted in cycles but the index in radians, hence the division by kTau.
      ph += index * std::sin(kTau * modPhase) / kTau;
      modPhase += f * L.fmRatio / rate_;
    }
    double frac = ph - std::floor(ph);
    double s = 0;
    switch (L.wave) {
      case Wave::Sine:
        s = std::sin(kTau * frac);
        break;
      case Wave::Triangle:
        s = 4 * std::abs(frac - 0.5) - 1;
        break;
      case Wave::Square:
        s = frac < L.duty ? 1 : -1;
        break;
      case Wave::Saw:
        s = 2 * frac - 1;
        break;
      case Wave::Noise:
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        s = double(noise_) / 2147483648.0 - 1.0;
        break;
    }
    phase += f / rate_;
    if (filtered) {
      // Refreshing every 16 samples saves most of the trigonometry, and at 44100 Hz a step lasts
      // only 0.36 ms. Sample 0 always sets the coefficients before the first Run.
      if (i % 16 == 0) {
        double fc = L.filter.cutoffEnd > 0 ? Sweep(L.filter.cutoff, L.filter.cutoffEnd, p, 1)
                                           : L.filter.cutoff;
        bq.Set(L.filter.type, fc, L.filter.q, rate_);
      }
      s = bq.Run(s);
    }
    double a = L.amp * EnvelopeAt(L.env, u, L.length);
    if (L.tremoloHz > 0) a *= 1 - L.tremoloDepth * (0.5 + 0.5 * std::sin(kTau * L.tremoloHz * u));
    float v = float(s * a);
    size_t at = size_t(first + i) * size_t(channels_);
    if (channels_ == 1) {
      buf_[at] += v;
    } else {
      buf_[at] += v * lGain;
      buf_[at + 1] += v * rGain;
    }
  }
  return *this;
}

Synth& Synth::Echo(float delay, float feedback, float mix) {
  // Whole frames times channels, so left echoes into left. At least one frame keeps wet[i - d] an
  // entry already computed.
  const size_t d = size_t(std::max(1.f, delay * float(rate_))) * size_t(channels_);
  feedback = std::clamp(feedback, 0.f, 0.9f);
  std::vector<float> wet(buf_.size(), 0.f);
  for (size_t i = d; i < buf_.size(); ++i) wet[i] = buf_[i - d] + wet[i - d] * feedback;
  for (size_t i = 0; i < buf_.size(); ++i) buf_[i] += wet[i] * mix;
  return *this;
}

Synth& Synth::FadeOut(float seconds) {
  const int n = std::min(frames(), int(seconds * float(rate_)));
  for (int i = 0; i < n; ++i) {
    float g = float(i) / float(std::max(1, n));
    int frame = frames() - 1 - i;
    for (int c = 0; c < channels_; ++c) buf_[size_t(frame * channels_ + c)] *= g;
  }
  return *this;
}

Synth& Synth::Normalize(float peak) {
  float m = 0;
  for (float v : buf_) m = std::max(m, std::abs(v));
  if (m > 1e-6f)
    for (float& v : buf_) v *= peak / m;
  return *this;
}

AudioClipPtr Synth::ToClip(const std::string& name, bool normalize) {
  if (normalize) Normalize();
  return AudioClip::FromSamples(name, buf_, channels_, rate_);
}

}  // namespace vurble
