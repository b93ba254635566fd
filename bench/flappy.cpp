// Flappy's simulation cost per frame: one 60 fps frame of scene 3 in flight (input, the flyer's
// body and triggers against ten poles, ground and ceiling, the score clock and pole moves, the
// camera, the scrolling layers and the wing beat), with the scripted player of the tests keeping
// the flyer in the gaps. Drawing is left out (BM_FlappyFrameDrawn adds the software drawing of
// the headless runs, for comparison). Goal: under 0.1 ms a frame.
#include "games/arcade/flappy/Flappy.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "platform/core/Engine.h"
#include "tests/testkit/players/FlappyPlayer.h"

namespace {
using namespace vurble;

struct Let {
  explicit Let(bool drawn) {
    bench::SetUp(e, drawn);
    RegisterFlappyScenes(e);
    Pokreni();
  }
  // Loads the scene and plays its start (a fresh player each run).
  void Pokreni() {
    e.LoadScene(3);
    igrac.emplace(hands);
    bench::Frames(e, hands, 30, [&] { igrac->Frame(); });
  }
  Kontrola* K() { return hands.Get<Kontrola>("Kontrola"); }

  Engine e;
  bench::EngineHands hands{e};
  std::optional<players::FlappyPlayer> igrac;
};

void Benchmark(benchmark::State& state, bool drawn) {
  Let t(drawn);
  bench::PlayFrames(
      state, t.e, t.hands, [&] { t.igrac->Frame(); },
      [&]() -> std::optional<long> {
        Kontrola* k = t.K();
        return k && k->Umro ? std::optional<long>(k->Predjeni) : std::nullopt;
      },
      [&] { return t.K() ? static_cast<long>(t.K()->Predjeni) : 0L; }, [&] { t.Pokreni(); },
      "poles");
}

void BM_FlappyFrame(benchmark::State& state) {
  Benchmark(state, false);
}
BENCHMARK(BM_FlappyFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000)->UseManualTime();

void BM_FlappyFrameDrawn(benchmark::State& state) {
  Benchmark(state, true);
}
BENCHMARK(BM_FlappyFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
