// Jump's simulation cost per frame: one 60 fps frame of scene 6 during a climb (tilt input, the
// jumper's body and its triggers against the platforms and pick-ups in view, the generator's
// chunks from the pools, the movers, switches and recyclers, camera, kill zone, clouds and the
// overlay), with the scripted player of the tests steering towards the highest platform it can
// land on. Drawing is left out. Goals: under 0.2 ms a frame, and no heap allocation in steady
// play (the counter "allocs/frame" is the average number of allocations of a frame's step in
// steady play; what is left comes from the physics layer's bookkeeping of new trigger pairs, the
// log line of a cloud group that goes up, and the routines of spring and power-up timers).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>

#include "bench/GameBench.h"
#include "games/jump/JumpKeys.h"
#include "games/jump/JumpScene.h"
#include "games/jump/Pudla.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "shell/Keys.h"
#include "shell/Scenes.h"
#include "tests/testkit/players/JumpPlayer.h"

namespace {
std::atomic<long> gAlokacija{0};
}  // namespace

void* operator new(std::size_t n) {
  gAlokacija.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {
using namespace vurble;

struct Penjanje {
  Penjanje() {
    bench::SetUp(e, false);
    Store::SetString(keys::JumpTutorijal, "aaa");
    RegisterJumpScenes(e);
    Pokreni();
  }
  // Loads the scene and plays its first frames (a fresh player each run).
  void Pokreni() {
    e.LoadScene(scene::Jump);
    igrac.emplace(hands);
    bench::Frames(e, hands, 30, [&] { igrac->Frame(); });
  }
  Pudla* P() { return hands.Get<Pudla>("kobeGlavni"); }

  Engine e;
  bench::EngineHands hands{e};
  std::optional<players::JumpPlayer> igrac;
};

void BM_JumpFrame(benchmark::State& state) {
  Penjanje t;
  // The first climb fills the caches (pictures, clips, strings) once; the steady frames follow.
  long smrti = 0;
  float visina = 0;
  bench::Frames(t.e, t.hands, 600, [&] { t.igrac->Frame(); });
  // Allocations of the steps are counted from the 1000th timed frame on: by then every pooled
  // object the climb uses has been switched on once (its first wake-up allocates).
  long alokacije = 0, kadrova = 0;
  for (auto _ : state) {
    t.hands.BeginFrame();
    t.igrac->Frame();
    const long pre = gAlokacija.load();
    const auto t0 = std::chrono::steady_clock::now();
    t.e.Step(bench::kFrame);
    t.e.input.EndFrame();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (kadrova++ >= 1000) alokacije += gAlokacija.load() - pre;
    if (Pudla* p = t.P(); p && p->poginuoJeSkroz) {
      visina = std::max(visina, p->maxVisina);
      ++smrti;
      t.Pokreni();  // a scene load is not play: neither timed nor counted
    }
  }
  if (Pudla* p = t.P()) visina = std::max(visina, p->maxVisina);
  state.counters["allocs/frame"] =
      static_cast<double>(alokacije) / static_cast<double>(std::max(1L, kadrova - 1000));
  state.counters["height"] = visina;
  state.counters["deaths"] = static_cast<double>(smrti);
  Store::Close();
}
BENCHMARK(BM_JumpFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->UseManualTime();

}  // namespace
BENCHMARK_MAIN();
