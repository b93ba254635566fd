// Costs of the local services on the main thread: recording one analytics event (the paid
// impression's, five parameters) and handing a frame's batch of jobs to the service worker.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/ServiceWorker.h"

namespace {

std::string TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "vurble-bench-XXXXXX").string();
  return mkdtemp(t.data()) ? t : std::string();
}

void BM_RecordPaidImpressionEvent(benchmark::State& state) {
  vurble::Engine e;
  e.dataDir = TempDir();
  auto& a = vurble::localanalytics::Analytics::Get();
  for (auto _ : state)
    a.LogEvent("paid_ad_impression", {{"valuemicros", "4500"},
                                      {"currency", "USD"},
                                      {"precision", "Estimated"},
                                      {"adunitid", "vurble-pub-4172093385/1001"},
                                      {"network", "vurble.ads.mediation.HouseAdvertAdapter"}});
  std::filesystem::remove_all(e.dataDir);
}
BENCHMARK(BM_RecordPaidImpressionEvent);

void BM_WorkerHandOff(benchmark::State& state) {
  vurble::Engine e;
  auto& w = vurble::ServiceWorker::Get();
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) w.Schedule(0, [&ran] { ++ran; });
    w.OnFrameEnd();
  }
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_WorkerHandOff)->Arg(1)->Arg(5);

}  // namespace

BENCHMARK_MAIN();
