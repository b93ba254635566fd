// Spikes' simulation cost per frame: one 60 fps frame of scene 9 in play (input, the body and
// its contacts with two walls, 22 spike slots and two rows, spikes sliding by their clips, the
// candy and its trigger, bubble trails, the colour blends of background and spikes, the
// character's animator), with a simple player that hovers about the middle and taps itself
// back up; a run that ends is restarted outside the timing. Drawing is left out
// (BM_SpikesFrameDrawn adds the software drawing of the headless runs, for comparison).
// Goal: under 0.1 ms a frame.
#include "games/spikes/Spikes.h"

#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "games/spikes/SpikesScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"
#include "shell/Scenes.h"

namespace {
using namespace vurble;
using bench::kFrame;

class Igrac {
 public:
  explicit Igrac(Engine& e) : e_(e) {}
  void PreFrame() {
    if (pusti_) {
      e_.input.PointerUp(kTacka);
      pusti_ = false;
      return;
    }
    KontrolaRibe* k = K();
    if (!k) return;
    Rigidbody* rb = k->Telo();
    const bool tap =
        !k->pocniIgru || (k->gameObject()->position().y < 0.2f && rb->velocity().y < 0);
    if (tap) {
      e_.input.PointerDown(kTacka);
      pusti_ = true;
    }
  }
  KontrolaRibe* K() {
    if (!k_) {
      GameObject* o = e_.Find("Riba");
      k_ = o ? o->GetComponent<KontrolaRibe>() : nullptr;
    }
    return k_;
  }
  void Reset() { k_ = nullptr; }

 private:
  static constexpr Vec2 kTacka{360, 300};  // engine pixels, y up: the play area
  Engine& e_;
  Ref<KontrolaRibe> k_;
  bool pusti_ = false;
};

void Pokreni(Engine& e, Igrac& igrac) {
  e.LoadScene(scene::Spikes);
  igrac.Reset();
  for (int i = 0; i < 10; ++i) {  // load and settle
    e.Step(kFrame);
    e.input.EndFrame();
  }
}

void Benchmark(benchmark::State& state, bool drawn) {
  Engine e;
  bench::SetUp(e, drawn);
  RegisterSpikesScenes(e);
  Igrac igrac(e);
  Pokreni(e, igrac);
  bench::PlayFrames(
      state, e, igrac,
      [&]() -> std::optional<long> {
        KontrolaRibe* k = igrac.K();
        return k && KontrolaRibe::KrajIgre ? std::optional<long>(k->progress) : std::nullopt;
      },
      [&] { return igrac.K() ? static_cast<long>(igrac.K()->progress) : 0L; },
      [&] { Pokreni(e, igrac); }, "points");
}

void BM_SpikesFrame(benchmark::State& state) {
  Benchmark(state, false);
}
BENCHMARK(BM_SpikesFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_SpikesFrameDrawn(benchmark::State& state) {
  Benchmark(state, true);
}
BENCHMARK(BM_SpikesFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
