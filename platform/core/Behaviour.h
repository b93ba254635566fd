#pragma once
// Behaviour objects: the game's logic. The engine calls the lifecycle steps, delivers messages
// by operation name and runs routines by name.
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace vurble {

class Collider;
struct MessageArg;

namespace detail {
template <class T>
struct FirstArg;
template <class C, class R, class A>
struct FirstArg<R (C::*)(A) const> {
  using type = std::decay_t<A>;
};
template <class C, class R, class A>
struct FirstArg<R (C::*)(A)> {
  using type = std::decay_t<A>;
};
}  // namespace detail

// The one optional argument of a message: nothing, a text, a whole number, a real or an object.
struct MessageArg {
  std::variant<std::monostate, std::string, int, float, GameObject*> value;
  MessageArg() = default;
  MessageArg(const char* s) : value(std::string(s)) {}
  MessageArg(std::string s) : value(std::move(s)) {}
  MessageArg(int i) : value(i) {}
  MessageArg(float f) : value(f) {}
  MessageArg(GameObject* g) : value(g) {}
  bool empty() const { return value.index() == 0; }
  // Loose reads: a number asked of a text parses it, a text asked of a number prints it.
  std::string Str() const;
  int Int() const;
  float Float() const;
  GameObject* Object() const;
  std::string Describe() const;
};

struct Collision {
  GameObject* other = nullptr;
  Collider* collider = nullptr;  // the other object's collider
  Vec2 normal;
  Vec2 relativeVelocity;
};

class Behaviour : public Component {
 public:
  bool IsBehaviour() const override { return true; }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Physics notices.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& c) {}
  virtual void OnCollisionExit(const Collision& c) {}
  // Rendering notices: a renderer of this object became seen / unseen by every camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Messages this behaviour answers, by operation name.
  // The handler takes nothing, a text, a whole number, a real, or the MessageArg itself.
  using Handler = std::function<void(const MessageArg&)>;
  template <class F>
  void On(std::string name, F fn) {
    if constexpr (std::is_invocable_v<F>) {
      OnArg(std::move(name), [fn = std::move(fn)](const MessageArg&) { fn(); });
    } else {
      using A = typename detail::FirstArg<decltype(&F::operator())>::type;
      if constexpr (std::is_same_v<A, MessageArg>)
        OnArg(std::move(name), std::move(fn));
      else if constexpr (std::is_same_v<A, std::string>)
        OnArg(std::move(name), [fn = std::move(fn)](const MessageArg& a) { fn(a.Str()); });
      else if constexpr (std::is_same_v<A, float> || std::is_same_v<A, double>)
        OnArg(std::move(name), [fn = std::move(fn)](const MessageArg& a) { fn(a.Float()); });
      else
        OnArg(std::move(name), [fn = std::move(fn)](const MessageArg& a) { fn(a.Int()); });
    }
  }
  void OnArg(std::string name, Handler fn);
  // Delivers a message; returns false if this behaviour has no such operation.
  bool Receive(std::string_view name, const MessageArg& arg);
  bool Answers(std::string_view name) const;

  // Routines by name. Stopping a name stops every running instance of it.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls of an own operation, like scheduling a message to self.
  void Invoke(std::string name, double seconds);
  void CancelInvoke(std::string_view name);

  ~Behaviour() override;

 private:
  friend class Engine;
  std::vector<std::pair<std::string, Handler>> handlers_;
  bool awoken_ = false;
  bool started_ = false;
  Routine InvokeAfter(std::string name, double seconds);
};

}  // namespace vurble
