// Handlers that change the objects while the engine walks them: a destroy or disable handler
// adding components, re-parenting, making and destroying objects; an update making objects.
// The walk defers such changes to its end (run under the address sanitizer, the undeferred
// engine reads freed memory here).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/HelperPrograms.h"
#include "platform/core/Log.h"
#include "tests/testkit/HeadlessGame.h"

using namespace vurble;
using testkit::HeadlessGame;

namespace {

std::vector<std::string> g_trace;

class Hook : public Behaviour {
 public:
  VURBLE_COMPONENT(Hook)
  explicit Hook(std::string t = "") : tag(std::move(t)) {}
  std::string tag;
  std::function<void(Hook&)> onDisable, onDestroy, onUpdate;
  void Awake() override { g_trace.push_back(tag + ".Awake"); }
  void Start() override { g_trace.push_back(tag + ".Start"); }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override {
    g_trace.push_back(tag + ".OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    g_trace.push_back(tag + ".OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
};

int Count(const std::string& s) {
  return static_cast<int>(std::count(g_trace.begin(), g_trace.end(), s));
}

struct Callbacks : ::testing::Test {
  HeadlessGame g{{}, [](Engine& e) { e.RegisterScene(0, "Prazna", [](Engine&) {}); }};
  void SetUp() override {
    g_trace.clear();
    g.Start();
  }
  Engine& e() { return g.engine(); }
  Hook* Make(const std::string& name, GameObject* parent = nullptr) {
    return e().CreateObject(name, parent)->AddComponent<Hook>(name);
  }
};

TEST_F(Callbacks, DestroyHandlersAddingComponentsDeferThemToTheEnd) {
  Hook* a = Make("A");
  for (int i = 0; i < 3; ++i) a->gameObject()->AddComponent<Hook>("A" + std::to_string(i));
  GameObject* live = Make("Live")->gameObject();
  a->onDisable = [](Hook& h) {
    for (int i = 0; i < 6; ++i) h.gameObject()->AddComponent<Hook>("late");  // grows the list
  };
  a->onDestroy = [live](Hook& h) {
    h.gameObject()->AddComponent<Hook>("late");
    Hook* n = live->AddComponent<Hook>("added");
    EXPECT_EQ(live->GetComponents<Hook>().size(), 1u);  // not yet: the walk is on
    n->onUpdate = [](Hook&) { g_trace.push_back("added.Update"); };
  };
  g.RunFrames(1);
  Ref<GameObject> ra = a->gameObject();
  g_trace.clear();
  e().Destroy(a->gameObject());
  g.RunFrames(1);
  EXPECT_FALSE(ra);
  for (const char* t : {"A", "A0", "A1", "A2"}) EXPECT_EQ(Count(std::string(t) + ".OnDestroy"), 1);
  EXPECT_EQ(Count("late.Awake"), 0);   // went with the object, never woken
  EXPECT_EQ(Count("added.Awake"), 1);  // attached when the destruction ended
  EXPECT_EQ(live->GetComponents<Hook>().size(), 2u);
  g.RunFrames(2);
  EXPECT_EQ(Count("added.Start"), 1);
  EXPECT_GE(Count("added.Update"), 1);
}

TEST_F(Callbacks, DestroyHandlersReparentingWaitAndNothingDangles) {
  GameObject* p = Make("P")->gameObject();
  Hook* c1 = Make("C1", p);
  GameObject* c2 = Make("C2", p)->gameObject();
  Make("C3", p);
  GameObject* live = Make("Live")->gameObject();
  GameObject* m = Make("M")->gameObject();
  c1->onDestroy = [=](Hook&) {
    c2->SetParent(live);  // a child being destroyed moved out: it still goes
    m->SetParent(p);      // a live object moved under one that goes: not moved
    EXPECT_EQ(c2->parent(), p);
  };
  g.RunFrames(1);
  Ref<GameObject> rp = p, rc2 = c2;
  e().Destroy(p);
  g.RunFrames(1);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc2);
  for (const char* t : {"P", "C1", "C2", "C3"}) EXPECT_EQ(Count(std::string(t) + ".OnDestroy"), 1);
  EXPECT_EQ(live->childCount(), 0);
  EXPECT_EQ(m->parent(), nullptr);
  EXPECT_EQ(Count("M.OnDestroy"), 0);
  EXPECT_EQ(g.LogCount("was dropped: destroyed meanwhile"), 2);
  g.RunFrames(1);
  EXPECT_EQ(e().Find("M"), m);
}

TEST_F(Callbacks, DestroyHandlersDestroyingAndMakingObjectsFinishInTheSameFrame) {
  Hook* a = Make("A");
  GameObject* sibling = Make("Sibling")->gameObject();
  GameObject* other = Make("Other")->gameObject();
  Hook* otherPart = other->AddComponent<Hook>("OtherPart");
  Hook* own = a->gameObject()->AddComponent<Hook>("Own");
  a->onDestroy = [=](Hook& h) {
    E().Destroy(sibling);
    E().Destroy(otherPart);
    E().Destroy(own);  // goes with its object anyway: once
    E().CreateObject("Orphan", h.gameObject())->AddComponent<Hook>("Orphan");  // goes too
    E().CreateObject("Heir")->AddComponent<Hook>("Heir");
  };
  sibling->GetComponent<Hook>()->onDestroy = [](Hook&) { E().Destroy(E().Find("A")); };
  g.RunFrames(1);
  Ref<GameObject> rs = sibling;
  e().Destroy(a->gameObject());
  g.RunFrames(1);
  EXPECT_FALSE(rs);
  EXPECT_EQ(Count("A.OnDestroy"), 1);
  EXPECT_EQ(Count("Own.OnDestroy"), 1);
  EXPECT_EQ(Count("Sibling.OnDestroy"), 1);
  EXPECT_EQ(Count("OtherPart.OnDestroy"), 1);
  EXPECT_EQ(other->GetComponents<Hook>().size(), 1u);
  EXPECT_EQ(Count("Orphan.Awake"), 0);
  EXPECT_EQ(e().FindIncludingInactive("Orphan"), nullptr);
  g.RunFrames(1);
  EXPECT_NE(e().Find("Heir"), nullptr);
  EXPECT_EQ(Count("Heir.Start"), 1);
}

TEST_F(Callbacks, UpdatesMakingAndDestroyingObjectsEveryFrame) {
  Hook* spawner = Make("Spawner");
  int n = 0;
  Ref<GameObject> last;
  spawner->onUpdate = [&](Hook&) {
    if (last) E().Destroy(last.get());
    // Many at once, so the engine's lists grow under the update loop.
    for (int i = 0; i < 40; ++i) {
      GameObject* go = E().CreateObject("S" + std::to_string(n));
      go->AddComponent<Hook>("S")->onUpdate = [](Hook&) { g_trace.push_back("S.Update"); };
      if (i == 0) last = go;
    }
    ++n;
  };
  g.RunFrames(6);
  EXPECT_EQ(Count("S.Awake"), 6 * 40);  // woken in the frame they were made
  EXPECT_EQ(Count("S.Start"), 5 * 40);  // started the next frame
  EXPECT_EQ(Count("S.OnDestroy"), 5);
  // Frame f updates the 39 kept of each earlier batch (the first of each goes the next frame,
  // before its update): 39 x (1 + 2 + 3 + 4 + 5).
  EXPECT_EQ(Count("S.Update"), 39 * 15);
}

TEST_F(Callbacks, ObjectsMovedOutOfOrIntoADestroyedParentBeforeTheFrameEnds) {
  GameObject* p = Make("P")->gameObject();
  GameObject* c = Make("C", p)->gameObject();
  GameObject* live = Make("Live")->gameObject();
  GameObject* m = Make("M")->gameObject();
  g.RunFrames(1);
  Ref<GameObject> rc = c, rm = m;
  e().Destroy(p);
  c->SetParent(live);  // marked with its parent: it still goes, and leaves Live
  m->SetParent(p);     // under an object that goes: goes with it
  g.RunFrames(1);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rm);
  EXPECT_EQ(live->childCount(), 0);
  EXPECT_EQ(Count("C.OnDestroy"), 1);
  EXPECT_EQ(Count("M.OnDestroy"), 1);
}

}  // namespace

namespace {

// A helper program that takes long (a notification daemon that hangs) holds up no caller: Start
// returns at once, the program is stopped at its time limit with a log line, and one that ends
// by itself is not.
TEST(HelperPrograms, ASlowProgramNeverHoldsUpTheCallerAndIsStoppedAtItsLimit) {
  std::vector<std::string> lines;
  int sink = vurble::Log::AddSink(
      [&](vurble::LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  {
    vurble::HelperPrograms helpers(0.3);
    helpers.Start({"sleep", "600"});  // were this waited for, the test would not end
    helpers.Start({"true"});
    helpers.Start({"no-such-program-anywhere"});
    for (int i = 0; i < 1000 && helpers.finished() < 3; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(helpers.finished(), 3);
    EXPECT_EQ(helpers.stopped(), 1);
    helpers.Start({"sleep", "600"});  // still running when the helpers go: stopped then
  }
  vurble::Log::RemoveSink(sink);
  int told = 0;
  for (auto& l : lines) told += l.find("helper program sleep did not finish") != std::string::npos;
  EXPECT_EQ(told, 1);
}

}  // namespace
