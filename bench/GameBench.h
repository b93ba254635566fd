#pragma once
// The mini-games' frame benchmarks: a game's scene played frame by frame by a scripted player.
//
//   bench::SetUp(e, drawn);                         // the engine, quiet and seeded
//   bench::PlayFrames(state, e, igrac, score, restart, "points");
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderSystem.h"

namespace vurble::bench {

inline constexpr double kFrame = 1.0 / 60;

// A quiet log, a store in memory, seeded draws, physics, and either the whole drawing (every
// frame composed) or only the animation system.
inline void SetUp(Engine& e, bool drawn) {
  Log::SetStderr(false);
  Store::Open("");
  Random::Seed(5);
  InstallPhysicsSystem(e);
  if (drawn)
    InstallRenderSystem(e, nullptr)->drawEveryFrame = true;
  else
    InstallAnimationSystem(e);
}

// One frame: the player's input, the step, the end of the frame's input.
template <class Igrac>
void Frame(Engine& e, Igrac& igrac) {
  igrac.PreFrame();
  e.Step(kFrame);
  e.input.EndFrame();
}

// Plays frames while the benchmark runs. `ended` gives the run's score once it has ended (and
// nothing while it goes on); `restart` starts a new run, outside the timing. Reports the scores
// summed over every run under `scoreName`, and the deaths.
template <class Igrac>
void PlayFrames(benchmark::State& state, Engine& e, Igrac& igrac,
                const std::function<std::optional<long>()>& ended,
                const std::function<long()>& scoreNow, const std::function<void()>& restart,
                const char* scoreName) {
  long smrti = 0, poeni = 0;
  for (auto _ : state) {
    Frame(e, igrac);
    if (std::optional<long> s = ended()) {
      state.PauseTiming();
      poeni += *s;
      ++smrti;
      restart();
      state.ResumeTiming();
    }
  }
  poeni += scoreNow();
  state.counters[scoreName] = static_cast<double>(poeni);
  state.counters["deaths"] = static_cast<double>(smrti);
  Store::Close();
}

}  // namespace vurble::bench
