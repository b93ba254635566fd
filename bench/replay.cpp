// Recorded sessions: playing the kept window session back headless (17 s of play, the age
// gate to Flappy's pause screen), and recording a headless minute of taps and moves from the
// start (the recorder's cost on top of the frames). Target: a replay runs well above real time
// (under 1/10 of the session's length).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/runner/Runner.h"

namespace {
using namespace vurble;

std::string FreshDir(const char* name) {
  std::string dir = (std::filesystem::temp_directory_path() / name).string();
  std::filesystem::remove_all(dir);
  return dir;
}

void BM_ReplayKeptWindowSession(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Warning);
  const std::string file = Paths::Root() + "/tests/shell/replays/window-to-flappy.replay";
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Runner r({"--data-dir", FreshDir("vurble-bench-replay"), "--replay", file}, RegisterGameScenes);
    if (r.Init() != 0) {
      state.SkipWithError(r.error().c_str());
      return;
    }
    state.ResumeTiming();
    while (!r.finished()) r.StepFrame();
    seconds = r.now();
  }
  state.counters["session_s"] = seconds;
}
BENCHMARK(BM_ReplayKeptWindowSession)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecordHeadlessMinute(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Warning);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = FreshDir("vurble-bench-record");
    std::filesystem::create_directories(dir);
    Runner r({"--headless", "--data-dir", dir + "/data", "--record", dir + "/session.replay"},
             RegisterGameScenes);
    r.Init();
    std::string script;
    for (int i = 0; i < 600; ++i)  // a tap or a move every tenth of a second
      script += std::to_string(0.1 * i) + (i % 2 ? " move 360 " : " tap 300 ") +
                std::to_string(300 + i % 700) + "\n";
    r.AddScript(script);
    state.ResumeTiming();
    while (r.now() < 60 - 1e-9) r.StepFrame();
    r.Finish();
  }
}
BENCHMARK(BM_RecordHeadlessMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
