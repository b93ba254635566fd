// Mastermind's costs: loading scene 5 (its board, menu, tutorial pages, end panels, the two text
// loaders and the pause screen), and one 60 fps frame of a game in progress with four lines of
// balls and pegs on the board (the taps read through the scene's colliders, the fitted texts).
// Drawing is left out of the frame (BM_MastermindFrameDrawn adds the software drawing of the
// headless runs). Goals: a load under 20 ms, a frame under 0.1 ms.
#include "games/mastermind/Mastermind.h"

#include <benchmark/benchmark.h>

#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/RenderSystem.h"
#include "shell/GamesMenu.h"
#include "shell/Keys.h"

namespace {
using namespace vurble;

constexpr double kFrame = 1.0 / 60;

void Frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    e.Step(kFrame);
    e.input.EndFrame();
  }
}

// Scene 5 straight into the game (a reload from inside), with four lines played.
Galavana* UIgru(Engine& e) {
  PocetniMastermindIzMastermind() = true;
  e.LoadScene(5);
  Frames(e, 3);
  GameObject* m = e.FindIncludingInactive("Master");
  auto* g = m->GetComponent<Galavana>();
  if (GameObject* h = e.FindIncludingInactive("Objashnjenje")) h->SetActive(false);
  for (int l = 0; l < 4; ++l) {
    for (int c = 0; c < 4; ++c) {
      g->jednom = true;  // as a tap sets it
      g->PostaviKuglu((l + c) % 6);
    }
    g->PotvrdiLiniju();
  }
  Frames(e, 2);
  return g;
}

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
}

void BM_MastermindLoad(benchmark::State& state) {
  Engine e;
  Pripremi(e, false);
  for (auto _ : state) {
    e.LoadScene(5);
    Frames(e, 1);
  }
  Store::Close();
}
BENCHMARK(BM_MastermindLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

void Frame(benchmark::State& state, bool drawn) {
  Engine e;
  Pripremi(e, drawn);
  Galavana* g = UIgru(e);
  for (auto _ : state) {
    e.Step(kFrame);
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
