// Watch out's simulation cost per frame: one 60 fps frame of scene 8 in play (the taps, the two
// groups running, the jump clips and their end, the triggers of the small figure and the edges,
// points, speed and colours), with the scripted player of the tests making the small figure
// jump over the big one as they meet. Drawing is left out. Goal: under 0.1 ms a frame.
#include "games/arcade/watchout/WatchOut.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "shell/Keys.h"
#include "tests/testkit/players/WatchOutPlayer.h"

namespace {
using namespace vurble;

struct Pazi {
  Pazi() {
    bench::SetUp(e, false);
    Store::SetString(keys::TutWatch, "aa");
    RegisterWatchOutScenes(e);
    Pokreni();
  }
  // Loads the scene and taps through the prompt (a fresh player each run).
  void Pokreni() {
    e.LoadScene(8);
    igrac.emplace(hands);
    for (int i = 0; i < 5 && !igrac->K(); ++i) {
      igrac->TapPrompt();
      bench::Frames(e, hands, 3);
    }
  }

  Engine e;
  bench::EngineHands hands{e};
  std::optional<players::WatchOutPlayer> igrac;
};

void BM_WatchOutFrame(benchmark::State& state) {
  Pazi t;
  bench::PlayFrames(
      state, t.e, t.hands, [&] { t.igrac->Frame(); },
      [&]() -> std::optional<long> {
        KontrolaWatchOut* k = t.igrac->K();
        return k && k->Kraj ? std::optional<long>(k->broj) : std::nullopt;
      },
      [&] { return t.igrac->K() ? static_cast<long>(t.igrac->K()->broj) : 0L; },
      [&] { t.Pokreni(); }, "points");
}
BENCHMARK(BM_WatchOutFrame)->Unit(benchmark::kMicrosecond)->Iterations(12000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
