// Tic-tac-toe's costs: the bot's choice of a move on Expert (every strategy tried in order on
// mid-game boards; goal under 2 us a move), one 60 fps frame of scene 7 with the board waiting
// for a tap, and one of games against the bot played through the cells by the good scripted
// player of the tests; drawing left out (goal under 0.1 ms a frame).
#include "games/tictactoe/TicTacToe.h"

#include <benchmark/benchmark.h>

#include <array>

#include "bench/GameBench.h"
#include "games/tictactoe/TicTacToeScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/RenderSystem.h"
#include "tests/testkit/players/TicTacToePlayer.h"

namespace {
using namespace vurble;

constexpr double kFrame = 1.0 / 60;

// Boards two to five moves in, none won: where the strategies have to look.
const std::array<tictactoe::Tabla, 4> kTable = {{
    {0, -1, -1, -1, 1, -1, -1, -1, -1},
    {0, -1, -1, -1, 1, -1, -1, -1, 0},
    {0, 0, 1, -1, 1, -1, -1, -1, -1},
    {1, 0, -1, -1, 0, -1, -1, 1, 0},
}};

struct Scena {
  Scena() {
    Log::SetStderr(false);
    Store::Open("");
    Random::Seed(5);
    InstallAnimationSystem(e);
    RegisterTicTacToeScenes(e);
    e.LoadScene(7);
    for (int i = 0; i < 10; ++i) {
      e.Step(kFrame);
      e.input.EndFrame();
    }
  }
  ~Scena() { Store::Close(); }
  Manager& m() { return *e.FindIncludingInactive("Manager")->GetComponent<Manager>(); }
  Engine e;
};

void BM_TicTacToeBotChoice(benchmark::State& state) {
  Scena s;
  Manager& m = s.m();
  m.Tezina = 4;
  size_t i = 0;
  long odigrano = 0;
  for (auto _ : state) {
    m.Stanje = kTable[i++ % kTable.size()];
    const bool igrao =
        m.PlayAttack() || m.PlayDefence() || m.PlayCenter() || m.PlayDiagonal() || m.PlayRandom();
    odigrano += igrao;
    benchmark::DoNotOptimize(m.Stanje);
  }
  state.counters["moves"] = static_cast<double>(odigrano);
}
BENCHMARK(BM_TicTacToeBotChoice)->Unit(benchmark::kMicrosecond);

void BM_TicTacToeFrame(benchmark::State& state) {
  Scena s;
  for (auto _ : state) {
    s.e.Step(kFrame);
    s.e.input.EndFrame();
  }
}
BENCHMARK(BM_TicTacToeFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_TicTacToePlayedFrame(benchmark::State& state) {
  Scena s;
  bench::EngineHands hands(s.e);
  players::TicTacToePlayer igrac(hands);
  for (auto _ : state) state.SetIterationTime(bench::Frame(s.e, hands, [&] { igrac.Frame(); }));
  state.counters["games"] = igrac.partije();
}
BENCHMARK(BM_TicTacToePlayedFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
