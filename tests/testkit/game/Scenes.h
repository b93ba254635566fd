#pragma once
// The scenes the game's tests run on, and the flows through them: the whole game (with empty
// stand-ins for scenes not in the build, and a test mini-game, scene 42, with the shared end and
// pause screens), or one part of it alone on a small start scene with a stand-in room; the
// stand-in for the services hub; and the waits that walk a launch into the room and the games
// list.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/GamesMenu.h"
#include "shell/Keys.h"
#include "shell/ShellScreens.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::testkit {

// ------------------------------------------------------------------------------ scenes

// A scene that only stands in for one: nothing but its main camera.
inline void BuildStandInScene(Engine& e) {
  GameObject* c = e.CreateObject("Main Camera");
  c->tag = "MainCamera";
  c->AddComponent<Camera>();
}

// A stand-in for the services hub "Komunikacija": it survives scene loads like the real one,
// answers the messages it is told to, and keeps each (and logs it as "hub: <message> <arg>").
class HubStandIn : public Behaviour {
 public:
  VURBLE_COMPONENT(HubStandIn)
  struct Message {
    std::string name, arg;
  };
  void Answer(const std::string& message) {
    On(message, [this, message](const MessageArg& a) {
      heard.push_back({message, a.Str()});
      Log::Info("hub: " + message + " " + a.Str());
    });
  }
  void Awake() override { E().DontDestroyOnLoad(gameObject()); }
  // The whole-number arguments of every message of that name, in order.
  std::vector<int> Ints(const std::string& message) const {
    std::vector<int> out;
    for (const Message& m : heard)
      if (m.name == message) out.push_back(std::stoi(m.arg));
    return out;
  }
  std::vector<Message> heard;
};

inline HubStandIn* BuildHubStandIn(Engine& e, std::initializer_list<const char*> messages) {
  auto* hub = e.CreateObject("Komunikacija")->AddComponent<HubStandIn>();
  for (const char* m : messages) hub->Answer(m);
  return hub;
}
inline HubStandIn* FindHubStandIn(Engine& e) {
  GameObject* o = e.FindIncludingInactive("Komunikacija");
  return o ? o->GetComponent<HubStandIn>() : nullptr;
}

// A part of the game under test on its own: a start scene with the games service (and whatever
// `start` adds), a stand-in room (scene 2) to leave to, and the part's own scenes.
inline void GameAlone(Engine& e, void (*registerGame)(Engine&),
                      std::function<void(Engine&)> start = nullptr) {
  e.RegisterScene(0, "Pocetak", [start](Engine& e) {
    BuildGamesServiceObject(e);
    if (start) start(e);
    e.CreateObject("Main Camera")->AddComponent<Camera>();
  });
  e.RegisterScene(2, "Soba", BuildStandInScene);
  registerGame(e);
}

inline constexpr int kTestGame = 42;

// A mini-game of the tests: the shared end and pause screens and the close button over a HUD.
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
    if (!e.HasScene(i)) e.RegisterScene(i, "Zamena", BuildStandInScene);
  e.RegisterScene(kTestGame, "TestIgra", BuildTestGame);
}

// The whole game with its texts in `jezik` (a language's file name: "Engleski", "Arapski", ...).
inline std::function<void(Engine&)> WholeGameIn(std::string jezik) {
  return [jezik = std::move(jezik)](Engine& e) {
    Store::SetString(keys::Jezik, jezik);
    WholeGame(e);
  };
}

// Runner flags: no advert fills, so no advert covers a flow.
inline std::vector<std::string> Args(std::vector<std::string> extra = {}) {
  std::vector<std::string> a = {"--seed", "1", "--ad-fill", "0"};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// ------------------------------------------------------------------------------ flows

inline bool Active(HeadlessGame& g, const std::string& name) {
  GameObject* o = g.engine().FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

// Runs until the continue button of the start scene can be pressed (or ends the test).
inline void ReachContinue(HeadlessGame& g) {
  g.RunUntil([&] { return Active(g, "ContinueDugme"); }, 15);
}

// Presses continue and runs until the next scene is in.
inline void Continue(HeadlessGame& g) {
  ReachContinue(g);
  const int loads = g.engine().sceneLoadCount();
  g.TapObject("ContinueDugme");
  g.RunUntil([&] { return g.engine().sceneLoadCount() > loads; }, 2);
  g.RunFrames(3);
}

// Runs until the room is on screen (through the tutorial stand-in on a first launch), or ends
// the test.
inline void ToRoom(HeadlessGame& g) {
  Continue(g);
  if (g.engine().currentScene() != 2) {
    g.engine().LoadScene(2);
    g.RunFrames(3);
  }
  if (g.engine().currentScene() != 2)
    StopTest("ToRoom: the room is not on screen (scene " +
             std::to_string(g.engine().currentScene()) + ")");
}

// The room with the games list open, past the first session's explanation.
inline void OpenGamesList(HeadlessGame& g) {
  ToRoom(g);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  g.TapObject("DugmeDressUp");
  g.RunFrames(3);
  ASSERT_TRUE(Active(g, "DressUpEkran")) << "the games list did not open";
}

inline void LoadAndSettle(HeadlessGame& g, int scene) {
  g.engine().LoadScene(scene);
  g.RunFrames(3);
}

// Native-layer message through the runner's script command.
inline void Native(HeadlessGame& g, const std::string& line) {
  g.AddScript(std::to_string(g.now()) + " native " + line + "\n");
  g.RunFrames(2);
}

}  // namespace vurble::testkit
