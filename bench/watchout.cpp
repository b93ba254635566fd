// Watch out's simulation cost per frame: one 60 fps frame of scene 8 in play (the taps, the two
// groups running, the jump clips and their end, the triggers of the small figure and the edges,
// points, speed and colours), with a scripted player that makes the small figure jump over the
// big one as they meet. Drawing is left out. Goal: under 0.1 ms a frame.
#include "games/arcade/watchout/WatchOut.h"

#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSystem.h"
#include "shell/Keys.h"

namespace {
using namespace vurble;
using bench::kFrame;

class Igrac {
 public:
  explicit Igrac(Engine& e) : e_(e) {}
  void PreFrame() {
    if (pusti_) {
      e_.input.PointerUp(tacka_);
      pusti_ = false;
      return;
    }
    KontrolaWatchOut* k = K();
    if (!k) {  // the tap prompt: start the game
      Tap({360, 640});
      return;
    }
    if (k->Kraj || k->BrojKlikaLevo + k->BrojKlikaDesno > 0) return;
    const float razmak =
        (k->Desno->position().x + watchout::kStartX) - (k->Levo->position().x - watchout::kStartX);
    if (razmak > 0 && razmak / (2 * k->Brzina * 60) <= 0.31f + 0.5f / 60)
      Tap({k->LevoVeliki ? 540.f : 180.f, 380});
  }
  KontrolaWatchOut* K() {
    if (!k_) {
      GameObject* o = e_.Find("Kontrola");
      k_ = o ? o->GetComponent<KontrolaWatchOut>() : nullptr;
    }
    return k_;
  }
  void Reset() { k_ = nullptr; }

 private:
  void Tap(Vec2 p) {
    e_.input.PointerDown(p);
    tacka_ = p;
    pusti_ = true;
  }
  Engine& e_;
  Ref<KontrolaWatchOut> k_;
  bool pusti_ = false;
  Vec2 tacka_;
};

void Pokreni(Engine& e, Igrac& igrac) {
  e.LoadScene(8);
  igrac.Reset();
  for (int i = 0; i < 10; ++i) {
    bench::Frame(e, igrac);
  }
}

void BM_WatchOutFrame(benchmark::State& state) {
  Engine e;
  bench::SetUp(e, false);
  Store::SetString(keys::TutWatch, "aa");
  RegisterWatchOutScenes(e);
  Igrac igrac(e);
  Pokreni(e, igrac);
  bench::PlayFrames(
      state, e, igrac,
      [&]() -> std::optional<long> {
        KontrolaWatchOut* k = igrac.K();
        return k && k->Kraj ? std::optional<long>(k->broj) : std::nullopt;
      },
      [&] { return igrac.K() ? static_cast<long>(igrac.K()->broj) : 0L; },
      [&] { Pokreni(e, igrac); }, "points");
}
BENCHMARK(BM_WatchOutFrame)->Unit(benchmark::kMicrosecond)->Iterations(12000);

}  // namespace

BENCHMARK_MAIN();
