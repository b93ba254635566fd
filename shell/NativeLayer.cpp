#include "shell/NativeLayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vurble {

namespace {
int gCalls = 0;
}

void NativeLayer::Call(const std::string& operation, const std::string& argument) {
  ++gCalls;
  Log::Info("native layer <- " + operation + "(" + argument + ")");
  if (operation == "ReklameIzlaz") {
    // The activity's exit step: the app closes.
    if (Engine* e = Engine::TryGet()) e->Quit();
  }
}

int NativeLayer::callCount() {
  return gCalls;
}

}  // namespace vurble
