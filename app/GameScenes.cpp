#include "app/GameScenes.h"

#include "platform/core/Engine.h"
#include "shell/ShellScenes.h"

namespace vurble {

void RegisterGameScenes(Engine& e) {
  // Subsystems add their scene builders here, in this order.
  RegisterShellScenes(e);
}

}  // namespace vurble
