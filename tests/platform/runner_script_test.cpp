// The runner's scripts and command line: errors stop the run before it starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Input.h"
#include "platform/core/Store.h"
#include "platform/runner/Script.h"
#include "tests/testkit/HeadlessGame.h"

using namespace vurble;
using testkit::HeadlessGame;

namespace {

void Scene(Engine& e) {
  e.RegisterScene(0, "Test", [](Engine& e) {
    auto* cam = e.CreateObject("Cam");
    cam->AddComponent<Camera>();
    cam->localPosition = {0, 0, -10};
    auto* b = e.CreateObject("ContinueDugme");
    // With the camera at its defaults, 10 units fill the 1280 px height, so a unit is 128 px and
    // this object is centred at x = 360 + 128 = 488 and y = 640 - 256 = 384 from the bottom. The
    // tap on @ContinueDugme is expected there, so moving it changes that test.
    b->localPosition = {1, -2, 0};
    Collider::Box(b, {1, 1});
  });
}

// Turns polled input into an ordered list of strings, so one comparison checks what arrived and in
// which order. Positions are cut to whole pixels.
class Recorder : public Behaviour {
 public:
  VURBLE_COMPONENT(Recorder)
  std::vector<std::string> events;
  void Update() override {
    auto p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0))
      events.push_back("down " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    if (Input::GetMouseButtonUp(0)) events.push_back("up");
    if (Input::GetKeyDown(Key::Back)) events.push_back("back");
    if (Input::GetKeyDown('q')) events.push_back("Q");
    // This tests a level, not an edge: each frame above 1.7 adds an entry, and the expected list
    // allows just one.
    if (Input::acceleration().x > 1.7f) events.push_back("shake");
  }
};

TEST(Script, MalformedLinesNameTheFileLineAndFault) {
  HeadlessGame g({}, Scene);
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"0.5 tap 10\n", "s:1: expects a pixel position"},
      {"# comment\nabc tap 1 2\n", "s:2: 'abc' is not a time"},
      {"1 quit\n0.5 dump\n", "s:2: time 0.5 comes before"},
      {"1 jump\n", "s:1: unknown command 'jump'"},
      {"1 key nosuchkey\n", "s:1: unknown key 'nosuchkey'"},
      {"1 tilt much\n", "s:1: expects an acceleration"},
      {"1 native Komunikacija\n", "s:1: expects an object"},
      {"2\n", "s:1: a command is missing"},
  };
  for (auto& c : cases) {
    auto p = ParseScript(c.text, "s");
    EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << " -> " << p.error;
    // One bad line discards the whole script: "1 quit" is valid, yet it is dropped with the "0.5
    // dump" after it.
    EXPECT_TRUE(p.lines.empty());
  }
  // Comments and blank lines yield no entry, so four lines of text give three commands. No engine
  // exists here, so @ContinueDugme is accepted without being looked up.
  auto ok = ParseScript("0 tap 1 2  # trailing comment\n\n0.5 tap @ContinueDugme\n1 key Q\n", "s");
  EXPECT_TRUE(ok.error.empty()) << ok.error;
  EXPECT_EQ(ok.lines.size(), 3u);
}

TEST(Script, ABadScriptFileExitsWithCode2) {
  std::string dir = testkit::MakeTempDir();
  std::string path = dir + "/bad.script";
  std::ofstream(path) << "0.5 tap 1 2\n1.0 wobble\n";
  Runner r({"--headless", "--data-dir", dir, "--script", path}, Scene);
  EXPECT_EQ(r.Init(), 2);
  EXPECT_NE(r.error().find("bad.script:2: unknown command 'wobble'"), std::string::npos);
  Runner r2({"--headless", "--frobnicate"}, Scene);
  EXPECT_EQ(r2.Init(), 2);
  EXPECT_NE(r2.error().find("unknown option '--frobnicate'"), std::string::npos);
}

TEST(Script, InputCommandsReachBehavioursOnTheirFrames) {
  Recorder* rec = nullptr;
  HeadlessGame g({}, [&](Engine& e) {
    Scene(e);
    // Scene 0 is registered a second time and must keep the first builder's objects: the tap needs
    // ContinueDugme, and the recorder must live beside it.
    e.RegisterScene(0, "Test",
                    [&](Engine& e) { rec = e.CreateObject("Rec")->AddComponent<Recorder>(); });
  });
  g.Start();
  g.RunScript(
      "0.1 tap 100 200\n"
      "0.2 tap @ContinueDugme\n"
      "0.3 tap @NoSuchObject\n"
      "0.4 key back\n0.4 key q\n0.5 shake\n0.6 dump\n0.7 quit\n");
  // y is flipped: the script counts from the top, the engine from the bottom.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down 100,1080", "up", "down 488,384", "up",
                                                   "back", "Q", "shake"}));
  // A tap without a target is logged and adds no event, and the later commands still run.
  EXPECT_TRUE(g.LogContains("no active object named NoSuchObject"));
  EXPECT_TRUE(g.LogContains("dump scene 0"));
  EXPECT_TRUE(g.LogContains("  ContinueDugme") || g.LogContains("ContinueDugme"));
  EXPECT_TRUE(g.LogContains("Rec [Recorder]"));
  // The clock ends one 1/60 s frame past the quit at 0.7.
  EXPECT_NEAR(g.now(), 0.7 + 1.0 / 60, 1e-6);
}

TEST(Runner, PrintStoreListsKeysSortedWithKinds) {
  std::string dir = testkit::MakeTempDir();
  Store::Open(dir + "/settings.db");
  Store::SetString("jezik", "Srpski");
  Store::SetInt("Sesija", 2);
  Store::Close();
  std::string cmd = std::string(VURBLE_SOURCE_ROOT) + "/build";  // unused; run in-process instead
  // Capture has to begin before Init, which itself prints the listing.
  testing::internal::CaptureStdout();
  Runner r({"--data-dir", dir, "--print-store"}, Scene);
  EXPECT_EQ(r.Init(), 1);
  std::string out = testing::internal::GetCapturedStdout();
  // Upper case sorts before lower case, so Sesija comes first although jezik was stored first.
  EXPECT_EQ(out, "Sesija\tint\t2\njezik\tstring\tSrpski\n");
}

}  // namespace
