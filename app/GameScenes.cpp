#include "app/GameScenes.h"

#include "platform/core/Engine.h"

namespace vurble {

void RegisterGameScenes(Engine& e) {
  // Subsystems add their scene builders here, in this order.
  (void)e;
}

}  // namespace vurble
