// Food drop's simulation cost per frame: one 60 fps frame of scene 4 in play (the held finger
// dragging the pet, throws from the pools, up to a dozen fruit falling along their paths, the
// mouth and ground triggers, misses and catches), with the scripted player of the tests keeping
// the pet under the good fruit and away from the rotten. Drawing is left out. Goal: under 0.1 ms
// a frame.
#include "games/arcade/fooddrop/FoodDrop.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "shell/Keys.h"
#include "tests/testkit/players/FoodDropPlayer.h"

namespace {
using namespace vurble;

struct Hrana {
  Hrana() {
    bench::SetUp(e, false);
    Store::SetInt(keys::FoodStart, 10);  // no instruction panel
    RegisterFoodDropScenes(e);
    Pokreni();
  }
  // Loads the scene and runs the countdown and the first throws (a fresh player each run).
  void Pokreni() {
    if (igrac) igrac->Release();
    e.LoadScene(4);
    igrac.emplace(hands);
    bench::Frames(e, hands, 300);
  }

  Engine e;
  bench::EngineHands hands{e};
  std::optional<players::FoodDropPlayer> igrac;
};

void BM_FoodDropFrame(benchmark::State& state) {
  Hrana t;
  bench::PlayFrames(
      state, t.e, t.hands, [&] { t.igrac->Frame(); },
      [&]() -> std::optional<long> {
        return t.igrac->Ended() ? std::optional<long>(ImpactVocke::Score) : std::nullopt;
      },
      [] { return static_cast<long>(ImpactVocke::Score); }, [&] { t.Pokreni(); }, "fruit eaten");
}
BENCHMARK(BM_FoodDropFrame)->Unit(benchmark::kMicrosecond)->Iterations(12000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
