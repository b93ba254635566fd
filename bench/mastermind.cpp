// Mastermind's costs: loading scene 5 (its board, menu, tutorial pages, end panels, the two text
// loaders and the pause screen), and one 60 fps frame of a game in progress with the lines the
// scripted player of the tests played through the buttons on the board (up to four, balls and
// pegs; the taps read through the scene's colliders, the fitted texts). Drawing is left out of
// the frame (BM_MastermindFrameDrawn adds the software drawing of the headless runs). Goals: a
// load under 20 ms, a frame under 0.1 ms.
#include "games/mastermind/Mastermind.h"

#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/RenderSystem.h"
#include "shell/Keys.h"
#include "tests/testkit/players/MastermindPlayer.h"

namespace {
using namespace vurble;

void Pripremi(Engine& e, bool drawn) {
  Log::SetStderr(false);
  Store::Open("");
  Store::SetString(keys::MasterPrvi, "aa");
  Random::Seed(5);
  if (drawn)
    InstallRenderSystem(e, nullptr);
  else
    InstallAnimationSystem(e);
  RegisterMastermindScenes(e);
  // The first frame brings the app's start-up resume notice, as it comes in the start scene of
  // the game: a game on the board by then would pause under it.
  e.Step(bench::kFrame);
  e.input.EndFrame();
}

// Scene 5 straight into the game (a reload from inside), the hint closed, and the player's
// lines played until four are on the board (or the code is found first).
Galavana* UIgru(Engine& e, bench::EngineHands& hands) {
  PocetniMastermind::IzMastermind() = true;
  e.LoadScene(5);
  bench::Frames(e, hands, 3);
  auto* g = hands.Get<Galavana>("Master");
  if (hands.Shown("Objashnjenje")) {  // the hint goes with a tap, as the tests close it
    hands.Tap({360, 300});
    bench::Frames(e, hands, 2);
  }
  players::MastermindPlayer igrac;
  for (int linija = 1; linija <= 4; ++linija) {
    for (int c : igrac.Pokusaj()) {
      hands.TapObject("BojaDugme" + std::to_string(c));
      bench::Frames(e, hands, 2);
    }
    hands.TapObject("DugmeOK");
    bench::Frames(e, hands, 2);
    const auto p = players::MastermindPlayer::Tackice(hands, linija);
    if (p.crne == 4 || !igrac.Cuo(p)) break;
  }
  return g;
}

void BM_MastermindLoad(benchmark::State& state) {
  Engine e;
  Pripremi(e, false);
  for (auto _ : state) {
    e.LoadScene(5);
    e.Step(bench::kFrame);
    e.input.EndFrame();
  }
  Store::Close();
}
BENCHMARK(BM_MastermindLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

void Frame(benchmark::State& state, bool drawn) {
  Engine e;
  Pripremi(e, drawn);
  bench::EngineHands hands(e);
  Galavana* g = UIgru(e, hands);
  for (auto _ : state) {
    e.Step(bench::kFrame);
    e.input.EndFrame();
  }
  state.counters["lines"] = g->indekslinija;
  Store::Close();
}

void BM_MastermindFrame(benchmark::State& state) {
  Frame(state, false);
}
BENCHMARK(BM_MastermindFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_MastermindFrameDrawn(benchmark::State& state) {
  Frame(state, true);
}
BENCHMARK(BM_MastermindFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
