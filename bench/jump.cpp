// Jump's simulation cost per frame: one 60 fps frame of scene 6 during a climb (tilt input, the
// jumper's body and its triggers against the platforms and pick-ups in view, the generator's
// chunks from the pools, the movers, switches and recyclers, camera, kill zone, clouds and the
// overlay), with a scripted player that steers towards the highest platform it can land on.
// Drawing is left out. Goals: under 0.2 ms a frame, and no heap allocation in steady play (the
// counter "allocs/frame" is the average number of allocations a frame in steady play; what is
// left comes from the physics layer's bookkeeping of new trigger pairs, the log line of a cloud
// group that goes up, and the routines of spring and power-up timers).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "games/jump/JumpKeys.h"
#include "games/jump/JumpScene.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"
#include "shell/Keys.h"
#include "shell/Scenes.h"

namespace {
std::atomic<long> gAlokacija{0};
}  // namespace

void* operator new(std::size_t n) {
  gAlokacija.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {
using namespace vurble;

constexpr double kFrame = 1.0 / 60;

bool JeVrh(const std::string& n) {
  return n == "PlatformaDete" || n == "PlatformaDeteLevo" || n == "PlatformaDeteGore" ||
         n == "PlatformaPrekidac" || n == "Feder" || n == "Odskocna";
}

// Steers towards the highest platform top below the top of its arc (avoiding monsters).
class Igrac {
 public:
  explicit Igrac(Engine& e) : e_(e) {}
  void PreFrame() {
    GameObject* go = Pudlica();
    if (!go) return;
    auto* rb = go->GetComponent<Rigidbody>();
    const Vec3 ja = go->position();
    const float v = rb->velocity().y;
    const float vrh = v > 0 ? ja.y + v * v / (2 * jump::kGravitacija) : ja.y;
    const float dno = Camera::main()->gameObject()->position().y - 5.5f;
    float najvisi = -1e9f, ciljX = ja.x;
    for (Collider* c : e_.colliders) {
      GameObject* o = c->gameObject();
      if (!o->activeInHierarchy() || !JeVrh(o->name)) continue;
      const Vec3 t = o->position();
      if (t.y > vrh - 0.35f || t.y < dno || (v <= 0 && t.y > ja.y - 0.3f)) continue;
      bool monster = false;
      for (Collider* m : e_.colliders) {
        GameObject* mo = m->gameObject();
        if (mo->name != "Monster" || !mo->activeInHierarchy()) continue;
        const Vec3 mp = mo->position();
        monster |= std::fabs(mp.x - t.x) < 1.3f && mp.y > t.y - 0.5f && mp.y < t.y + 2.5f;
      }
      if (!monster && t.y > najvisi) {
        najvisi = t.y;
        ciljX = t.x;
      }
    }
    const float dx = ciljX - ja.x;
    e_.input.Tilt(std::fabs(dx) < 0.08f ? 0 : std::clamp(dx * 4, -1.f, 1.f));
  }
  GameObject* Pudlica() {
    if (!p_) p_ = e_.Find("kobeGlavni");
    return p_;
  }
  Pudla* P() {
    GameObject* go = Pudlica();
    return go ? go->GetComponent<Pudla>() : nullptr;
  }
  void Reset() { p_ = nullptr; }

 private:
  Engine& e_;
  Ref<GameObject> p_;
};

void Pokreni(Engine& e, Igrac& igrac) {
  e.LoadScene(scene::Jump);
  igrac.Reset();
  for (int i = 0; i < 30; ++i) {
    igrac.PreFrame();
    e.Step(kFrame);
    e.input.EndFrame();
  }
}

void BM_JumpFrame(benchmark::State& state) {
  Log::SetStderr(false);
  Store::Open("");
  Store::SetString(keys::JumpTutorijal, "aaa");
  Random::Seed(5);
  Engine e;
  InstallPhysicsSystem(e);
  InstallAnimationSystem(e);
  RegisterJumpScenes(e);
  Igrac igrac(e);
  Pokreni(e, igrac);
  // The first climb fills the caches (pictures, clips, strings) once; the steady frames follow.
  long smrti = 0;
  float visina = 0;
  for (int i = 0; i < 600; ++i) {
    igrac.PreFrame();
    e.Step(kFrame);
    e.input.EndFrame();
  }
  // Allocations are counted from the 1000th timed frame on: by then every pooled object the
  // climb uses has been switched on once (its first wake-up allocates).
  long pre = 0, kadrova = 0, izuzeto = 0;
  for (auto _ : state) {
    if (kadrova == 1000) pre = gAlokacija.load();
    igrac.PreFrame();
    e.Step(kFrame);
    e.input.EndFrame();
    ++kadrova;
    if (Pudla* p = igrac.P(); p && p->poginuoJeSkroz) {
      state.PauseTiming();
      visina = std::max(visina, p->maxVisina);
      ++smrti;
      const long prePonovo = gAlokacija.load();
      Pokreni(e, igrac);
      if (kadrova > 1000) izuzeto += gAlokacija.load() - prePonovo;  // a scene load is not play
      state.ResumeTiming();
    }
  }
  if (Pudla* p = igrac.P()) visina = std::max(visina, p->maxVisina);
  state.counters["allocs/frame"] = static_cast<double>(gAlokacija.load() - pre - izuzeto) /
                                   static_cast<double>(std::max(1L, kadrova - 1000));
  state.counters["height"] = visina;
  state.counters["deaths"] = static_cast<double>(smrti);
  Store::Close();
}
BENCHMARK(BM_JumpFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
BENCHMARK_MAIN();
