// Spikes' simulation cost per frame: one 60 fps frame of scene 9 in play (input, the body and
// its contacts with two walls, 22 spike slots and two rows, spikes sliding by their clips, the
// candy and its trigger, bubble trails, the colour blends of background and spikes, the
// character's animator), with the scripted player of the tests bouncing through the gaps; a run
// that ends is restarted outside the timing. Drawing is left out (BM_SpikesFrameDrawn adds the
// software drawing of the headless runs, for comparison). Goal: under 0.1 ms a frame.
#include "games/spikes/Spikes.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/GameBench.h"
#include "games/spikes/SpikesScene.h"
#include "platform/core/Engine.h"
#include "shell/Scenes.h"
#include "tests/testkit/players/SpikesPlayer.h"

namespace {
using namespace vurble;

struct Zidovi {
  explicit Zidovi(bool drawn) {
    bench::SetUp(e, drawn);
    RegisterSpikesScenes(e);
    Pokreni();
  }
  // Loads the scene and lets it settle (a fresh player each run).
  void Pokreni() {
    e.LoadScene(scene::Spikes);
    igrac.emplace(hands);
    bench::Frames(e, hands, 10);
  }
  KontrolaRibe* K() { return hands.Get<KontrolaRibe>("Riba"); }

  Engine e;
  bench::EngineHands hands{e};
  std::optional<players::SpikesPlayer> igrac;
};

void Benchmark(benchmark::State& state, bool drawn) {
  Zidovi t(drawn);
  bench::PlayFrames(
      state, t.e, t.hands, [&] { t.igrac->Frame(); },
      [&]() -> std::optional<long> {
        KontrolaRibe* k = t.K();
        return k && KontrolaRibe::KrajIgre ? std::optional<long>(k->progress) : std::nullopt;
      },
      [&] { return t.K() ? static_cast<long>(t.K()->progress) : 0L; }, [&] { t.Pokreni(); },
      "points");
}

void BM_SpikesFrame(benchmark::State& state) {
  Benchmark(state, false);
}
BENCHMARK(BM_SpikesFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000)->UseManualTime();

void BM_SpikesFrameDrawn(benchmark::State& state) {
  Benchmark(state, true);
}
BENCHMARK(BM_SpikesFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
