// Food drop's simulation cost per frame: one 60 fps frame of scene 4 in play (the held finger
// dragging the pet, throws from the pools, up to a dozen fruit falling along their paths, the
// mouth and ground triggers, misses and catches), with a scripted player that keeps the pet
// under the good fruit and away from the rotten. Drawing is left out. Goal: under 0.1 ms a frame.
#include "games/arcade/fooddrop/FoodDrop.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/GameBench.h"
#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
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
    GameObject* k = e_.Find("Kubin");
    GameObject* ok = e_.Find("OkVocke2");
    GameObject* lose = e_.Find("PokvareneVockeHolder2");
    if (!k || !ok || !lose) return;
    float cilj = k->position().x, najnize = 1e9f;
    for (GameObject* v : ok->children())
      if (v->activeSelf() && v->position().y > -2.3f && v->position().y < najnize) {
        najnize = v->position().y;
        cilj = v->position().x;
      }
    auto opasno = [&](float x) {
      for (GameObject* v : lose->children())
        if (v->activeSelf() && v->position().y > -3.9f && v->position().y < -0.4f &&
            std::fabs(v->position().x - x) < 0.96f)
          return true;
      return false;
    };
    for (float d = 0; d < 6 && opasno(cilj); d += 0.1f)
      for (float x : {cilj - d, cilj + d})
        if (x > -2.7f && x < 2.7f && !opasno(x)) {
          cilj = x;
          d = 7;
          break;
        }
    const Vec2 p{360 + 128 * cilj, 160};  // engine pixels, y up: low on the screen
    if (!drzi_) {
      e_.input.PointerDown(p);
      drzi_ = true;
    } else {
      e_.input.PointerMove(p);
    }
  }
  void Reset() { drzi_ = false; }

 private:
  Engine& e_;
  bool drzi_ = false;
};

bool Gotovo(Engine& e) {
  GameObject* u = e.Find("Usta");
  GameObject* z = e.Find("Zemlja");
  return (u && u->GetComponent<ImpactVocke>()->Poginuo) ||
         (z && z->GetComponent<ImpactVocke>()->Poginuo);
}

void Pokreni(Engine& e, Igrac& igrac) {
  e.input.PointerUp({360, 160});
  e.LoadScene(4);
  igrac.Reset();
  for (int i = 0; i < 300; ++i) {  // the countdown, and the first throws
    e.Step(kFrame);
    e.input.EndFrame();
  }
}

void BM_FoodDropFrame(benchmark::State& state) {
  Engine e;
  bench::SetUp(e, false);
  Store::SetInt(keys::FoodStart, 10);  // no instruction panel
  RegisterFoodDropScenes(e);
  Igrac igrac(e);
  Pokreni(e, igrac);
  bench::PlayFrames(
      state, e, igrac,
      [&]() -> std::optional<long> {
        return Gotovo(e) ? std::optional<long>(ImpactVocke::Score) : std::nullopt;
      },
      [] { return static_cast<long>(ImpactVocke::Score); }, [&] { Pokreni(e, igrac); },
      "fruit eaten");
}
BENCHMARK(BM_FoodDropFrame)->Unit(benchmark::kMicrosecond)->Iterations(12000);

}  // namespace

BENCHMARK_MAIN();
