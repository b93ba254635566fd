// Per-frame cost of the engine with 2,000 objects and 200 waiting routines, and the heap
// allocations made per frame in that steady state (counted by a replaced operator new).
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Log.h"

// Relaxed increments suffice, since the total is all that is read and it guards no other memory.
static std::atomic<long> g_allocs{0};
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request must still yield a non-null pointer, which malloc(0) doesn't promise.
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

class Spinner : public Behaviour {
 public:
  VURBLE_COMPONENT(Spinner)
  void Update() override { gameObject()->localEuler.z += 30 * Engine::Get().deltaTime; }
};

class Sleeper : public Behaviour {
 public:
  VURBLE_COMPONENT(Sleeper)
  Routine Loop() {
    // Never finishes, so the routine stays alive and waiting through the measured frames.
    for (;;) co_await Wait(1000);
  }
  void Start() override { StartRoutine("Loop", Loop()); }
};

void BM_EngineFrame(benchmark::State& state) {
  Log::SetStderr(false);
  Engine e;
  e.RegisterScene(0, "Bench", [](Engine& e) {
    for (int i = 0; i < 2000; ++i) {
      GameObject* go = e.CreateObject("Obj");
      go->AddComponent<Spinner>();
      // The first 200 objects carry both components, the other 1,800 just the spinner.
      if (i < 200) go->AddComponent<Sleeper>();
    }
  });
  e.LoadScene(0);
  // Ten untimed frames let the one-off work of starting 200 routines happen before the allocation
  // count is read, keeping it out of the per-frame average.
  for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
  long before = g_allocs.load();
  long frames = 0;
  for (auto _ : state) {
    e.Step(1.0 / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(g_allocs.load() - before) / double(frames);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
