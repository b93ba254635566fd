#pragma once
// The mini-games' frame benchmarks: a game's scene played frame by frame by its scripted player
// (the same player as the game's tests, tests/testkit/players/), its hands on the engine's input.
// Only the engine's step is timed: the player's thinking is not the game's cost, so the
// benchmarks report manual time.
//
//   bench::SetUp(e, drawn);                         // the engine, quiet and seeded
//   bench::EngineHands hands(e);
//   bench::PlayFrames(state, e, hands, play, ended, scoreNow, restart, "points");
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderSystem.h"
#include "platform/runner/Runner.h"
#include "tests/testkit/players/Hands.h"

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

// A player's hands straight on the engine's input (script pixels, y down, as the runner takes
// them); a tap is released as the frame after the one it was pressed for begins.
class EngineHands : public players::Hands {
 public:
  explicit EngineHands(Engine& e) : e_(e) {}
  Engine& engine() override { return e_; }
  void Down(Vec2 p) override { e_.input.PointerDown(ToEngine(p)); }
  void Move(Vec2 p) override { e_.input.PointerMove(ToEngine(p)); }
  void Up(Vec2 p) override { e_.input.PointerUp(ToEngine(p)); }
  void Tap(Vec2 p) override {
    Down(p);
    release_ = true;
    releaseFrame_ = e_.frameCount + 1;
    at_ = p;
  }
  void Tilt(float x) override { e_.input.Tilt(x); }
  bool TapObject(const std::string& name) override {
    Vec2 p;
    if (!ObjectScreenPoint(e_, name, p)) return false;
    Tap(p);
    return true;
  }
  // Releases the tap of the frame before.
  void BeginFrame() {
    if (!release_ || e_.frameCount < releaseFrame_) return;
    release_ = false;
    Up(at_);
  }

 private:
  Vec2 ToEngine(Vec2 p) const { return {p.x, static_cast<float>(e_.screenHeight) - p.y}; }
  Engine& e_;
  bool release_ = false;
  long releaseFrame_ = 0;
  Vec2 at_;
};

// One frame: the tap of the frame before released, the player's input, the step and the end of
// the frame's input. Returns the seconds the step took.
inline double Frame(Engine& e, EngineHands& hands, const std::function<void()>& play) {
  hands.BeginFrame();
  if (play) play();
  const auto t0 = std::chrono::steady_clock::now();
  e.Step(kFrame);
  e.input.EndFrame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
inline void Frames(Engine& e, EngineHands& hands, int n, const std::function<void()>& play = {}) {
  for (int i = 0; i < n; ++i) Frame(e, hands, play);
}

// Plays frames while the benchmark runs, timing the steps. `ended` gives the run's score once it
// has ended (and nothing while it goes on); `restart` starts a new run, untimed. Reports the
// scores summed over every run under `scoreName`, and the deaths.
inline void PlayFrames(benchmark::State& state, Engine& e, EngineHands& hands,
                       const std::function<void()>& play,
                       const std::function<std::optional<long>()>& ended,
                       const std::function<long()>& scoreNow, const std::function<void()>& restart,
                       const char* scoreName) {
  long smrti = 0, poeni = 0;
  for (auto _ : state) {
    state.SetIterationTime(Frame(e, hands, play));
    if (std::optional<long> s = ended()) {
      poeni += *s;
      ++smrti;
      restart();
    }
  }
  poeni += scoreNow();
  state.counters[scoreName] = static_cast<double>(poeni);
  state.counters["deaths"] = static_cast<double>(smrti);
  Store::Close();
}

}  // namespace vurble::bench
