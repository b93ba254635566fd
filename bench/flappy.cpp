// Flappy's simulation cost per frame: one 60 fps frame of scene 3 in flight (input, the flyer's
// body and triggers against ten poles, ground and ceiling, the score clock and pole moves, the
// camera, the scrolling layers and the wing beat), with a scripted player that keeps flying
// through the gaps. Drawing is left out (BM_FlappyFrameDrawn adds the software drawing of the
// headless runs, for comparison). Goal: under 0.1 ms a frame.
#include "games/arcade/flappy/Flappy.h"

#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"

namespace {
using namespace vurble;
using bench::kFrame;

// Aims a little below the middle of the next gap and taps whenever the flyer sinks below it.
class Igrac {
 public:
  explicit Igrac(Engine& e) : e_(e) {}
  void PreFrame() {
    if (pusti_) {
      e_.input.PointerUp(kTacka);
      pusti_ = false;
      return;
    }
    Kontrola* k = K();
    if (!k) return;
    GameObject* p = k->Ptica;
    auto* rb = p->GetComponent<Rigidbody>();
    bool tap = !k->PoceoIgru;
    if (!tap && --cekaj_ <= 0) {
      const float x = p->position().x;
      float cilj = 1e9f, ciljX = 1e9f;
      for (auto& b : k->Bandere) {
        const Vec3 bp = b->position();
        if (bp.x + 0.98f > x && bp.x < ciljX) {
          ciljX = bp.x;
          cilj = bp.y - 0.55f;
        }
      }
      tap = p->position().y < cilj && rb->velocity().y < 4.5f;
    }
    if (tap) {
      e_.input.PointerDown(kTacka);
      pusti_ = true;
      cekaj_ = 3;
    }
  }
  Kontrola* K() {
    if (!k_) {
      GameObject* o = e_.Find("Kontrola");
      k_ = o ? o->GetComponent<Kontrola>() : nullptr;
    }
    return k_;
  }
  void Reset() { k_ = nullptr; }

 private:
  static constexpr Vec2 kTacka{360, 380};  // engine pixels, y up: the play area
  Engine& e_;
  Ref<Kontrola> k_;
  bool pusti_ = false;
  int cekaj_ = 0;
};

void Pokreni(Engine& e, Igrac& igrac) {
  e.LoadScene(3);
  igrac.Reset();
  for (int i = 0; i < 30; ++i) {  // start and settle
    bench::Frame(e, igrac);
  }
}

void Benchmark(benchmark::State& state, bool drawn) {
  Engine e;
  bench::SetUp(e, drawn);
  RegisterFlappyScenes(e);
  Igrac igrac(e);
  Pokreni(e, igrac);
  bench::PlayFrames(
      state, e, igrac,
      [&]() -> std::optional<long> {
        Kontrola* k = igrac.K();
        return k && k->Umro ? std::optional<long>(k->Predjeni) : std::nullopt;
      },
      [&] { return igrac.K() ? static_cast<long>(igrac.K()->Predjeni) : 0L; },
      [&] { Pokreni(e, igrac); }, "poles");
}

void BM_FlappyFrame(benchmark::State& state) {
  Benchmark(state, false);
}
BENCHMARK(BM_FlappyFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_FlappyFrameDrawn(benchmark::State& state) {
  Benchmark(state, true);
}
BENCHMARK(BM_FlappyFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
