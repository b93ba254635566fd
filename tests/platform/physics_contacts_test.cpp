// Contacts of the physics layer: triggers met by falling bodies and by objects moved by their
// transform, collisions, the order and count of the notices, colliders switched off.
#include <gtest/gtest.h>

#include <functional>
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

// Runs small scenes in a headless game and checks which contact notices arrive, in what order and
// how often. Objects made by Obj carry a Recorder, which appends a line to this shared log for
// each notice it gets; the tests compare the log whole or count lines in it. The log outlives a
// single test, so both fixtures empty it in SetUp. DepthProbe and Bouncer keep their findings in
// fields of their own, for tests that need the state at the moment of a notice or a reaction to
// it.
std::vector<std::string> g_log;

// Writes every physics notice as "<self>.<notice>(<other>)".
class Recorder : public Behaviour {
 public:
  VURBLE_COMPONENT(Recorder)
  void OnTriggerEnter(Collider& o) override { Add("TriggerEnter", o.gameObject()); }
  void OnTriggerExit(Collider& o) override { Add("TriggerExit", o.gameObject()); }
  void OnCollisionEnter(const Collision& c) override {
    Add("CollisionEnter", c.other);
    lastNormal = c.normal;
  }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.other); }
  // Holds the normal of the latest collision entered and is not reset when that contact ends.
  Vec2 lastNormal;

 private:
  // Lines are appended as the notices are delivered, so comparing the whole log also checks the
  // order in which the two sides are told.
  void Add(const char* what, GameObject* other) {
    g_log.push_back(gameObject()->name + "." + what + "(" + other->name + ")");
  }
};

// Moves its object by a fixed step every frame (as an animation would).
class Mover : public Behaviour {
 public:
  VURBLE_COMPONENT(Mover)
  explicit Mover(Vec2 perSecond) : v(perSecond) {}
  // Scaled by the frame's time, so the distance does not depend on the frame rate: at (3, 0) the
  // object covers 1.8 in 0.6 s. It writes the transform and leaves any body to follow.
  void Update() override { gameObject()->localPosition += Vec3(v * Engine::Get().deltaTime); }
  Vec2 v;
};

using Build = std::function<void(Engine&)>;

// The callback is captured by value because this function has returned before the game is started.
// Callbacks that capture a test's locals by reference need those locals alive when Start is
// called, which is why the tests declare them before the game.
HeadlessGame MakeGame(Build build) {
  return HeadlessGame({}, [build](Engine& e) { e.RegisterScene(0, "Physics", build); });
}

// The order of calls to this matters: notices for one meeting are expected in the order the
// objects were created. Colliders and bodies are left to the caller.
GameObject* Obj(Engine& e, const char* name, Vec2 at) {
  GameObject* g = e.CreateObject(name);
  g->localPosition = {at.x, at.y, 0};
  g->AddComponent<Recorder>();
  return g;
}

// Matches whole lines, so the notice to one side of a contact is not counted with the notice to
// the other.
int Count(const std::string& line) {
  return static_cast<int>(std::count(g_log.begin(), g_log.end(), line));
}

struct Contacts : ::testing::Test {
  void SetUp() override { g_log.clear(); }
};

TEST_F(Contacts, FallingBodyEntersAndLeavesATriggerOnceTellingBothInCreationOrder) {
  HeadlessGame g = MakeGame([](Engine& e) {
    Collider::Box(Obj(e, "Zone", {0, 0}), {4, 1}, {}, true);
    GameObject* ball = Obj(e, "Ball", {0, 3});
    ball->AddComponent<Rigidbody>();
    Collider::Circle(ball, 0.25f);
  });
  g.Start();
  g.RunSeconds(0.5);
  // The zone's top is at y = 0.5 and the ball's underside starts at 2.75, so a line this early
  // would be a notice sent before they touch.
  EXPECT_TRUE(g_log.empty());
  g.RunSeconds(1.5);  // falls through the zone and on
  EXPECT_EQ(g_log, (std::vector<std::string>{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)",
                                             "Zone.TriggerExit(Ball)", "Ball.TriggerExit(Zone)"}));
  EXPECT_LT(g.Find("Ball")->position().y, -2);
}

// Notices come with the objects where the step that made them meet left them.
class DepthProbe : public Behaviour {
 public:
  VURBLE_COMPONENT(DepthProbe)
  void OnTriggerEnter(Collider& o) override {
    // Keeps the first entry's numbers; a later one would overwrite what the test measures.
    if (entered) return;
    entered = true;
    // How far the ball's underside is below the zone's top edge. The 0.5 is half the zone's height
    // and the 0.25 the ball's radius, so both must change along with the shapes in the test below.
    depth = o.gameObject()->position().y + 0.5f - (gameObject()->position().y - 0.25f);
    speed = -gameObject()->GetComponent<Rigidbody>()->velocity().y;
  }
  bool entered = false;
  float depth = 0, speed = 0;
};

TEST_F(Contacts, ATriggerIsEnteredInTheStepThatReachesIt) {
  // Filled in while the scene is built, through the reference the callback captures, so it must be
  // read after Start.
  DepthProbe* probe = nullptr;
  HeadlessGame g = MakeGame([&](Engine& e) {
    Physics::SetGravity({0, -20, 0});
    Collider::Box(e.CreateObject("Zone"), {4, 1}, {}, true);
    GameObject* ball = e.CreateObject("Ball");
    ball->localPosition = {0, 4, 0};
    ball->AddComponent<Rigidbody>();
    Collider::Circle(ball, 0.25f);
    probe = ball->AddComponent<DepthProbe>();
  });
  g.Start();
  g.RunSeconds(1);
  ASSERT_TRUE(probe->entered);
  // A depth clearly below zero would mean that the notice came before the two touched.
  EXPECT_GE(probe->depth, -1e-3f);
  // The ball falls 3.25 before it touches, which at gravity 20 gives about 11.4. A slow ball would
  // make the depth limit below easy to meet.
  EXPECT_GT(probe->speed, 8);
  // At 11.4 a step of 0.02 s covers about 0.23, so a notice given one step late would be deeper
  // than this allows.
  EXPECT_LE(probe->depth, probe->speed * 0.02f + 0.01f);  // at most one step deep
}

// Objects moved by their transform, with no body or a kinematic one, meet static triggers and
// solid colliders without a body meet moving triggers.
struct MovedCase {
  const char* what;
  bool kinematicBody;
  // Swaps the roles: the moving fruit becomes the trigger and the mouth a solid collider, so
  // exactly one of the two is a trigger in each case.
  bool moverIsTrigger;
  // Needs kinematicBody as well. Without a body there is nothing to give the velocity to, and no
  // Mover is added either, so the fruit would stay at x = -3.
  bool byVelocity;
};
void PrintTo(const MovedCase& c, std::ostream* os) {
  *os << c.what;
}

// Parameterised tests need a fixture of their own, so the log is emptied here as in Contacts.
class MovedByTransform : public ::testing::TestWithParam<MovedCase> {
  void SetUp() override { g_log.clear(); }
};

// The mouth reaches from x = -0.5 to 0.5 and the fruit has radius 0.2, so they overlap while the
// fruit is between -0.7 and 0.7. Starting at -3 with speed 3, it enters at about 0.77 s and leaves
// at about 1.23 s.
TEST_P(MovedByTransform, MeetsTheTriggerOnceOnTheWayInAndOnceOnTheWayOut) {
  MovedCase c = GetParam();
  HeadlessGame g = MakeGame([c](Engine& e) {
    Collider::Box(Obj(e, "Mouth", {0, 0}), {1, 1}, {}, !c.moverIsTrigger);
    GameObject* fruit = Obj(e, "Fruit", {-3, 0});
    Collider::Circle(fruit, 0.2f, {}, c.moverIsTrigger);
    if (c.kinematicBody) {
      auto* rb = fruit->AddComponent<Rigidbody>();
      rb->SetKinematic(true);
      if (c.byVelocity) rb->SetVelocity({3, 0});
    }
    if (!c.byVelocity) fruit->AddComponent<Mover>(Vec2{3, 0});
  });
  g.Start();
  g.RunSeconds(0.6);  // at x = -1.2: not yet there
  EXPECT_TRUE(g_log.empty()) << c.what;
  // After 1.1 s in all the fruit is at x = 0.3, past the middle and still overlapping, so no exit
  // may be in the log yet.
  g.RunSeconds(0.5);  // inside
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"Mouth.TriggerEnter(Fruit)", "Fruit.TriggerEnter(Mouth)"}))
      << c.what;
  g.RunSeconds(1.0);  // through and out
  EXPECT_EQ(Count("Mouth.TriggerEnter(Fruit)"), 1) << c.what;
  EXPECT_EQ(Count("Fruit.TriggerExit(Mouth)"), 1) << c.what;
  // Two entries and two exits: with the counts above, this rules out repeats and stray notices to
  // either side.
  EXPECT_EQ(g_log.size(), 4u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MovedByTransform,
    ::testing::Values(MovedCase{"collider without a body", false, false, false},
                      MovedCase{"kinematic body moved by transform", true, false, false},
                      MovedCase{"kinematic body moved by velocity", true, false, true},
                      MovedCase{"moving trigger onto a solid collider", false, true, false}));

TEST_F(Contacts, CollisionIsToldOnceWhileRestingWithTheNormalPointingAwayFromTheOther) {
  Recorder* ball = nullptr;
  HeadlessGame g = MakeGame([&](Engine& e) {
    Collider::Box(Obj(e, "Ground", {0, -1}), {10, 1});
    GameObject* b = Obj(e, "Ball", {0, 1});
    ball = b->GetComponent<Recorder>();
    b->AddComponent<Rigidbody>();
    Collider::Box(b, {0.5f, 0.5f});
  });
  g.Start();
  g.RunSeconds(3);  // lands and rests
  // Comparing the whole log shows that resting for many steps neither repeats the entry nor makes
  // the contact flicker off and on.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Ground.CollisionEnter(Ball)",
                                             "Ball.CollisionEnter(Ground)"}));
  // Seen from the ball the normal points up, from the ground towards the ball.
  EXPECT_NEAR(ball->lastNormal.y, 1, 1e-3);
  // The ground's top is at -1 + 0.5 = -0.5 and the ball's half height is 0.25, so it rests at
  // -0.25.
  EXPECT_NEAR(g.Find("Ball")->position().y, -0.25f, 0.03f);
  // Moved away by code: the contact ends.
  g.Find("Ball")->localPosition.y = 3;
  g.RunFrames(2);
  EXPECT_EQ(Count("Ball.CollisionExit(Ground)"), 1);
}

TEST_F(Contacts, EveryNewEntryIsToldAgainAndSimultaneousEntriesFollowCreationOrder) {
  HeadlessGame g = MakeGame([](Engine& e) {
    Collider::Box(Obj(e, "Zone", {0, 0}), {6, 0.5f}, {}, true);
    for (const char* n : {"B1", "B2"}) {
      // B1 is created first but stands on the right, so an order taken from positions, left to
      // right, would put B2 first and fail the check.
      GameObject* b = Obj(e, n, {n[1] == '1' ? 1.f : -1.f, 2});
      b->AddComponent<Rigidbody>();
      Collider::Circle(b, 0.2f);
    }
  });
  g.Start();
  g.RunSeconds(1.5);
  // Stops the test here if lines are missing, since the range of four below would otherwise run
  // past the end of the log.
  ASSERT_GE(g_log.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 4),
            (std::vector<std::string>{"Zone.TriggerEnter(B1)", "B1.TriggerEnter(Zone)",
                                      "Zone.TriggerEnter(B2)", "B2.TriggerEnter(Zone)"}));
  // Put back above the zone: a second pass is a second entry.
  for (const char* n : {"B1", "B2"}) {
    g.Find(n)->localPosition.y = 2;
    // Moving the object leaves the speed of its fall in place; clearing it makes the second pass
    // like the first.
    g.Find(n)->GetComponent<Rigidbody>()->SetVelocity({0, 0});
  }
  g.RunSeconds(1.5);
  EXPECT_EQ(Count("Zone.TriggerEnter(B1)"), 2);
  EXPECT_EQ(Count("B2.TriggerEnter(Zone)"), 2);
  EXPECT_EQ(Count("B2.TriggerExit(Zone)"), 2);
}

TEST_F(Contacts, SwitchingOffEndsContactsAtOnceAndSwitchingOnMeetsAgain) {
  HeadlessGame g = MakeGame([](Engine& e) {
    Collider::Box(Obj(e, "Zone", {0, 0}), {2, 2}, {}, true);
    GameObject* body = Obj(e, "Body", {0, 0});
    // Without gravity the body stays inside the zone, so the notices that follow come from the
    // switching alone.
    body->AddComponent<Rigidbody>()->SetGravityScale(0);
    Collider::Box(body, {0.5f, 0.5f});
  });
  g.Start();
  g.RunFrames(3);
  ASSERT_EQ(g_log.size(), 2u);
  g_log.clear();
  Collider* c = g.Find("Body")->GetComponent<Collider>();
  c->SetEnabled(false);
  // No frame has run since the collider was switched off, so the exits must be sent from within
  // that call. The Recorder on the body is still active, so both sides are told.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Zone.TriggerExit(Body)", "Body.TriggerExit(Zone)"}));
  g.RunSeconds(0.5);
  EXPECT_EQ(g_log.size(), 2u);  // nothing while switched off
  c->SetEnabled(true);
  // Switching on does not tell at once as switching off does; the test gives the physics a few
  // frames to find the overlap again.
  g.RunFrames(3);
  EXPECT_EQ(Count("Zone.TriggerEnter(Body)"), 1);
  g_log.clear();
  // A deactivated object: the other side hears of it at once.
  GameObject* body = g.Find("Body");
  body->SetActive(false);
  // The body's own Recorder went inactive with its object, so the zone is the one side left to be
  // told.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Zone.TriggerExit(Body)"}));
  g.RunSeconds(0.5);
  EXPECT_EQ(g_log.size(), 1u);
  // A destroyed object: told when it goes at the end of the frame.
  body->SetActive(true);
  g.RunFrames(3);
  g_log.clear();
  g.engine().Destroy(body);
  // The object goes at the end of this frame, so the body pointer must not be used after this
  // line.
  g.RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Zone.TriggerExit(Body)"}));
}

TEST_F(Contacts, SwitchingBetweenKinematicAndDynamicInsideATriggerTellsNothingNew) {
  Rigidbody* rb = nullptr;
  HeadlessGame g = MakeGame([&](Engine& e) {
    Collider::Box(Obj(e, "Zone", {0, 0}), {3, 3}, {}, true);
    GameObject* body = Obj(e, "Body", {0, 0});
    rb = body->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    Collider::Box(body, {0.5f, 0.5f});
  });
  g.Start();
  g.RunFrames(3);
  ASSERT_EQ(g_log.size(), 2u);
  rb->SetKinematic(false);
  // Set before the next frame runs, so the body, now dynamic, does not begin to fall out of the
  // zone.
  rb->SetGravityScale(0);
  g.RunFrames(6);
  rb->SetKinematic(true);
  g.RunFrames(6);
  // Still the two entry lines from the start: neither switch may end the contact and begin it
  // anew.
  EXPECT_EQ(g_log.size(), 2u);
}

// The bone is 2 away. The jumper's own box reaches 0.25 and cannot touch it, while the circle of
// 2.5 on the child does. The notice goes to the object that holds the body, but the bone is told
// of the object that holds the collider. The circle also overlaps the jumper's own box, which
// gives no notice because both belong to one body.
TEST_F(Contacts, AColliderOnAChildOfABodyTellsTheBodysObject) {
  HeadlessGame g = MakeGame([](Engine& e) {
    Collider::Circle(Obj(e, "Koska", {2, 0}), 0.2f, {}, true);
    GameObject* jumper = Obj(e, "Pudla", {0, 0});
    jumper->AddComponent<Rigidbody>()->SetGravityScale(0);
    Collider::Box(jumper, {0.5f, 0.5f});
    GameObject* magnet = e.CreateObject("MagnetColl", jumper);
    Collider::Circle(magnet, 2.5f, {}, true);
  });
  g.Start();
  g.RunFrames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Koska.TriggerEnter(MagnetColl)",
                                             "Pudla.TriggerEnter(Koska)"}));
}

TEST_F(Contacts, ScreenControlsInFrontOfThePlayPlaneOrOnTheUiLayerAreNotMet) {
  HeadlessGame g = MakeGame([](Engine& e) {
    GameObject* button = Obj(e, "PauzaDugme", {0, 0});
    // The button is kept out by its depth alone and the panel below by its layer alone, so the two
    // rules are tested apart.
    button->localPosition.z = -2;
    Collider::Box(button, {4, 0.5f});
    GameObject* panel = Obj(e, "Panel", {0, -1});
    panel->layer = kUiLayer;
    Collider::Box(panel, {4, 0.5f});
    GameObject* ball = Obj(e, "Ball", {0, 1});
    ball->AddComponent<Rigidbody>();
    Collider::Circle(ball, 0.2f);
  });
  g.Start();
  g.RunSeconds(1.5);
  EXPECT_TRUE(g_log.empty());
  // An empty log would not show a ball that was stopped silently; passing below both boxes does.
  EXPECT_LT(g.Find("Ball")->position().y, -3);
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOtherAndMeetAgainWhenAllowed) {
  constexpr int kBalls = 8, kFloor = 9, kOther = 10, kMagnet = 11, kBones = 12;
  HeadlessGame g = MakeGame([](Engine& e) {
    // One call covers both directions, as the checks after Start show by asking with the layers
    // swapped.
    Physics::IgnoreLayerCollision(kBalls, kFloor);
    // A magnet-like trigger that meets one layer only.
    for (int l = 0; l < 32; ++l) Physics::IgnoreLayerCollision(kMagnet, l, l != kBones);
    GameObject* floor = Obj(e, "Floor", {0, -1});
    floor->layer = kFloor;
    Collider::Box(floor, {8, 0.5f});
    GameObject* zone = Obj(e, "Zone", {0, 0.5f});
    zone->layer = kFloor;
    Collider::Box(zone, {8, 0.5f}, {}, true);
    GameObject* magnet = Obj(e, "Magnet", {0, 4});
    magnet->layer = kMagnet;
    Collider::Circle(magnet, 1.5f, {}, true);
    auto ball = [&](const char* name, float x, int layer) {
      GameObject* b = Obj(e, name, {x, 4});
      b->layer = layer;
      b->AddComponent<Rigidbody>();
      Collider::Circle(b, 0.25f);
    };
    // The three balls fall side by side: one on the layer that ignores the floor's, one on a layer
    // with no rule against the floor, and one that starts inside the magnet on the single layer it
    // meets.
    ball("Ghost", -2.5f, kBalls);
    ball("Stone", 2.5f, kOther);
    ball("Bone", 0.f, kBones);
  });
  g.Start();
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kBalls, kFloor));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloor, kBalls));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kOther, kFloor));
  g.RunSeconds(1.5);
  // Searches for the name anywhere in a line, so it catches notices to the object and notices
  // about it. "Ghost" would also match "Ghost2", so this has to be used before that object exists.
  auto logged = [](const std::string& who) {
    return std::count_if(g_log.begin(), g_log.end(),
                         [&](const std::string& l) { return l.find(who) != std::string::npos; });
  };
  EXPECT_EQ(logged("Ghost"), 0) << "an ignored layer met the floor or the zone: "
                                << testing::PrintToString(g_log);
  EXPECT_LT(g.Find("Ghost")->position().y, -2);
  EXPECT_EQ(Count("Stone.TriggerEnter(Zone)"), 1);
  EXPECT_EQ(Count("Stone.CollisionEnter(Floor)"), 1);
  // The floor's top is at -0.75 and the ball's radius is 0.25, so the stone rests at about -0.5.
  EXPECT_GT(g.Find("Stone")->position().y, -1);
  EXPECT_EQ(Count("Bone.TriggerEnter(Magnet)"), 1);
  EXPECT_EQ(Count("Stone.TriggerEnter(Magnet)"), 0);
  // Allowed again, the layers meet: a new ghost lands on the floor.
  Physics::IgnoreLayerCollision(kBalls, kFloor, false);
  // Made while the game is running, not by the scene callback. At x = -3.5 it is still above the
  // floor, which ends at -4.
  GameObject* ghost2 = Obj(Engine::Get(), "Ghost2", {-3.5f, 3});
  ghost2->layer = kBalls;
  ghost2->AddComponent<Rigidbody>();
  Collider::Circle(ghost2, 0.25f);
  g.RunSeconds(1.5);
  EXPECT_EQ(Count("Ghost2.CollisionEnter(Floor)"), 1);
  EXPECT_GT(ghost2->position().y, -1);
}

// The kind of contact handling the games do: a jumper that bounces off platform-top triggers
// by setting its velocity, a character kicked back from the walls it hits.
class Bouncer : public Behaviour {
 public:
  VURBLE_COMPONENT(Bouncer)
  void OnTriggerEnter(Collider& o) override {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    // Reacts just to entries on the way down, so a jumper that comes up through a platform is not
    // thrown again.
    if (o.gameObject()->name == "PlatformaDete" && rb->velocity().y < 0) {
      rb->SetVelocity({rb->velocity().x, 13.7f});
      ++bounces;
    }
  }
  void OnCollisionEnter(const Collision& c) override {
    walls += c.other->name + " ";
    // The push points away from the wall, chosen by its name: to the right from "levo", to the
    // left from any other.
    gameObject()->GetComponent<Rigidbody>()->AddImpulse({c.other->name == "levo" ? 3.f : -3.f, 0});
  }
  // Sampled at the fixed step, so a brief dip between two checks of the test is still seen.
  void FixedUpdate() override { lowest = std::min(lowest, gameObject()->position().y); }
  int bounces = 0;
  std::string walls;
  // Starts above any height in use, so the first sample replaces it.
  float lowest = 1e9f;
};

TEST_F(Contacts, AJumperBouncesOnAPlatformTopByItsVelocity) {
  Bouncer* b = nullptr;
  HeadlessGame g = MakeGame([&](Engine& e) {
    Physics::SetGravity({0, -20, 0});
    Collider::Box(e.CreateObject("PlatformaDete"), {1.2f, 0.2f}, {}, true);
    GameObject* jumper = e.CreateObject("Pudla");
    jumper->localPosition = {0, 3, 0};
    jumper->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    Collider::Box(jumper, {0.5f, 0.5f});
    b = jumper->AddComponent<Bouncer>();
  });
  g.Start();
  g.RunSeconds(4);
  // The first fall takes about 0.5 s and each flight after it 2 * 13.7 / 20 = 1.37 s, so the
  // bounces come at about 0.5 s, 1.9 s and 3.3 s, and a fourth would be after the 4 s.
  EXPECT_GE(b->bounces, 3);
  EXPECT_GT(b->lowest, -0.5f);  // never fell through
}

TEST_F(Contacts, ACharacterKickedBackFromEachWallItHitsGoesToAndFro) {
  Bouncer* b = nullptr;
  HeadlessGame g = MakeGame([&](Engine& e) {
    for (float x : {-2.4f, 2.4f}) {
      // Bouncer picks the direction of its push by these names, so they must match the side each
      // wall is on.
      GameObject* wall = e.CreateObject(x < 0 ? "levo" : "desno");
      wall->localPosition = {x, 0, 0};
      Collider::Box(wall, {0.4f, 20});
    }
    GameObject* fish = e.CreateObject("Riba");
    auto* rb = fish->AddComponent<Rigidbody>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* cap = fish->AddComponent<Collider>();
    cap->shape = ShapeKind::Capsule;
    cap->size = {0.5f, 0.8f};
    b = fish->AddComponent<Bouncer>();
    rb->AddImpulse({3, 0});
  });
  g.Start();
  g.RunSeconds(4.2);  // walls met at about 0.65 s, 1.95 s and 3.25 s
  // The walls' inner faces are at 2.2 and the fish is 0.25 wide on each side, so it turns at 1.95.
  // The first leg takes 1.95 / 3 = 0.65 s and each full crossing 3.9 / 3 = 1.3 s; a fourth wall
  // would come at 4.55 s.
  EXPECT_EQ(b->walls, "desno levo desno ");
  // The push of 3 gives a speed of 3 if the collision has already taken away the incoming speed
  // when the notice arrives. Were it still there, the push would just cancel it and leave the fish
  // standing.
  EXPECT_NEAR(std::abs(g.Find("Riba")->GetComponent<Rigidbody>()->velocity().x), 3, 1e-3);
}

}  // namespace
