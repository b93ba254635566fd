#pragma once
// Shared helpers of the shell's tests: the whole game with stand-in scenes for the scenes that
// are not in the build, a test mini-game (scene 42) with the shared end and pause screens, and
// small waits on scene objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/GamesMenu.h"
#include "shell/Keys.h"
#include "shell/ShellScreens.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::shelltest {

inline constexpr int kTestGame = 42;

inline void BuildTestGame(Engine& e) {
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -10};
  cam->AddComponent<Camera>();
  GameObject* hud = e.CreateObject("TestHud");
  BuildEndScreen(e, {.kojaIgrica = 3});
  BuildPauseScreen(e, {.hud = hud});
  BuildCloseButton(e, {2.2f, 4.3f});
  GameObject* menu = e.CreateObject("TestMeni");
  menu->AddComponent<GamePlay>();
  menu->SetActive(false);
}

// The player's age has been given already, so a launch goes past the consent gate's age
// screen (the gate's own flow is the services' to test).
inline void AgeGiven() {
  if (!Store::HasKey(keys::UserAge)) Store::SetInt(keys::UserAge, 25);
}

// The whole game; scenes not in the build yet get an empty stand-in so flows can be followed.
inline void WholeGame(Engine& e) {
  AgeGiven();
  RegisterGameScenes(e);
  for (int i = 1; i <= 9; ++i)
    if (!e.HasScene(i))
      e.RegisterScene(i, "Zamena", [](Engine& e) {
        GameObject* c = e.CreateObject("Main Camera");
        c->tag = "MainCamera";
        c->AddComponent<Camera>();
      });
  e.RegisterScene(kTestGame, "TestIgra", BuildTestGame);
}

// A mini-game under test on its own: a start scene with the games service (and whatever `start`
// adds), a stand-in room (scene 2) to leave to, and the game's own scenes.
inline void GameAlone(Engine& e, void (*registerGame)(Engine&),
                      std::function<void(Engine&)> start = nullptr) {
  e.RegisterScene(0, "Pocetak", [start](Engine& e) {
    BuildGamesServiceObject(e);
    if (start) start(e);
    e.CreateObject("Main Camera")->AddComponent<Camera>();
  });
  e.RegisterScene(2, "Soba", [](Engine& e) {
    GameObject* c = e.CreateObject("Main Camera");
    c->tag = "MainCamera";
    c->AddComponent<Camera>();
  });
  registerGame(e);
}

inline bool Active(testkit::HeadlessGame& g, const std::string& name) {
  GameObject* o = g.engine().FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

// Runs until the continue button of the start scene can be pressed (or ends the test).
inline void ReachContinue(testkit::HeadlessGame& g) {
  g.RunUntil([&] { return Active(g, "ContinueDugme"); }, 15);
}

// Presses continue and runs until the next scene is in.
inline void Continue(testkit::HeadlessGame& g) {
  ReachContinue(g);
  const int loads = g.engine().sceneLoadCount();
  g.TapObject("ContinueDugme");
  g.RunUntil([&] { return g.engine().sceneLoadCount() > loads; }, 2);
  g.RunFrames(3);
}

// Runs until the room is on screen (through the tutorial stand-in on a first launch), or ends
// the test.
inline void ToRoom(testkit::HeadlessGame& g) {
  Continue(g);
  if (g.engine().currentScene() != 2) {
    g.engine().LoadScene(2);
    g.RunFrames(3);
  }
  if (g.engine().currentScene() != 2)
    testkit::StopTest("ToRoom: the room is not on screen (scene " +
                      std::to_string(g.engine().currentScene()) + ")");
}

// The room with the games list open, past the first session's explanation.
inline void OpenGamesList(testkit::HeadlessGame& g) {
  ToRoom(g);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  g.TapObject("DugmeDressUp");
  g.RunFrames(3);
  ASSERT_TRUE(Active(g, "DressUpEkran")) << "the games list did not open";
}

inline void LoadAndSettle(testkit::HeadlessGame& g, int scene) {
  g.engine().LoadScene(scene);
  g.RunFrames(3);
}

// Native-layer message through the runner's script command.
inline void Native(testkit::HeadlessGame& g, const std::string& line) {
  g.AddScript(std::to_string(g.now()) + " native " + line + "\n");
  g.RunFrames(2);
}

// Runner flags: no advert fills, so no advert covers a flow.
inline std::vector<std::string> Args(std::vector<std::string> extra = {}) {
  std::vector<std::string> a = {"--seed", "1", "--ad-fill", "0"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

}  // namespace vurble::shelltest
