// The pet's replay: what the pitch effect of its voice group costs against real time, next to
// the same voice through a group without the effect, and the listening object's per-frame reads
// (the level of the last 256 source samples and the 1024-bin spectrum for the mouth).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "room/listen/Slushanje.h"

using namespace vurble;

namespace {
// Ten seconds of a voiced, syllable-paced sound (140 Hz with its harmonics, 4 syllables a
// second), like the recording the pet replays.
AudioClipPtr Govor() {
  const int rate = 44100;
  std::vector<float> v(size_t(rate * 10));
  for (size_t i = 0; i < v.size(); ++i) {
    const double t = double(i) / rate;
    double s = 0;
    for (int h = 1; h <= 20; ++h) s += std::sin(6.283185307179586 * 140 * h * t) / h;
    v[i] = float(0.2 * s * (0.5 + 0.5 * std::sin(6.283185307179586 * 4 * t)));
  }
  return AudioClip::FromSamples("govor", std::move(v), 1, rate);
}

// One replay, 44.1 kHz stereo; arg 1: through the pet's pitch effect, 0: the same group
// without it. core_percent: share of one core spent mixing one second of it.
void BM_Replay(benchmark::State& state) {
  Engine e;
  AudioSystem* audio = InstallAudioSystem(e, true);
  auto mixer = AudioMixer::Create("Bench");
  auto group = mixer->AddGroup("Pricanje", {.volumeParameter = "pricanjeAtten",
                                            .pitchSemitones = state.range(0) ? kGlasMacke : 0.f});
  auto* src = e.CreateObject("Slushanje")->AddComponent<AudioSource>();
  src->SetClip(Govor());
  src->SetLoop(true);
  src->SetVolume(0.8f);
  src->SetOutputAudioMixerGroup(group);
  src->Play();
  const int rate = audio->outputRate();
  audio->MixFrames(rate);  // warm up
  for (auto _ : state) audio->MixFrames(rate);
  state.counters["core_percent"] =
      benchmark::Counter(double(state.iterations()) / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["effect_latency_ms"] = 1000.0 * group->effectLatency() / rate;
  state.SetLabel(state.range(0) ? "pitch effect" : "no effect");
}
BENCHMARK(BM_Replay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The listening object's reads of one frame while the pet talks.
void BM_FrameReads(benchmark::State& state) {
  Engine e;
  AudioSystem* audio = InstallAudioSystem(e, true);
  auto* src = e.CreateObject("Slushanje")->AddComponent<AudioSource>();
  src->SetClip(Govor());
  src->SetLoop(true);
  src->Play();
  audio->MixFrames(8192);
  std::vector<float> last(256), spectrum(1024);
  for (auto _ : state) {
    src->GetOutputData(last, 0);
    AudioListener::GetSpectrumData(spectrum, 0);
    benchmark::DoNotOptimize(last.data());
    benchmark::DoNotOptimize(spectrum.data());
  }
}
BENCHMARK(BM_FrameReads)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
