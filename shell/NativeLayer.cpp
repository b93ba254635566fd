/*
 * Logs and counts each call the game makes to the platform side, and quits the game on one
 * operation.
 */
#include "shell/NativeLayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace vurble {

namespace {
int gCalls = 0;
[[maybe_unused]] const bool kReset = StaticReset::Add("NativeLayer", [] { gCalls = 0; });
}  // namespace

void NativeLayer::Call(const std::string& operation, const std::string& argument) {
  ++gCalls;
  Log::Info("native layer <- " + operation + "(" + argument + ")");
  // Other operations end with the log line; with no engine running, this one does too.
  if (operation == "ReklameIzlaz") {
    // The activity's exit step: the app closes.
    if (Engine* e = Engine::TryGet()) e->Quit();
  }
}

int NativeLayer::callCount() {
  return gCalls;
}

}  // namespace vurble
