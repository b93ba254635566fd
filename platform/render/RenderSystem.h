#pragma once
// Draws every frame: cameras in depth order, each clearing its viewport to its background colour
// and drawing the renderers it sees. Headless runs draw with the software renderer into a
// surface of the screen's size, so screenshots are identical from run to run.
#include <string>

#include "platform/core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace vurble {

class RenderSystem : public System {
 public:
  RenderSystem(Engine& e, SDL_Window* window);
  ~RenderSystem() override;
  void OnRender() override;
  bool Screenshot(const std::string& path, int scale) override;
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
};

// Called by the runner: a window, or nullptr for headless.
RenderSystem* InstallRenderSystem(Engine& e, SDL_Window* window);

}  // namespace vurble
