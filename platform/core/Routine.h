#pragma once
// Routines: C++20 coroutines that wait for seconds of game time, real time, a frame, the end
// of the frame, the next physics step or a condition. Started and stopped by name through
// Behaviour::StartRoutine / StopRoutine.
//
//   Routine Cekaj(float t) { co_await Wait(t); ... }
//   StartRoutine("Cekaj", Cekaj(0.5f));
#include <exception>
#include <functional>

#include "platform/core/Coroutine.h"

namespace vurble {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    Routine get_return_object() {
      return Routine(coroutine_handle<promise_type>::from_promise(*this));
    }
    suspend_always initial_suspend() noexcept { return {}; }
    suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

struct WaitAwaiter {
  WaitKind kind;
  double amount;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Seconds of game time (stands still at time scale 0).
inline WaitAwaiter Wait(double seconds) {
  return {WaitKind::GameSeconds, seconds, {}};
}
// Seconds of real time.
inline WaitAwaiter WaitReal(double seconds) {
  return {WaitKind::RealSeconds, seconds, {}};
}
inline WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0, {}};
}
inline WaitAwaiter EndOfFrame() {
  return {WaitKind::EndOfFrame, 0, {}};
}
inline WaitAwaiter NextFixedStep() {
  return {WaitKind::FixedStep, 0, {}};
}
// Checked once a frame after the per-frame step.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Until, 0, std::move(condition)};
}

}  // namespace vurble
