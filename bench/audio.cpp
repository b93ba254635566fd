// The mixer's cost against real time, and one spectrum.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"

using namespace vurble;

namespace {
// 16 looping voices (half of them through the pitch group), 44.1 kHz stereo: the real-time
// factor is the time to mix one second of sound over one second (goal: under 0.03).
void BM_Mixer16VoicesWithPitch(benchmark::State& state) {
  Engine e;
  AudioSystem* audio = InstallAudioSystem(e, true);
  auto mixer = AudioMixer::Create("Bench");
  auto voice = mixer->AddGroup(
      "Pricanje", {.volumeParameter = "pricanjeAtten", .pitchSemitones = kCreatureVoiceSemitones});
  const char* names[] = {"trumpet", "yawn",   "giggle", "splash",
                         "boing",   "whoosh", "slap",   "hiccup"};
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 16; ++i) {
    auto* src = e.CreateObject("Izvor" + std::to_string(i))->AddComponent<AudioSource>();
    src->SetClip(SoundBank::Get(names[i % 8]));
    src->SetLoop(true);
    src->SetVolume(0.1f);
    if (i % 2) src->SetOutputAudioMixerGroup(voice);
    src->Play();
    sources.push_back(src);
  }
  const int rate = audio->outputRate();
  audio->MixFrames(rate);  // warm up
  for (auto _ : state) audio->MixFrames(rate);
  // Seconds of work per second of sound, in percent of one core.
  state.counters["core_percent"] =
      benchmark::Counter(double(state.iterations()) / 100.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["effect_latency_frames"] = voice->effectLatency();
  state.SetLabel("per iteration: 1 s of 44.1 kHz stereo");
}
BENCHMARK(BM_Mixer16VoicesWithPitch)->Unit(benchmark::kMillisecond);

void BM_Spectrum1024(benchmark::State& state) {
  std::vector<float> in(2048), out(1024);
  for (size_t i = 0; i < in.size(); ++i) in[i] = float(std::sin(double(i) * 0.1));
  for (auto _ : state) {
    ComputeSpectrum(in.data(), 2048, out.data());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Spectrum1024)->Unit(benchmark::kMicrosecond);

// What the room reads each frame: the last output through the lock, then the spectrum.
void BM_ListenerSpectrum1024(benchmark::State& state) {
  Engine e;
  AudioSystem* audio = InstallAudioSystem(e, true);
  audio->MixFrames(4096);
  std::vector<float> out(1024);
  for (auto _ : state) {
    AudioListener::GetSpectrumData(out, 0);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ListenerSpectrum1024)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
