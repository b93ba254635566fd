// The engine's object model, lifecycle, routines, messages and scenes, driven headless.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "tests/testkit/HeadlessGame.h"

using namespace vurble;
using testkit::HeadlessGame;

namespace {

// Each test builds a small scene in a lambda, runs it headless and checks the outcome. Probe
// reports its callbacks through Trace into the vector behind g_trace, so the lifecycle and message
// tests compare whole event sequences. Timer's routines note when they ended in fired instead. The
// last tests work on statics: seeded draws must repeat, and a new Engine must put changed statics
// back to their start values.
std::vector<std::string>* g_trace = nullptr;
// Outside a Fixture test g_trace is null and the text is dropped, so a Probe can exist without a
// trace to write to.
void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

class Probe : public Behaviour {
 public:
  VURBLE_COMPONENT(Probe)
  std::string tag;
  // Handlers are registered in the constructor, one taking text and one taking an int, so the
  // tests can see a payload converted to the kind the handler asks for.
  explicit Probe(std::string t) : tag(std::move(t)) {
    On("Ping", [this](const std::string& s) { Trace(tag + ".Ping(" + s + ")"); });
    On("Count", [this](int n) { Trace(tag + ".Count(" + std::to_string(n) + ")"); });
  }
  void Awake() override { Trace(tag + ".Awake"); }
  void OnEnable() override { Trace(tag + ".OnEnable"); }
  void Start() override { Trace(tag + ".Start"); }
  void Update() override {
    // Only the first update is traced. The flag stays set through disabling and enabling, so later
    // frames add no Update lines and the expected lists don't depend on the frame count.
    if (!updated_) Trace(tag + ".Update");
    updated_ = true;
  }
  void OnDisable() override { Trace(tag + ".OnDisable"); }
  void OnDestroy() override { Trace(tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { Trace(tag + (p ? ".Paused" : ".Resumed")); }

 private:
  bool updated_ = false;
};

class Timer : public Behaviour {
 public:
  VURBLE_COMPONENT(Timer)
  std::vector<double> fired;
  Routine After(double s) {
    co_await Wait(s);
    fired.push_back(Engine::Get().time);
  }
  // Stores the time negated, so one vector can hold both kinds of wait: -1.0 is a real-time end,
  // 0.5 a game-time end.
  Routine AfterReal(double s) {
    co_await WaitReal(s);
    fired.push_back(-Engine::Get().realtimeSinceStartup);
  }
};

struct Fixture : ::testing::Test {
  std::vector<std::string> trace;
  void SetUp() override { g_trace = &trace; }
  // The vector dies with the fixture, so the global pointer is cleared before it could dangle.
  void TearDown() override { g_trace = nullptr; }
};

using EngineTest = Fixture;

TEST_F(EngineTest, LifecycleRunsInOrderAndDestructionAtFrameEnd) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Test", [](Engine& e) {
      auto* a = e.CreateObject("A");
      a->AddComponent<Probe>("a");
      auto* b = e.CreateObject("B", a);
      b->AddComponent<Probe>("b");
      auto* off = e.CreateObject("Off");
      off->AddComponent<Probe>("off");
      // Switched off while the scene is still being built, before the Awake pass, so no "off" line
      // shows up until the object is activated later.
      off->SetActive(false);
    });
  });
  g.Start();
  // Awake and OnEnable of every object once the scene is built, then Start before the first frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g.RunFrames(1);
  // Skips the four Awake and OnEnable lines already checked. Starts for all objects come before
  // the first Update, and the "not paused" notice follows the updates.
  EXPECT_EQ(std::vector<std::string>(trace.begin() + 4, trace.end()),
            (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Resumed",
                                      "b.Resumed"}));
  trace.clear();
  // An inactive object wakes when it is first switched on.
  g.engine().FindIncludingInactive("Off")->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
  trace.clear();
  GameObject* a = g.Find("A");
  Ref<GameObject> refB = g.Find("B");
  // Switching off the parent disables the child too, parent first. Destruction further down runs
  // the other way: the child's OnDisable and OnDestroy both come before the parent's.
  a->SetActive(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  EXPECT_EQ(g.Find("B"), nullptr);  // inactive objects are not found
  a->SetActive(true);
  g.RunFrames(1);
  // Switching A back on and running a frame may add lines that are not under test; clearing here
  // leaves only the destruction in the trace.
  trace.clear();
  g.engine().Destroy(a);
  EXPECT_TRUE(refB);  // still there until the frame ends
  g.RunFrames(1);
  EXPECT_FALSE(refB);  // a reference to a destroyed object reads as missing
  EXPECT_EQ(trace,
            (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, MessagesByNameReachEveryBehaviourAndUnansweredOnesAreIgnored) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Test", [](Engine& e) {
      auto* a = e.CreateObject("Komunikacija");
      a->AddComponent<Probe>("p1");
      a->AddComponent<Probe>("p2");
    });
  });
  g.Start();
  trace.clear();
  // Both probes sit on one object and answer in the order they were added, each message reaching
  // both before the next is sent.
  g.engine().SendMessage("Komunikacija", "Ping", "x");
  g.engine().SendMessage("Komunikacija", "Count", 7);
  g.engine().SendMessage("Komunikacija", "Count", "12");  // a number sent as text
  g.engine().SendMessage("Komunikacija", "Nobody");
  g.engine().SendMessage("Missing", "Ping");
  EXPECT_EQ(trace, (std::vector<std::string>{"p1.Ping(x)", "p2.Ping(x)", "p1.Count(7)",
                                             "p2.Count(7)", "p1.Count(12)", "p2.Count(12)"}));
  EXPECT_TRUE(g.LogContains("Nobody has no receiver on Komunikacija"));
}

TEST(Routines, WaitOnGameTimeFreezeAtTimeScaleZeroAndStopByName) {
  // Null until g.Start() runs the scene lambda. It is declared before g because the lambda holds a
  // reference to it.
  Timer* t = nullptr;
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "Test", [&](Engine& e) { t = e.CreateObject("T")->AddComponent<Timer>(); });
  });
  g.Start();
  t->StartRoutine("a", t->After(0.5));
  t->StartRoutine("b", t->After(0.5));
  t->StartRoutine("b", t->After(0.6));
  t->StartRoutine("real", t->AfterReal(1.0));
  t->StopRoutine("b");  // every instance of the name
  EXPECT_FALSE(t->IsRoutineRunning("b"));
  // Game time reaches 0.25, then stands still for 2 real seconds, in which only the 1.0 real-time
  // wait ends. The next 0.3 bring game time to 0.55, past the 0.5 that "a" waits for. Each end may
  // be up to one 1/60 frame late.
  g.RunSeconds(0.25);
  g.engine().timeScale = 0;
  g.RunSeconds(2);
  ASSERT_EQ(t->fired.size(), 1u);  // only the real-time wait went on
  EXPECT_NEAR(t->fired[0], -1.0, 1.0 / 60 + 1e-6);
  g.engine().timeScale = 1;
  g.RunSeconds(0.3);
  ASSERT_EQ(t->fired.size(), 2u);
  EXPECT_NEAR(t->fired[1], 0.5, 1.0 / 60 + 1e-6);
}

TEST(Routines, DeactivatingTheObjectStopsItsRoutines) {
  Timer* t = nullptr;
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "Test", [&](Engine& e) { t = e.CreateObject("T")->AddComponent<Timer>(); });
  });
  g.Start();
  t->StartRoutine("a", t->After(0.1));
  // Off and on again within one frame is enough to end the routine: switching on doesn't resume
  // it, so nothing has fired after 0.5 s, well past the 0.1 wait.
  t->gameObject()->SetActive(false);
  t->gameObject()->SetActive(true);
  g.RunSeconds(0.5);
  EXPECT_TRUE(t->fired.empty());
  t->StartRoutine("a", t->After(0.1));
  g.engine().Destroy(t->gameObject());
  g.RunSeconds(0.5);  // destroyed with its routine, nothing dangles
}

TEST(Scenes, LoadingDestroysAllButSurvivorsAndCopiesAreNamedClone) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Start", [](Engine& e) {
      e.DontDestroyOnLoad(e.CreateObject("Hub"));
      e.CreateObject("Local");
    });
    e.RegisterScene(1, "Next", [](Engine& e) {
      e.Instantiate(Prefab{"Pole", [](GameObject& go) { go.tag = "Prepreka"; }}, {3, 0, 0});
    });
  });
  g.Start();
  g.engine().LoadScene(1);
  // The checks wait for one frame after LoadScene, when the old scene is gone and the new one is
  // built.
  g.RunFrames(1);
  EXPECT_EQ(g.engine().currentScene(), 1);
  EXPECT_NE(g.Find("Hub"), nullptr);
  EXPECT_EQ(g.Find("Local"), nullptr);
  ASSERT_NE(g.Find("Pole(Clone)"), nullptr);
  EXPECT_EQ(g.engine().FindWithTag("Prepreka")->position().x, 3);
  g.engine().LoadScene(7);  // not in the build: logged, nothing happens
  EXPECT_TRUE(g.LogContains("Scene with build index 7 couldn't be loaded"));
  EXPECT_EQ(g.engine().currentScene(), 1);
}

TEST(HitTest, RayThroughThePointerNamesTheNearestColliderWithinLength) {
  HeadlessGame g({"--screen", "720x1280"}, [](Engine& e) {
    e.RegisterScene(0, "Test", [](Engine& e) {
      auto* cam = e.CreateObject("Cam");
      cam->AddComponent<Camera>();
      cam->localPosition = {0, 0, -10};
      auto* back = e.CreateObject("Back");
      back->localPosition = {0, 0, 5};
      Collider::Box(back, {20, 20});
      auto* btn = e.CreateObject("PlayDugme");
      btn->localPosition = {1, 2, 0};
      Collider::Circle(btn, 0.5f);
      auto* far = e.CreateObject("Far");
      far->localPosition = {-2, -3, 40};
      Collider::Box(far, {1, 1});
    });
  });
  g.Start();
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // WorldToScreen and the ray cast undo each other, so no pixel values are needed. (1.2, 2.1) is
  // about 0.22 from the button's centre at (1, 2), inside its radius of 0.5; (-1, 1) is over 2
  // away and falls through to Back.
  EXPECT_EQ(RaycastFunct(cam, cam->WorldToScreen({1.2f, 2.1f})), "PlayDugme");
  EXPECT_EQ(RaycastFunct(cam, cam->WorldToScreen({-1, 1})), "Back");
  // Far is on this ray too, but at z 40 behind Back at z 5. It is named only once Back is inactive
  // and the length reaches that deep.
  EXPECT_EQ(RaycastFunct(cam, cam->WorldToScreen({-2, -3})), "Back");
  EXPECT_EQ(RaycastFunct(cam, cam->WorldToScreen({-2, -3}), 10), "");  // Back lies 14 away
  g.Find("Back")->SetActive(false);
  EXPECT_EQ(RaycastFunct(cam, cam->WorldToScreen({-2, -3}), 60), "Far");
}

TEST(Randomness, SeededDrawsRepeatAndKeepTheirBounds) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 3));
  Random::Seed(42);
  bool saw[3] = {};
  for (int i = 0; i < 100; ++i) {
    int v = Random::Range(0, 3);
    EXPECT_EQ(v, first[static_cast<size_t>(i)]);
    // Must stay an ASSERT ahead of the next line: it leaves the test on a bad draw, which would
    // otherwise index outside saw.
    ASSERT_TRUE(v >= 0 && v < 3);
    saw[v] = true;
  }
  EXPECT_TRUE(saw[0] && saw[1] && saw[2]);
  // The int range leaves out its upper end, so (5, 5) is empty and gives the lower bound. The
  // float range below may return both ends.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(-1.f, 1.f);
    ASSERT_TRUE(f >= -1.f && f <= 1.f);
  }
}

int g_runState = 0;
// The constant exists for its initialiser, which registers the reset during static initialisation,
// before a test makes an engine.
[[maybe_unused]] const bool kTestReset = StaticReset::Add("test", [] { g_runState = 0; });

// What one engine changed in the statics of the run is back at its start value in the next.
TEST(RunState, EveryNewEngineStartsFromTheStartValues) {
  const std::string root = Paths::Root();
  std::vector<std::string> layers;
  int firstDraw = 0;
  {
    // The scopes make the first engine end before the second begins. The draw and the layer list
    // are taken before anything is changed, so they hold the start values that the second engine
    // must show again.
    Engine first;
    firstDraw = Random::Range(0, 1000000);
    layers = SortingLayers::All();
    g_runState = 7;
    Paths::SetRoot("/nowhere");
    SortingLayers::Order("Novi");
    Material::Get("Zajednicki")->color = {1, 0, 0, 1};
  }
  {
    Engine second;
    EXPECT_EQ(Random::Range(0, 1000000), firstDraw);
    EXPECT_EQ(g_runState, 0);
    EXPECT_EQ(Paths::Root(), root);
    EXPECT_EQ(SortingLayers::All(), layers);
    EXPECT_EQ(Material::Get("Zajednicki")->color, Color{});  // a fresh one, not the red one
  }
  // Checks that each of these resets is registered at all, including Font, whose state the test
  // doesn't touch; the name is printed for one that is missing.
  for (const char* name : {"test", "Paths", "SortingLayers", "Material", "Font", "Random"})
    EXPECT_NE(std::ranges::count(StaticReset::Names(), std::string(name)), 0) << name;
}

}  // namespace
