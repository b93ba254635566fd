// A headless minute in the pet room: the whole game from start-up through the age gate, the
// title, the advert and the tutorial's skip into the room, then 60 s of room time (the pet
// idling, blinking, its sounds and the room's clocks). Headless frames are composed only for
// screenshots, so a minute without them costs the game logic alone. Goal: under 3 s a minute
// in the debug build. BM_HeadlessRoomMinuteComposed composes every frame (--draw-every-frame),
// for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/runner/Runner.h"
#include "shell/Scenes.h"

namespace {
using namespace vurble;

constexpr const char* kToRoom =
    "1.0 tap @AgeDownDugme\n1.3 tap @AgeDownDugme\n1.6 tap @AgeDownDugme\n"
    "1.9 tap @AgeDownDugme\n2.2 tap @AgeDownDugme\n2.5 tap @AgeDownDugme\n"
    "2.8 tap @AgeDownDugme\n3.1 tap @AgeDownDugme\n3.8 tap @AgeConfirmDugme\n"
    "7.0 tap @ContinueDugme\n9.0 tap @AdCloseDugme\n10.5 tap @SkipDugme\n";

void Minute(benchmark::State& state, bool composed) {
  Log::SetMinLevel(LogLevel::Warning);
  for (auto _ : state) {
    state.PauseTiming();
    std::string dir = (std::filesystem::temp_directory_path() / "vurble-bench-headless").string();
    std::filesystem::remove_all(dir);
    std::vector<std::string> args = {"--headless", "--data-dir", dir, "--ad-load-seconds", "0.5"};
    if (composed) args.push_back("--draw-every-frame");
    Runner r(args, RegisterGameScenes);
    r.Init();
    r.AddScript(kToRoom);
    while (r.engine().currentScene() != scene::Room && r.now() < 20) r.StepFrame();
    if (r.engine().currentScene() != scene::Room) state.SkipWithError("the room was not reached");
    const double start = r.now();
    state.ResumeTiming();
    while (r.now() < start + 60 - 1e-9) r.StepFrame();
  }
}

void BM_HeadlessRoomMinute(benchmark::State& state) {
  Minute(state, false);
}
BENCHMARK(BM_HeadlessRoomMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HeadlessRoomMinuteComposed(benchmark::State& state) {
  Minute(state, true);
}
BENCHMARK(BM_HeadlessRoomMinuteComposed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
