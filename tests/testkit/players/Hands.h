#pragma once
// What a scripted player touches the game with: the screen in script pixels (y down from the
// top), the tilt, and objects by name. The tests give it the headless runner (so a recording
// keeps every touch); the benchmarks give it the engine's input straight.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/runner/Runner.h"

namespace vurble::players {

class Hands {
 public:
  virtual ~Hands() = default;
  virtual Engine& engine() = 0;
  virtual void Down(Vec2 p) = 0;
  virtual void Move(Vec2 p) = 0;
  virtual void Up(Vec2 p) = 0;
  // Pressed now, released as the next frame begins.
  virtual void Tap(Vec2 p) = 0;
  virtual void Tilt(float x) = 0;
  // A tap on the middle of an object's collider; false when it is not on the screen.
  virtual bool TapObject(const std::string& name) = 0;

  // An object of the scene, shown or not (null when there is none).
  GameObject* Obj(const std::string& name) { return engine().FindIncludingInactive(name); }
  template <class T>
  T* Get(const std::string& name) {
    GameObject* o = Obj(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& name) {
    GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
};

// The hands of the tests: the runner's input, as the window and a script give it.
class RunnerHands : public Hands {
 public:
  explicit RunnerHands(Runner& r) : r_(r) {}
  Engine& engine() override { return r_.engine(); }
  void Down(Vec2 p) override { r_.PointerDown(p); }
  void Move(Vec2 p) override { r_.PointerMove(p); }
  void Up(Vec2 p) override { r_.PointerUp(p); }
  void Tap(Vec2 p) override { r_.Tap(p); }
  void Tilt(float x) override { r_.Tilt(x); }
  bool TapObject(const std::string& name) override {
    Vec2 p;
    if (!r_.ObjectScreenPoint(name, p)) return false;
    r_.Tap(p, name);  // a recording keeps the object aimed at
    return true;
  }

 private:
  Runner& r_;
};

}  // namespace vurble::players
