// Rigid bodies: impulses, velocities, gravity and its scale, kinematic switching, the fixed
// step and time scale 0, ray casts and point queries.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testkit/HeadlessGame.h"

using namespace vurble;
using testkit::HeadlessGame;

namespace {

// Builds small physics scenes in a headless game and checks velocities, positions, ray hits and
// log lines after a set stretch of game time. World registers the test's build callback as scene 0
// and starts the game inside its own constructor, so rb is set by the time the constructor
// returns. The callbacks take the World as a parameter because the test's variable is still under
// construction while they run. The scene lambda keeps a copy of the callback and the World's
// address, so a World must stay where it was built.
struct World {
  Rigidbody* rb = nullptr;
  HeadlessGame game;
  explicit World(std::function<void(Engine&, World&)> build)
      : game({}, [this, build](Engine& e) {
          e.RegisterScene(0, "Physics", [this, build](Engine& e) { build(e, *this); });
        }) {
    game.Start();
  }
  PhysicsSystem& physics() { return *PhysicsSystem::Of(game.engine()); }
};

// Box sizes are full widths, so this body reaches 0.25 from its centre on each side. It starts
// dynamic; tests that need it to float set the gravity scale or the kinematic flag themselves.
Rigidbody* Body(Engine& e, const char* name, Vec2 at, float mass = 1) {
  GameObject* g = e.CreateObject(name);
  g->localPosition = {at.x, at.y, 0};
  auto* rb = g->AddComponent<Rigidbody>();
  rb->SetMass(mass);
  Collider::Box(g, {0.5f, 0.5f});
  return rb;
}

struct ImpulseCase {
  float mass;
  Vec3 impulse;
  Vec2 velocity;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImpulseCase; without it a failing case is printed as raw bytes.
void PrintTo(const ImpulseCase& c, std::ostream* os) {
  *os << "mass " << c.mass << ", impulse (" << c.impulse.x << ", " << c.impulse.y << ", "
      << c.impulse.z << "): velocity (" << c.velocity.x << ", " << c.velocity.y << ")";
}

class Impulses : public ::testing::TestWithParam<ImpulseCase> {};

// The velocity is read once straight after the impulse, before a step has run, and again after a
// second of steps. With mass 2 the impulse (3, 1) gives (1.5, 0.5).
TEST_P(Impulses, AnImpulseChangesTheVelocityByImpulseOverMass) {
  ImpulseCase c = GetParam();
  World w([&](Engine& e, World& w) {
    w.rb = Body(e, "Ptica", {0, 0}, c.mass);
    w.rb->SetGravityScale(0);
  });
  w.rb->AddImpulse(c.impulse);
  EXPECT_NEAR(w.rb->velocity().x, c.velocity.x, 1e-4);
  EXPECT_NEAR(w.rb->velocity().y, c.velocity.y, 1e-4);
  w.game.RunSeconds(1);
  // No gravity, no drag: it keeps that velocity and the object follows the body.
  EXPECT_NEAR(w.rb->velocity().x, c.velocity.x, 1e-3);
  // The slack is tighter than it looks: at speed 7 one fixed step of 0.02 s covers 0.14, so a
  // single lost step already fails the y check.
  EXPECT_NEAR(w.game.Find("Ptica")->position().x, c.velocity.x * 1.0f, 0.08f);
  EXPECT_NEAR(w.game.Find("Ptica")->position().y, c.velocity.y * 1.0f, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Impulses,
                         ::testing::Values(ImpulseCase{1, {3, 1, 0}, {3, 1}},
                                           ImpulseCase{2, {3, 1, 0}, {1.5f, 0.5f}},
                                           ImpulseCase{1, {0, 7, 4}, {0, 7}}));  // z dropped

TEST(Bodies, KinematicHangsStillUntilSwitchedThenTakesVelocityAndImpulse) {
  World w([](Engine& e, World& w) {
    Physics::SetGravity({0, -20, 0});
    w.rb = Body(e, "Ptica", {0, 0});
    w.rb->SetKinematic(true);
  });
  w.rb->AddImpulse({0, 5});  // ignored: kinematic bodies take no forces
  w.game.RunSeconds(1);
  EXPECT_EQ(w.game.Find("Ptica")->position().y, 0);
  // The flyer's start: dynamic, velocity (2, 0), impulse (0, 7).
  w.rb->SetKinematic(false);
  // The velocity is set first and the impulse adds to it, giving (2, 7) at mass 1. In the other
  // order, setting (2, 0) would wipe out the 7.
  w.rb->SetVelocity({2, 0, 0});
  w.rb->AddImpulse({0, 7, 0});
  EXPECT_NEAR(w.rb->velocity().x, 2, 1e-4);
  EXPECT_NEAR(w.rb->velocity().y, 7, 1e-4);
  w.game.RunSeconds(0.5);  // 25 steps of gravity 20
  // 7 - 20 * 0.5 = -3. One step changes the speed by 20 * 0.02 = 0.4, far more than the slack of
  // 0.05, so exactly 25 steps must have run.
  EXPECT_NEAR(w.rb->velocity().y, 7 - 20 * 0.5f, 0.05f);
  EXPECT_GT(w.game.Find("Ptica")->position().x, 0.9f);
  // Kinematic again: it stops where it is.
  w.rb->SetKinematic(true);
  // Read after the switch, so that the exact comparison below covers just the time spent
  // kinematic.
  float x = w.game.Find("Ptica")->position().x;
  w.game.RunSeconds(0.5);
  EXPECT_EQ(w.rb->velocity().y, 0);
  EXPECT_EQ(w.game.Find("Ptica")->position().x, x);
}

TEST(Bodies, GravityScaleZeroFloatsAndGravityScaleOneFalls) {
  World w([](Engine& e, World& w) {
    Physics::SetGravity({0, -12, 0});
    w.rb = Body(e, "Riba", {0, 0});
    w.rb->SetGravityScale(0);
  });
  w.game.RunSeconds(1);
  EXPECT_EQ(w.game.Find("Riba")->position().y, 0);
  EXPECT_EQ(w.rb->velocity().y, 0);
  w.rb->SetGravityScale(1);
  w.game.RunSeconds(1);
  // One step adds 12 * 0.02 = 0.24 of speed, so the slack of 0.3 lets the count of steps be off by
  // one.
  EXPECT_NEAR(w.rb->velocity().y, -12, 0.3f);
  // The scale belongs to the body; the world's gravity reads back unchanged.
  EXPECT_EQ(Physics::gravity(), Vec3(0, -12, 0));
}

TEST(Bodies, TimeScaleZeroStopsTheStepAndTheTransformStaysInCharge) {
  World w([](Engine& e, World& w) { w.rb = Body(e, "Pudla", {0, 5}); });
  w.game.RunSeconds(0.5);
  long steps = w.physics().stepCount();
  // Half a second holds 25 steps of 0.02 s. The check makes sure that steps did run before the
  // pause, since an unchanged count of 0 would prove nothing.
  EXPECT_GT(steps, 20);
  w.game.engine().timeScale = 0;
  Vec3 at = w.game.Find("Pudla")->position();
  Vec2 v = w.rb->velocity();
  w.game.RunSeconds(2);
  EXPECT_EQ(w.physics().stepCount(), steps);
  EXPECT_EQ(w.game.Find("Pudla")->position(), at);
  EXPECT_EQ(w.rb->velocity(), v);
  // Code that moves the object (screen wrap, steering) moves the body with it.
  w.game.Find("Pudla")->localPosition.x = 2;
  // The object was moved while no steps ran, so the body has to take over the new place when
  // stepping resumes.
  w.game.engine().timeScale = 1;
  w.game.RunFrames(2);
  // The body has no sideways speed, so x must still be 2 after the steps; a body that had kept its
  // old place would pull the object back to 0.
  EXPECT_NEAR(w.rb->position().x, 2, 1e-5);
  EXPECT_LT(w.rb->velocity().y, v.y);  // falling on from where it was, at its old speed
}

TEST(Bodies, FrozenRotationKeepsTheBodyUprightOnASlope) {
  World w([](Engine& e, World& w) {
    GameObject* slope = e.CreateObject("Slope");
    // A turn of -30 degrees is clockwise, so the surface drops towards positive x and the box
    // slides that way.
    slope->localEuler.z = -30;
    Collider::Box(slope, {10, 0.5f});
    w.rb = Body(e, "Box", {0, 1});
    w.rb->SetFreezeRotation(true);
  });
  w.game.RunSeconds(2);
  EXPECT_EQ(w.game.Find("Box")->rotationZ(), 0);
  EXPECT_GT(w.game.Find("Box")->position().x, 0.1f);  // slid down
}

TEST(Queries, RaysAndPointsFindCollidersWithAndWithoutBodies) {
  World w([](Engine& e, World& w) {
    // The offset moves the box and not the object: the wall covers x from 2.5 to 3.5 and y from -2
    // to 2.
    Collider::Box(e.CreateObject("Wall"), {1, 4}, {3, 0});
    GameObject* cap = e.CreateObject("Capsule");
    cap->localPosition = {0, 3, 0};
    cap->AddComponent<Collider>()->shape = ShapeKind::Capsule;
    // Full width and height: the rounded ends have radius 0.5, and the upper one is centred at y =
    // 3 + 1.5 - 0.5 = 4.
    cap->GetComponent<Collider>()->size = {1, 3};
    GameObject* zone = e.CreateObject("Zone");
    zone->localPosition = {1, 0, 0};
    Collider::Circle(zone, 0.5f, {}, true);
    w.rb = Body(e, "Body", {-2, 0});
    w.rb->SetGravityScale(0);
  });
  RaycastHit hit;
  // Triggers count unless the last argument is false. The zone, with radius 0.5 around x = 1, is
  // met at 0.5, ahead of the wall.
  ASSERT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 10, &hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Zone");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4);
  // The normal points back against the ray.
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  ASSERT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 10, &hit, false));
  EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 2, &hit, false));  // too short
  // The ray runs from x = -5 to 5 at y = 0 and crosses the body, the zone and the wall. The
  // capsule's lowest point is at y = 1.5, so it is missed.
  EXPECT_EQ(Physics::RaycastAll({-5, 0}, {1, 0}, 10).size(), 3u);
  // The capsule's rounded end: a ray along x at y = 4.3 meets it at x = -sqrt(0.25 - 0.09).
  ASSERT_TRUE(Physics::Raycast({-3, 4.3f}, {1, 0}, 10, &hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Capsule");
  EXPECT_NEAR(hit.point.x, -0.4f, 1e-3);
  ASSERT_TRUE(Physics::Raycast({-0.49f, 6}, {0, -1}, 10, &hit));  // not its box's corner
  // At x = -0.49 the rounded end is sqrt(0.25 - 0.2401) = 0.0995 above its centre at y = 4; a
  // plain box would be hit at 4.5.
  EXPECT_NEAR(hit.point.y, 4.0995f, 1e-3);
  Collider* at = Physics::OverlapPoint({-2.1f, 0.1f});
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->gameObject()->name, "Body");
  // The point lies inside the zone alone, which is a trigger, so leaving triggers out finds
  // nothing and gives null.
  EXPECT_EQ(Physics::OverlapPoint({1.2f, 0}, false), nullptr);
  // The circle spans x from 0.4 to 2.6, just past the wall's near face at 2.5.
  EXPECT_EQ(Physics::OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);  // zone and wall
  // Queries see where objects are now, without waiting for a step.
  w.game.Find("Zone")->localPosition.x = -5;
  EXPECT_EQ(Physics::OverlapPointAll({-5, 0}).size(), 1u);
}

}  // namespace

TEST(Bodies, BadNumbersAreRefusedWithALogLineAndTheBodyGoesOn) {
  World w([](Engine& e, World& w) {
    w.rb = Body(e, "Pudla", {0, 0});
    w.rb->SetGravityScale(0);
  });
  // A valid velocity other than zero comes first, so a bad call that cleared the velocity would
  // show as well as one that stored the bad number.
  w.rb->SetVelocity({1, 0});
  w.rb->SetVelocity({std::nanf(""), 0});
  w.rb->AddImpulse({INFINITY, 0});
  w.rb->SetMass(-2);
  EXPECT_TRUE(w.game.LogContains("Rigidbody Pudla: velocity is not a number; ignored"));
  EXPECT_TRUE(w.game.LogContains("Rigidbody Pudla: mass must be above 0"));
  EXPECT_EQ(w.rb->velocity(), Vec2(1, 0));
  EXPECT_EQ(w.rb->mass(), 1);
  // An object put at no valid place goes back to where its body is.
  w.game.Find("Pudla")->localPosition.x = std::nanf("");
  w.game.RunSeconds(0.5);
  EXPECT_TRUE(w.game.LogContains("physics: Pudla has no valid place; its body stays"));
  // The body went on at speed 1 for half a second, and its place was written back over the invalid
  // one. A NaN left in the position would fail this check too, since no comparison with NaN holds.
  EXPECT_NEAR(w.game.Find("Pudla")->position().x, 0.5f, 0.05f);
}
