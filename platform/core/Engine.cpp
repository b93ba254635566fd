/*
 * Runs the game: owns the objects, wakes and updates their behaviours, resumes coroutines, loads
 * scenes and destroys what was asked to go. Step is one frame, and behaviours and systems depend
 * on the order of its calls. Changes asked for in mid-frame mostly wait: new objects in
 * pendingAwake_ until FlushAwake, destroyed ones until DestroyPending, scene loads until the end
 * of Step. Loops that call behaviours or resume coroutines go by index, and spent slots are
 * emptied first and erased at the end of the frame, because the called code may add or remove
 * entries.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "platform/core/StaticReset.h"

namespace vurble {
namespace {
Engine* g_engine = nullptr;
}

struct Engine::MainQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> items, running;
  std::thread::id mainThread = std::this_thread::get_id();
};

// Construct it on the thread that is to be the main one, as MainQueue notes the thread it is built
// on. The resets run before g_engine is set to this engine. The clock callback holds this, so the
// destructor has to take it away again.
Engine::Engine() : mainQueue_(std::make_unique<MainQueue>()) {
  StaticReset::RunAll();  // a new engine starts from the state of a fresh process
  g_engine = this;
  objects_.reserve(1024);
  behaviours_.reserve(1024);
  routines_.reserve(256);
  Log::SetClock([this] { return realtimeSinceStartup; });
}

// Quit handlers run first, with the world still there. Destroying the roots then takes their
// subtrees through OnDisable and OnDestroy while the systems still exist. Leftover routines go
// next and the systems after them, so a coroutine's locals can still reach a system as they are
// destroyed.
Engine::~Engine() {
  for (size_t i = 0; i < behaviours_.size(); ++i)  // a handler may add behaviours
    if (Behaviour* b = behaviours_[i]; b && b->awoken_) b->OnApplicationQuit();
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyPending_) Destroy(o.get());
  DestroyPending();
  for (auto& s : routines_)
    if (s.h) s.h.destroy();
  routines_.clear();
  systems_.clear();
  Log::SetClock(nullptr);
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Get() {
  return *g_engine;
}
Engine* Engine::TryGet() {
  return g_engine;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = go.get();
  raw->serial_ = ++serial_;
  objects_.push_back(std::move(go));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  pendingAwake_.push_back(raw);
  if (parent && parent->destroyPending_) Destroy(raw);  // made under an object that is going
  return raw;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent) {
  GameObject* go = CreateObject(prefab.name + "(Clone)", parent);
  if (prefab.build) prefab.build(*go);
  // Set after build and before FlushAwake, so that Awake sees the prefab's components and the
  // final position.
  go->SetPosition(position);
  FlushAwake();
  return go;
}

// Marks the whole subtree at once, so Find and SendMessage skip it from now on, but frees nothing:
// pointers stay good until DestroyPending. The root alone is queued, since DestroyNow walks down
// to the children.
void Engine::Destroy(GameObject* go) {
  if (!go || go->destroyPending_) return;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroyPending_ = true;
    for (auto* c : g->children_) stack.push_back(c);
  }
  destroyQueue_.push_back(go);
}

// A component still waiting to be attached is deleted here without handlers, as it had no
// OnAttach. An attached one is queued as a Ref, so a second request finds it already gone and is
// skipped.
void Engine::Destroy(Component* c) {
  if (!c) return;
  for (auto it = deferredComponents_.begin(); it != deferredComponents_.end(); ++it)
    if (it->c.get() == c) {  // never attached
      deferredComponents_.erase(it);
      return;
    }
  destroyComponentQueue_.emplace_back(c);
}

void Engine::DeferComponent(GameObject* go, std::unique_ptr<Component> c) {
  deferredComponents_.push_back({Ref<GameObject>(go), std::move(c)});
}

void Engine::DeferParent(GameObject* go, GameObject* parent, bool worldPositionStays) {
  // The toRoot flag tells a move to the root from a parent that died while waiting, as both give
  // null later. The names are copied now because either object may be gone when the warning is
  // printed.
  deferredParents_.push_back({Ref<GameObject>(go), Ref<GameObject>(parent), parent == nullptr,
                              worldPositionStays,
                              go->name + " under " + (parent ? parent->name : "the scene root")});
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  while (go->parent_) go = go->parent_;
  go->dontDestroyOnLoad = true;
}

GameObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyPending_) return o.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyPending_) out.push_back(o.get());
  return out;
}

// On an object that is already awake and active the component wakes at once; otherwise that is
// left to AwakeObject. Setting awoken_ before the call keeps Awake from running twice.
void Engine::ComponentAdded(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours_.push_back(b);
  c->OnAttach();
  GameObject* go = c->gameObject();
  if (go->awoken_ && go->activeInHierarchy()) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      b->awoken_ = true;
      b->Awake();
    }
    RefreshEnabled(go);
  }
}

void Engine::AwakeObject(GameObject* go) {
  go->awoken_ = true;
  // Goes by index, as Awake may add components and move the vector. A component is woken and
  // enabled before the next one wakes. One added from an Awake here is woken by ComponentAdded,
  // and awoken_ keeps this loop from repeating it.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->awoken_) {
      b->awoken_ = true;
      b->Awake();
      if (go->destroyPending_ || !go->activeInHierarchy()) return;
    }
    bool now = c->isActiveAndEnabled();
    if (now != c->lastActiveAndEnabled_) {
      c->lastActiveAndEnabled_ = now;
      if (auto* b = dynamic_cast<Behaviour*>(c); b && now) b->OnEnable();
      c->OnActiveAndEnabledChanged(now);
    }
  }
}

void Engine::FlushAwake() {
  while (!pendingAwake_.empty()) {
    // Swapped out because an Awake may create objects; they land in the fresh list and the outer
    // loop takes them next. An object that is inactive now leaves the list and is woken by
    // ActiveChanged when it is first switched on.
    std::vector<GameObject*> batch;
    batch.swap(pendingAwake_);
    for (GameObject* go : batch)
      if (!go->destroyPending_ && !go->awoken_ && go->activeInHierarchy()) AwakeObject(go);
  }
}

void Engine::RefreshEnabled(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    bool now = c->isActiveAndEnabled();
    if (now == c->lastActiveAndEnabled_) continue;
    c->lastActiveAndEnabled_ = now;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (now)
        b->OnEnable();
      else {
        b->OnDisable();
        // Disabling the behaviour alone leaves its routines running; they stop when the object
        // itself is inactive.
        if (!go->activeInHierarchy()) RoutineStopAll(b);
      }
    }
    c->OnActiveAndEnabledChanged(now);
  }
}

void Engine::ActiveChanged(GameObject* root) {
  // Walk the subtree; objects that become active for the first time wake up. The walk's stack
  // is kept between calls (a call from an OnEnable works above the caller's part of it), so
  // switching pooled objects on and off allocates nothing.
  std::vector<GameObject*>& stack = activeStack_;
  // Entries below base belong to a caller further up; this call ends when its own are used up.
  const size_t base = stack.size();
  stack.push_back(root);
  while (stack.size() > base) {
    GameObject* g = stack.back();
    stack.pop_back();
    // An object still in pendingAwake_ is left to FlushAwake, as whoever is creating it may not
    // have added its components yet.
    if (!g->awoken_) {
      if (g->activeInHierarchy() && !g->destroyPending_ &&
          std::find(pendingAwake_.begin(), pendingAwake_.end(), g) == pendingAwake_.end())
        AwakeObject(g);
    } else {
      RefreshEnabled(g);
    }
    // Pushed in reverse so that they come off in order: A, B, C go on as C, B, A and A is visited
    // first.
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(*it);
  }
}

// ---------------------------------------------------------------- messages

void Engine::SendMessage(GameObject* target, std::string_view op, const MessageArg& arg) {
  if (!target || target->destroyPending_ || !target->activeInHierarchy()) {
    Log::Debug("SendMessage " + std::string(op) + ": no active receiver " +
               (target ? target->name : std::string("(none)")));
    return;
  }
  bool answered = false;
  for (size_t i = 0; i < target->components_.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(target->components_[i].get()))
      answered |= b->Receive(op, arg);
  if (!answered)
    Log::Debug("SendMessage " + std::string(op) + " has no receiver on " + target->name);
}

void Engine::SendMessage(std::string_view objectName, std::string_view op, const MessageArg& arg) {
  GameObject* go = Find(objectName);
  if (!go) {
    Log::Debug("SendMessage " + std::string(op) + ": no object " + std::string(objectName));
    return;
  }
  SendMessage(go, op, arg);
}

// ---------------------------------------------------------------- routines

void Engine::RoutineStart(Behaviour* owner, std::string name, Routine r) {
  if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() ||
      owner->gameObject()->destroyPending_) {
    Log::Warning("Coroutine '" + name + "' couldn't be started because the game object '" +
                 (owner->gameObject() ? owner->gameObject()->name : "") + "' is inactive!");
    return;
  }
  Routine::Handle h = r.Release();
  if (!h) return;
  // The slot exists before the first resume, so the body can stop itself by name. The routine runs
  // at once up to its first wait, not in the next frame.
  routines_.push_back(RoutineSlot{owner, std::move(name), h});
  ResumeSlot(routines_.size() - 1);
}

// Works on an index and a copy of the handle, as the routine may start others and move the vector.
// While running is set, RoutineStop marks the slot dead without destroying it, because a coroutine
// must not be destroyed in the middle of its own execution. The destroy follows here, after resume
// has returned.
void Engine::ResumeSlot(size_t i) {
  Routine::Handle h = routines_[i].h;
  routines_[i].running = true;
  h.resume();
  RoutineSlot& s = routines_[i];  // the vector may have grown meanwhile
  s.running = false;
  if (h.done() || s.dead) {
    h.destroy();
    s.h = {};
    s.dead = true;
  }
}

// Stops all of the owner's routines with this name. Their slots stay in the vector until Step
// erases them, so the indices held by RunRoutines and ResumeSlot stay good.
void Engine::RoutineStop(Behaviour* owner, std::string_view name) {
  for (auto& s : routines_) {
    if (s.dead || s.owner != owner || s.name != name) continue;
    s.dead = true;
    if (!s.running && s.h) {
      s.h.destroy();
      s.h = {};
    }
  }
}

void Engine::RoutineStopAll(Behaviour* owner) {
  for (auto& s : routines_) {
    if (s.dead || s.owner != owner) continue;
    s.dead = true;
    if (!s.running && s.h) {
      s.h.destroy();
      s.h = {};
    }
  }
}

bool Engine::RoutineRunning(const Behaviour* owner, std::string_view name) const {
  for (auto& s : routines_)
    if (!s.dead && s.owner == owner && s.name == name) return true;
  return false;
}

void Engine::RunRoutines(WaitKind phase) {
  // Slots added during the pass lie past n: they have already run to their first wait and are
  // looked at in a later pass.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineSlot& s = routines_[i];
    if (s.dead || s.running || !s.h) continue;
    auto& p = s.h.promise();
    bool ready = false;
    if (phase == WaitKind::NextFrame) {
      switch (p.kind) {
        case WaitKind::GameSeconds:
          ready = time >= p.until - 1e-9;
          break;
        case WaitKind::RealSeconds:
          ready = realtimeSinceStartup >= p.until - 1e-9;
          break;
        case WaitKind::NextFrame:
          // With until at 10 the routine still waits while frameCount is 10 and goes on when it is
          // 11.
          ready = frameCount > static_cast<long>(p.until);
          break;
        case WaitKind::Until:
          ready = !p.condition || p.condition();
          break;
        default:
          break;
      }
    } else {
      ready = p.kind == phase;
    }
    if (ready) ResumeSlot(i);
  }
}

// ---------------------------------------------------------------- destruction

// The handlers called here (OnDisable, OnDestroy, OnDetach) run while DefersChanges() holds:
// the components and children being walked cannot change under the walk.
void Engine::DestroyComponentNow(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (c->lastActiveAndEnabled_) b->OnDisable();
    if (b->awoken_) b->OnDestroy();
    RoutineStopAll(b);
    // Nulled, not erased: Step may be inside a loop over behaviours_, and erasing would shift the
    // next one out of its reach. Step clears the nulls at its end.
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
  }
  c->lastActiveAndEnabled_ = false;
  c->OnDetach();
}

void Engine::DestroyNow(GameObject* go) {
  // An object can be reached both from the queue and through its parent; the flag makes its
  // handlers run once.
  if (go->destroyWalked_) return;
  go->destroyWalked_ = true;
  // Children first, as their parent goes with them. (A child made meanwhile is appended and
  // queued on its own.)
  for (size_t i = go->children_.size(); i-- > 0;)
    if (i < go->children_.size()) DestroyNow(go->children_[i]);
  for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
}

bool Engine::SweepPending() {
  // Objects the queue does not reach: one taken out from under a destroyed parent after the
  // Destroy call (it still goes), and one put under an object that is going (it goes too).
  bool queued = false;
  // A marked object under a parent that is marked but not yet walked is left alone, as that
  // parent's walk will come to it. A true result sends DestroyPending round again.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* g = objects_[i].get();
    GameObject* p = g->parent_;
    if (!g->destroyPending_) {
      if (p && p->destroyPending_) {
        Destroy(g);
        queued = true;
      }
    } else if (!g->destroyWalked_ && (!p || !p->destroyPending_ || p->destroyWalked_)) {
      destroyQueue_.push_back(g);
      queued = true;
    }
  }
  return queued;
}

void Engine::DestroyPending() {
  if (destroyComponentQueue_.empty() && destroyQueue_.empty()) return;
  ++destroying_;
  do {
    while (!destroyComponentQueue_.empty() || !destroyQueue_.empty()) {
      // Handlers may queue further destruction, so the queues are swapped out and looked at again
      // until both stay empty.
      std::vector<Ref<Component>> components;
      components.swap(destroyComponentQueue_);
      for (auto& ref : components) {
        Component* c = ref.get();
        if (!c) continue;  // already gone
        GameObject* go = c->gameObject();
        if (go->destroyPending_) continue;  // goes with its object
        auto owns = [c](auto& p) { return p.get() == c; };
        if (std::find_if(go->components_.begin(), go->components_.end(), owns) ==
            go->components_.end())
          continue;
        DestroyComponentNow(c);
        go->components_.erase(std::find_if(go->components_.begin(), go->components_.end(), owns));
      }
      std::vector<GameObject*> objects;
      objects.swap(destroyQueue_);
      for (GameObject* go : objects) DestroyNow(go);
    }
  } while (SweepPending());
  --destroying_;
  // A surviving parent must lose its pointer to the child before the object is freed below.
  for (auto& o : objects_)
    if (o->destroyPending_ && o->parent_ && !o->parent_->destroyPending_)
      std::erase(o->parent_->children_, o.get());
  for (auto& s : routines_)
    if (s.dead && s.h && !s.running) {
      s.h.destroy();
      s.h = {};
    }
  // This reads the objects, so it has to come before objects_ frees them.
  std::erase_if(pendingAwake_, [](GameObject* g) { return g->destroyPending_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
  if (destroying_ == 0) ApplyDeferred();
}

void Engine::ApplyDeferred() {
  // Moved out first, so that anything deferred meanwhile starts a new list. A component whose
  // object has gone is deleted with this one, unattached.
  auto components = std::move(deferredComponents_);
  deferredComponents_.clear();
  for (auto& d : components)
    if (GameObject* go = d.go.get(); go && !go->destroyPending_) go->AttachNow(std::move(d.c));
  auto parents = std::move(deferredParents_);
  deferredParents_.clear();
  for (auto& d : parents) {
    GameObject* go = d.go.get();
    GameObject* p = d.parent.get();
    if (!go || go->destroyPending_ || (!d.toRoot && (!p || p->destroyPending_))) {
      Log::Warning("SetParent " + d.names + " was dropped: destroyed meanwhile");
      continue;
    }
    go->SetParentNow(p, d.worldPositionStays);
  }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
  auto& entry = scenes_[index];
  if (entry.name.empty()) entry.name = std::move(name);
  // Builders registered for one index run in the order they came: A, B, C gives a builder that
  // runs A then B, wrapped in one that then runs C. The first non-empty name stays.
  auto previous = std::move(entry.builder);
  if (!previous) {
    entry.builder = std::move(builder);
  } else {
    entry.builder = [previous = std::move(previous), builder = std::move(builder)](Engine& e) {
      previous(e);
      builder(e);
    };
  }
}

bool Engine::HasScene(int index) const {
  return scenes_.count(index) > 0;
}

std::string Engine::SceneName(int index) const {
  // Looked up with find, as scenes_[index] would add an entry and make HasScene true.
  auto it = scenes_.find(index);
  return it == scenes_.end() ? "" : it->second.name;
}

void Engine::LoadScene(int index) {
  if (!HasScene(index)) {
    Log::Error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it is not in the build");
    return;
  }
  // Within a frame the load waits for the end of Step; a second request before then replaces the
  // first.
  if (inFrame_ || destroying_ > 0)  // never under a destruction walk
    pendingScene_ = index;
  else
    DoLoadScene(index);
}

// Systems hear of the unloading while the old objects still stand, and these are gone before the
// builder runs, so Find cannot return one of them. The keep flag is read on roots, which is why
// DontDestroyOnLoad climbs to the root. At OnSceneLoaded the new active objects have had Awake but
// not yet Start.
void Engine::DoLoadScene(int index) {
  for (auto& s : systems_) s->OnSceneUnloading();
  for (auto& o : objects_)
    if (!o->parent_ && !o->dontDestroyOnLoad && !o->destroyPending_) Destroy(o.get());
  bool wasInFrame = inFrame_;
  inFrame_ = false;
  DestroyPending();
  currentScene_ = index;
  ++sceneLoads_;
  for (auto& s : systems_) s->OnSceneLoading(index);
  if (auto& b = scenes_[index].builder) b(*this);
  FlushAwake();
  inFrame_ = wasInFrame;
  for (auto& s : systems_) s->OnSceneLoaded(index);
  Log::Debug("scene " + std::to_string(index) + " \"" + scenes_[index].name + "\" loaded");
}

// ---------------------------------------------------------------- the frame

void Engine::DrainMainThreadQueue() {
  auto& q = *mainQueue_;
  {
    // Held just for the swap. The functions run without the lock, so one of them may post again;
    // what it posts runs in the next frame.
    std::lock_guard lock(q.mutex);
    if (q.items.empty()) return;
    q.running.swap(q.items);
  }
  for (auto& fn : q.running) fn();
  q.running.clear();
}

void Engine::PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(mainQueue_->mutex);
  mainQueue_->items.push_back(std::move(fn));
}

bool Engine::IsMainThread() const {
  return std::this_thread::get_id() == mainQueue_->mainThread;
}

void Engine::Step(double realDt) {
  inFrame_ = true;
  realtimeSinceStartup += realDt;
  input.StartFrame(realtimeSinceStartup);
  unscaledTime += realDt;
  unscaledDeltaTime = static_cast<float>(realDt);
  // With maximumDeltaTime at 0.1 and timeScale at 2, a frame of 0.5 seconds gives a dt of 0.2,
  // while unscaledDeltaTime stays 0.5.
  float dt = std::min(static_cast<float>(realDt), maximumDeltaTime) * timeScale;
  if (holdGameTime && holdGameTime()) dt = 0;
  deltaTime = dt;
  time += dt;
  DrainMainThreadQueue();
  FlushAwake();

  // Counted before the loop, so a behaviour added by a Start gets its own Start next frame. The
  // update loops below skip whatever has not started.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->Start();
    }
  }
  FlushAwake();

  fixedAccumulator_ += dt;
  // With fixedDeltaTime at 0.02, a dt of 0.05 on an empty accumulator runs two steps and carries
  // 0.01 over. The small allowance keeps rounding from putting a due step off to the next frame,
  // and the test for a positive step prevents an endless loop.
  while (fixedDeltaTime > 0 && fixedAccumulator_ >= fixedDeltaTime - 1e-7) {
    fixedAccumulator_ -= fixedDeltaTime;
    fixedTime += fixedDeltaTime;
    inFixedStep = true;
    // Code called in a fixed step reads the step length from deltaTime; the frame's own value
    // comes back below.
    deltaTime = fixedDeltaTime;
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
      if (Behaviour* b = behaviours_[i]; b && b->started_ && b->isActiveAndEnabled())
        b->FixedUpdate();
    for (auto& s : systems_) s->OnFixedStep(fixedDeltaTime);
    RunRoutines(WaitKind::FixedStep);
    inFixedStep = false;
    deltaTime = dt;
  }

  n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->started_ && b->isActiveAndEnabled()) b->Update();
  FlushAwake();
  RunRoutines(WaitKind::NextFrame);
  FlushAwake();
  for (auto& s : systems_) s->OnAfterUpdate(dt);
  n = behaviours_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
  for (auto& s : systems_) s->OnRender();
  RunRoutines(WaitKind::EndOfFrame);
  for (auto& s : systems_) s->OnFrameEnd();

  if (!sentStartupResume_) {
    // As on the phones, a resumed notice also arrives once the app has started.
    sentStartupResume_ = true;
    SetAppPaused(false);
  }

  // Comes after the frame's loops, so an object destroyed in Update keeps its memory through
  // rendering. Nulls and dead slots can be erased now because no loop here still holds an index.
  DestroyPending();
  if (std::find(behaviours_.begin(), behaviours_.end(), nullptr) != behaviours_.end())
    std::erase(behaviours_, nullptr);
  std::erase_if(routines_, [](const RoutineSlot& s) { return s.dead && !s.h; });
  ++frameCount;
  if (pendingScene_ >= 0) {
    int idx = pendingScene_;
    // Cleared before loading, so that a request postponed during the load is kept for the next
    // frame.
    pendingScene_ = -1;
    DoLoadScene(idx);
  }
  inFrame_ = false;
}

void Engine::SetAppPaused(bool paused) {
  // Disabled behaviours are told too: the test is for an active object and a past Awake, not for
  // isActiveAndEnabled.
  appPaused_ = paused;
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->awoken_ && b->gameObject()->activeInHierarchy()) b->OnApplicationPause(paused);
  }
}

// ---------------------------------------------------------------- systems, flags, dumps

void Engine::AddSystem(std::unique_ptr<System> s) {
  systems_.push_back(std::move(s));
}

bool Engine::Screenshot(const std::string& path, int scale) {
  for (auto& s : systems_)
    if (s->Screenshot(path, scale)) return true;
  Log::Warning("screenshot " + path + ": nothing draws in this run");
  return false;
}

std::string Engine::Flag(std::string_view f, std::string def) const {
  auto it = flags.find(std::string(f));
  return it == flags.end() ? def : it->second;
}

std::vector<std::string> Engine::DumpLines() const {
  std::vector<std::string> lines{"dump scene " + std::to_string(currentScene_)};
  // A std::function, so that the lambda can call itself by name. An inactive or destroyed object
  // ends the walk for its whole subtree. An object Door at depth 2 with behaviours Lock and Timer
  // gives four spaces and then Door [Lock, Timer], to which DumpInfo may add.
  std::function<void(const GameObject*, int)> walk = [&](const GameObject* g, int depth) {
    if (!g->activeSelf() || g->destroyed()) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += g->name;
    std::string classes;
    for (auto& c : g->components())
      if (c->IsBehaviour()) {
        if (!classes.empty()) classes += ", ";
        classes += c->TypeName();
      }
    if (!classes.empty()) line += " [" + classes + "]";
    for (auto& c : g->components()) c->DumpInfo(line);
    lines.push_back(std::move(line));
    for (auto* ch : g->children()) walk(ch, depth + 1);
  };
  for (auto* r : Roots()) walk(r, 0);
  return lines;
}

void Engine::Dump() const {
  for (auto& l : DumpLines()) Log::Info(l);
}

}  // namespace vurble
