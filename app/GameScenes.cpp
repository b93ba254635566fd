#include "app/GameScenes.h"

#include "games/arcade/ArcadeScenes.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderDemo.h"
#include "room/RoomScenes.h"
#include "shell/ShellScenes.h"

namespace vurble {

void RegisterGameScenes(Engine& e) {
  // "--demo render": the presentation demo alone, instead of the game's scenes.
  if (e.Flag("--demo") == "render") {
    RegisterRenderDemo(e, 0);
    return;
  }
  // Subsystems add their scene builders here, in this order.
  RegisterShellScenes(e);
  RegisterRoomScenes(e);
  RegisterArcadeScenes(e);
}

}  // namespace vurble
