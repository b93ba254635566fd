/*
 * Gives behaviours named message handlers, loosely typed arguments and named routines. Receive
 * finds a handler by name and passes it a MessageArg, which converts itself to the type the
 * handler reads. Routines are handed to the engine under this behaviour and a name, and a waiting
 * routine leaves its wake-up terms in its promise. Invoke joins the two: a routine that waits,
 * then sends the behaviour its own message.
 */
#include "platform/core/Behaviour.h"

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vurble {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception in flight just to learn its type. Both handlers swallow it, so a
    // failing routine is logged and does not throw into whoever resumed it.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.kind = kind;
  p.condition = std::move(condition);
  Engine& e = Engine::Get();
  // until is measured on the clock that kind selects, so the two must be read together.
  if (kind == WaitKind::GameSeconds)
    p.until = e.time + amount;
  else if (kind == WaitKind::RealSeconds)
    p.until = e.realtimeSinceStartup + amount;
  else
    p.until = static_cast<double>(e.frameCount);  // frame waits resume in a later frame
}

std::string MessageArg::Str() const {
  // The case numbers follow the order of types in MessageArg::value; reordering that variant
  // breaks every switch here.
  switch (value.index()) {
    case 1:
      return std::get<std::string>(value);
    case 2:
      return std::to_string(std::get<int>(value));
    case 3:
      return std::to_string(std::get<float>(value));
    case 4:
      return std::get<GameObject*>(value) ? std::get<GameObject*>(value)->name : "";
  }
  return "";
}
int MessageArg::Int() const {
  switch (value.index()) {
    case 1:
      // atoi reads leading digits: "12px" gives 12 and "abc" gives 0. A float below is cut toward
      // zero, so 2.9 gives 2.
      return std::atoi(std::get<std::string>(value).c_str());
    case 2:
      return std::get<int>(value);
    case 3:
      return static_cast<int>(std::get<float>(value));
  }
  return 0;
}
float MessageArg::Float() const {
  switch (value.index()) {
    case 1:
      return std::strtof(std::get<std::string>(value).c_str(), nullptr);
    case 2:
      return static_cast<float>(std::get<int>(value));
    case 3:
      return std::get<float>(value);
  }
  return 0;
}
GameObject* MessageArg::Object() const {
  return value.index() == 4 ? std::get<GameObject*>(value) : nullptr;
}
std::string MessageArg::Describe() const {
  return value.index() == 0 ? "" : value.index() == 1 ? "\"" + Str() + "\"" : Str();
}

void Behaviour::OnArg(std::string name, Handler fn) {
  handlers_.emplace_back(std::move(name), std::move(fn));
}

bool Behaviour::Receive(std::string_view name, const MessageArg& arg) {
  // The first match wins, so a second handler under the same name is never reached.
  for (auto& [n, h] : handlers_)
    if (n == name) {
      h(arg);
      return true;
    }
  return false;
}
bool Behaviour::Answers(std::string_view name) const {
  for (auto& [n, h] : handlers_)
    if (n == name) return true;
  return false;
}

void Behaviour::StartRoutine(std::string name, Routine routine) {
  // Needs an attached game object; unlike the calls below, it does not check for one.
  gameObject()->engine().RoutineStart(this, std::move(name), std::move(routine));
}
void Behaviour::StopRoutine(std::string_view name) {
  if (gameObject()) gameObject()->engine().RoutineStop(this, name);
}
void Behaviour::StopAllRoutines() {
  if (gameObject()) gameObject()->engine().RoutineStopAll(this);
}
bool Behaviour::IsRoutineRunning(std::string_view name) const {
  return gameObject() && gameObject()->engine().RoutineRunning(this, name);
}

// The name is taken by value so that it lives in the coroutine and is still valid after the wait.
Routine Behaviour::InvokeAfter(std::string name, double seconds) {
  co_await Wait(seconds);
  if (!Receive(name, {})) Log::Debug("Invoke: " + std::string(TypeName()) + " has no " + name);
}
void Behaviour::Invoke(std::string name, double seconds) {
  // The prefix keeps a delayed call apart from a routine of the same name: "Hide" runs as
  // "Invoke:Hide", which CancelInvoke rebuilds.
  StartRoutine("Invoke:" + name, InvokeAfter(name, seconds));
}
void Behaviour::CancelInvoke(std::string_view name) {
  StopRoutine("Invoke:" + std::string(name));
}

Behaviour::~Behaviour() = default;

}  // namespace vurble
