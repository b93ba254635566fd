// Drawing a busy frame in the headless software renderer at 720x1280: 500 sprites (some
// rotated, some tinted, all moving) and 60 texts in several scripts, over a background.
// Goal: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/runner/Runner.h"

namespace vurble {
namespace {

class Drift : public Behaviour {
 public:
  VURBLE_COMPONENT(Drift)
  float phase = 0;
  Vec3 home;
  void Start() override { home = gameObject()->localPosition; }
  void Update() override {
    float t = static_cast<float>(E().time) + phase;
    gameObject()->localPosition = home + Vec3{0.2f * std::sin(t * 2), 0.2f * std::cos(t * 3), 0};
  }
};

void BuildScene(Engine& e) {
  e.RegisterScene(0, "Bench", [](Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0xBFE9FF);
    e.CreateObject("Nebo")->AddComponent<SpriteRenderer>("demo/sky.svg")->sortingLayer = "IzaSvega";
    e.Find("Nebo")->GetComponent<SpriteRenderer>()->size = {5.625f, 10};
    const char* pics[] = {"demo/star.svg", "demo/blob.svg", "demo/mouth.svg",
                          "demo/dugme_igraj.svg", "demo/shadow.svg"};
    for (int i = 0; i < 500; ++i) {
      GameObject* go = e.CreateObject("S" + std::to_string(i));
      go->localPosition = {-2.5f + (i % 20) * 0.26f, -4.6f + (i / 20) * 0.37f, 0};
      auto* s = go->AddComponent<SpriteRenderer>(pics[i % 5]);
      s->size = {0.45f, 0.45f};
      s->sortingOrder = i % 7;
      if (i % 3 == 0) s->color = Color::Hex(0xFFB0D0);
      if (i % 10 == 0) go->localEuler.z = static_cast<float>(i % 90);
      go->AddComponent<Drift>()->phase = i * 0.1f;
    }
    const std::string texts[] = {"Score 12345",   "ภาษาไทย 123", ArabicFix("العربية"),
                                 "Привет, друг!", "Γειά σου",    "Tiếng Việt",
                                 "Hello\nfriend"};
    for (int i = 0; i < 60; ++i) {
      GameObject* go = e.CreateObject("T" + std::to_string(i));
      go->localPosition = {-1.8f + (i % 3) * 1.8f, -4.5f + (i / 3) * 0.47f, 0};
      auto* t = go->AddComponent<TextRenderer>(texts[i % 7]);
      t->size = 0.3f;
      t->sortingLayer = "TextMeni";
      if (i % 7 == 1) t->font = Font::Get("Thai");
      go->AddComponent<Drift>()->phase = i * 0.3f;
    }
  });
}

struct Game {
  std::string dir = (std::filesystem::temp_directory_path() / "vurble-bench-render").string();
  Runner runner{{"--headless", "--draw-every-frame", "--data-dir", dir}, BuildScene};
  Game() {
    Log::SetMinLevel(LogLevel::Warning);
    runner.Init();
    for (int i = 0; i < 30; ++i) runner.StepFrame();  // pictures and texts cached
  }
};

// The drawing of one frame (every camera, sorting, culling, visibility notices).
void BM_RenderFrame(benchmark::State& state) {
  Game g;
  auto* rs = g.runner.engine().GetSystem<RenderSystem>();
  for (auto _ : state) rs->OnRender();
  state.counters["drawn"] = rs->drawnCount();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The worst case: every sprite also turning every frame (no cached turned picture helps).
void BM_RenderFrameAllTurning(benchmark::State& state) {
  Game g;
  auto* rs = g.runner.engine().GetSystem<RenderSystem>();
  float a = 0;
  for (auto _ : state) {
    a += 1.5f;
    for (auto& o : g.runner.engine().objects())
      if (o->name[0] == 'S') o->localEuler.z = a;
    rs->OnRender();
  }
}
BENCHMARK(BM_RenderFrameAllTurning)->Unit(benchmark::kMillisecond);

// A whole frame of the engine with that scene (560 behaviours moving their objects).
void BM_EngineFrame(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.runner.StepFrame();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vurble

BENCHMARK_MAIN();
