// One fixed step of the physics layer with 300 falling bodies and 300 triggers (bodies that
// leave the bottom are put back at the top by their transform, so triggers are entered and left
// all the time; the bodies pass through each other), against raw Box2D stepping the same world.
// Goals: under 0.3 ms a step, at most 1.3 times raw Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {
using namespace vurble;

constexpr int kBodies = 300;
constexpr int kTriggers = 300;
constexpr float kTop = 10, kBottom = -10;
constexpr int kWarmUp = 200;
constexpr int kBodyLayer = 8;  // the falling bodies pass through each other

Vec2 BodyStart(int i) {
  // 30 columns, 10 rows, staggered in height so that the flow is even.
  return {-14.5f + static_cast<float>(i % 30),
          kBottom + 2 + 1.8f * static_cast<float>(i / 30) + 0.37f * static_cast<float>(i % 7)};
}
Vec2 TriggerAt(int i) {
  return {-14.25f + 1.5f * static_cast<float>(i % 20), -7.5f + static_cast<float>(i / 20)};
}

class Counter : public Behaviour {
 public:
  VURBLE_COMPONENT(Counter)
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
  static inline long enters = 0, exits = 0;
};

void BM_PhysicsLayerStep(benchmark::State& state) {
  Log::SetStderr(false);
  Engine e;
  InstallPhysicsSystem(e);
  std::vector<GameObject*> bodies;
  e.RegisterScene(0, "Bench", [&](Engine& e) {
    for (int i = 0; i < kTriggers; ++i) {
      GameObject* t = e.CreateObject("Trigger");
      t->localPosition = TriggerAt(i);
      Collider::Box(t, {0.8f, 0.5f}, {}, true);
      t->AddComponent<Counter>();
    }
    for (int i = 0; i < kBodies; ++i) {
      GameObject* b = e.CreateObject("Body");
      b->layer = kBodyLayer;
      b->localPosition = BodyStart(i);
      b->AddComponent<Rigidbody>();
      Collider::Circle(b, 0.2f);
      bodies.push_back(b);
    }
  });
  e.LoadScene(0);
  PhysicsSystem* physics = PhysicsSystem::Of(e);
  physics->IgnoreLayerCollision(kBodyLayer, kBodyLayer, true);
  auto step = [&] {
    for (GameObject* b : bodies)
      if (b->localPosition.y < kBottom) {
        b->localPosition.y = kTop;
        b->GetComponent<Rigidbody>()->SetVelocity({0, 0});
      }
    physics->OnFixedStep(0.02f);
  };
  for (int i = 0; i < kWarmUp; ++i) step();
  long enters = Counter::enters;
  long steps = 0;
  for (auto _ : state) {
    step();
    ++steps;
  }
  state.counters["trigger_enters_per_step"] =
      static_cast<double>(Counter::enters - enters) / static_cast<double>(steps);
  state.counters["touching_pairs"] = physics->touchingPairs();
}
BENCHMARK(BM_PhysicsLayerStep)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
  b2World world(b2Vec2(0, -9.81f));
  world.SetAllowSleeping(false);
  std::vector<b2Body*> bodies;
  for (int i = 0; i < kTriggers; ++i) {
    b2BodyDef bd;
    Vec2 p = TriggerAt(i);
    bd.position.Set(p.x, p.y);
    b2Body* b = world.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.25f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    fd.density = 0;
    b->CreateFixture(&fd);
  }
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    Vec2 p = BodyStart(i);
    bd.position.Set(p.x, p.y);
    bd.allowSleep = false;
    b2Body* b = world.CreateBody(&bd);
    b2CircleShape c;
    c.m_radius = 0.2f;
    b2FixtureDef fd;
    fd.shape = &c;
    fd.density = 1;
    fd.friction = 0.4f;
    fd.filter.categoryBits = 2;  // the bodies pass through each other
    fd.filter.maskBits = 0xffff & ~2;
    b->CreateFixture(&fd);
    bodies.push_back(b);
  }
  auto step = [&] {
    for (b2Body* b : bodies)
      if (b->GetPosition().y < kBottom) {
        b->SetTransform(b2Vec2(b->GetPosition().x, kTop), 0);
        b->SetLinearVelocity(b2Vec2(0, 0));
      }
    world.Step(0.02f, 8, 3);
  };
  for (int i = 0; i < kWarmUp; ++i) step();
  for (auto _ : state) step();
  state.counters["contacts"] = world.GetContactCount();
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
