#pragma once
// The engine: the objects of the running scenes, the frame loop and its phases, time, scenes
// by build index, messages by name, routines, input, screen and the engine systems
// (presentation, audio, physics) that plug into the loop.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"

namespace vurble {

class Camera;
class Collider;
class Renderer;

// A part of the engine that takes part in the frame loop.
class System {
 public:
  virtual ~System() = default;
  virtual void OnFixedStep(float dt) {}    // after every behaviour's FixedUpdate
  virtual void OnAfterUpdate(float dt) {}  // after Update and the frame's routines
  virtual void OnRender() {}               // after LateUpdate
  virtual void OnFrameEnd() {}             // after end-of-frame routines
  virtual void OnSceneUnloading() {}       // before a scene's objects are destroyed
  virtual void OnSceneLoaded(int index) {}
  // Writes a picture of the last frame; false if this system does not draw.
  virtual bool Screenshot(const std::string& path, int scale) { return false; }
};

using SceneBuilder = std::function<void(Engine&)>;

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
};

class Engine {
 public:
  Engine();
  ~Engine();
  // The running engine (there is one at a time).
  static Engine& Get();
  static Engine* TryGet();

  // ---- objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of a template, named "<name>(Clone)".
  GameObject* Instantiate(const Prefab& prefab, Vec3 position = {}, GameObject* parent = nullptr);
  void Destroy(GameObject* go);  // at the end of the (next) frame
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* go);
  // First active object of that name / tag, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        if (auto c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> Roots() const;

  // ---- messages by name
  // Calls the operation on every behaviour of the object (active objects only); a message
  // nobody answers is ignored, with a debug log line.
  void SendMessage(GameObject* target, std::string_view op, const MessageArg& arg = {});
  void SendMessage(std::string_view objectName, std::string_view op, const MessageArg& arg = {});

  // ---- scenes
  // A second registration of an index adds its builder after the first one's (a test adds its
  // own objects to a scene so); the game registers each of its scenes once.
  void RegisterScene(int index, std::string name, SceneBuilder builder);
  bool HasScene(int index) const;
  std::string SceneName(int index) const;
  // Loads at the end of the current frame (immediately when called outside a frame).
  void LoadScene(int index);
  int currentScene() const { return currentScene_; }
  int sceneLoadCount() const { return sceneLoads_; }

  // ---- the frame
  // Runs one frame that lasted realDt seconds of real time.
  void Step(double realDt);
  bool quitRequested() const { return quit_; }
  void Quit() { quit_ = true; }
  // App sent to the background / brought back (the notices of the phone platforms).
  void SetAppPaused(bool paused);
  bool appPaused() const { return appPaused_; }

  // ---- time
  double time = 0;  // game time
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  float deltaTime = 0;  // game time of this frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  // While it answers true, game time stands still as at time scale 0 (no game-time waits, no
  // physics steps, no animation, deltaTime 0) and timeScale is left as it is; frames, real time
  // and input go on. Asked at the start of every frame.
  std::function<bool()> holdGameTime;
  float maximumDeltaTime = 1.f / 3;
  long frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
  int sleepTimeout = -2;  // -2: system setting, -1: never sleep

  // ---- screen and input
  int screenWidth = 720, screenHeight = 1280;
  InputState input;
  std::string deviceLanguage = "en";
  bool headless = true;

  // ---- systems
  void AddSystem(std::unique_ptr<System> s);
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto p = dynamic_cast<T*>(s.get())) return p;
    return nullptr;
  }
  bool Screenshot(const std::string& path, int scale = 1);

  // Registries kept for the systems.
  std::vector<Camera*> cameras;
  std::vector<Collider*> colliders;
  std::vector<Renderer*> renderers;

  // Runner flags and their values ("--ad-fill" -> "0.5"; a flag with no value maps to "").
  std::map<std::string, std::string> flags;
  bool HasFlag(std::string_view f) const { return flags.count(std::string(f)) > 0; }
  std::string Flag(std::string_view f, std::string def = "") const;
  std::string dataDir;  // the settings store and all local service data

  // Main-thread queue: other threads post work that runs at the start of the next frame.
  void PostToMainThread(std::function<void()> fn);
  bool IsMainThread() const;

  // Dump of the scene and its active objects as log lines.
  std::vector<std::string> DumpLines() const;
  void Dump() const;

  // ---- internal, used by objects and behaviours
  // True while objects are being destroyed: component and parent changes made by their
  // handlers wait until the destruction ends (the containers being walked do not change).
  bool DefersChanges() const { return destroying_ > 0; }
  void DeferComponent(GameObject* go, std::unique_ptr<Component> c);
  void DeferParent(GameObject* go, GameObject* parent, bool worldPositionStays);
  void ComponentAdded(Component* c);
  void ActiveChanged(GameObject* go);
  void RoutineStart(Behaviour* owner, std::string name, Routine r);
  void RoutineStop(Behaviour* owner, std::string_view name);
  void RoutineStopAll(Behaviour* owner);
  bool RoutineRunning(const Behaviour* owner, std::string_view name) const;

 private:
  struct RoutineSlot {
    Behaviour* owner;
    std::string name;
    Routine::Handle h;
    bool running = false;
    bool dead = false;
  };
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  void FlushAwake();
  void AwakeObject(GameObject* go);
  void RefreshEnabled(GameObject* go);
  void RunRoutines(WaitKind phase);
  void ResumeSlot(size_t i);
  void DestroyPending();
  void DoLoadScene(int index);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  bool SweepPending();
  void ApplyDeferred();
  void DrainMainThreadQueue();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingAwake_;
  std::vector<Behaviour*> behaviours_;  // creation order; null slots compacted at frame end
  std::vector<RoutineSlot> routines_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<GameObject*> activeStack_;  // scratch of ActiveChanged
  std::vector<Ref<Component>> destroyComponentQueue_;
  struct DeferredComponent {
    Ref<GameObject> go;
    std::unique_ptr<Component> c;
  };
  struct DeferredParent {
    Ref<GameObject> go, parent;
    bool toRoot;
    bool worldPositionStays;
    std::string names;  // for the log line if it cannot be done
  };
  std::vector<DeferredComponent> deferredComponents_;
  std::vector<DeferredParent> deferredParents_;
  int destroying_ = 0;
  std::vector<std::unique_ptr<System>> systems_;
  std::map<int, SceneEntry> scenes_;
  int currentScene_ = -1;
  int pendingScene_ = -1;
  int sceneLoads_ = 0;
  bool inFrame_ = false;
  bool quit_ = false;
  bool appPaused_ = false;
  bool sentStartupResume_ = false;

 public:
  // The resumed notice that follows the start has gone out (an object made later missed it).
  bool startupResumeSent() const { return sentStartupResume_; }

 private:
  double fixedAccumulator_ = 0;
  uint64_t serial_ = 0;
  struct MainQueue;
  std::unique_ptr<MainQueue> mainQueue_;
};

// Short forms for game code.
inline Engine& E() {
  return Engine::Get();
}

}  // namespace vurble
