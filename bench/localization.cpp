// Cost of a language change in the pet room: the settings screen's language tap stores the name
// and refills all 66 slots of the room's loader from three files (read and parsed each time),
// with the per-language fixes (the Arabic shaping over every slot is the most expensive).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"

namespace {

using namespace vurble;

std::string TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "vurble-bench-XXXXXX").string();
  return mkdtemp(t.data()) ? t : std::string();
}

void LanguageChange(benchmark::State& state, const char* jezik) {
  Engine e;
  const std::string dir = TempDir();
  Store::Open(dir + "/store.db");
  Store::SetString("jezik", jezik);
  auto* p = e.CreateObject("XMLParser")->AddComponent<XMLParser>();
  for (int i = 0; i < XMLParser::kSlotova; ++i)
    p->SetSlot(i, e.CreateObject("S")->AddComponent<TextRenderer>());
  for (auto _ : state) {
    p->PromeniJezik();
    benchmark::DoNotOptimize(p->Slot(0)->text.data());
  }
  Store::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(LanguageChange, English, "Engleski")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LanguageChange, Thai, "Tajlandski")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LanguageChange, Arabic, "Arapski")->Unit(benchmark::kMicrosecond);

void ParseInterfaceFile(benchmark::State& state) {
  for (auto _ : state) {
    TextFile f("Lokalizacija/EngleskiInterfejs");
    benchmark::DoNotOptimize(f.count());
  }
}
BENCHMARK(ParseInterfaceFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
